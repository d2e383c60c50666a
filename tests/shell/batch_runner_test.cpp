/*
 * Exercises run_batch, which reads one JSON request per line from a stream and writes one JSON
 * answer per line, all against the fixture's command table. The run helper feeds a string in and
 * parses every output line back into JSON. An answer carries either an "ok" value or a lone
 * "error" text, and error_text asserts that shape. The tests cover answer order, state shared
 * across lines, malformed and hostile lines, blank lines and empty input.
 */
#include "shell/batch_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/support/engine_error.h"
#include "tests/shell/shell_test_support.h"

namespace norva::shell {
namespace {

class BatchRunnerTest : public testing::AppFixture {
 protected:
  // Each output line must parse as JSON on its own; a parse failure throws and fails the test, so
  // an answer split over lines or cut short is caught.
  std::vector<nlohmann::json> run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    run_batch(in, out, table);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
      answers.push_back(nlohmann::json::parse(line));
    // Either nothing was written or the last answer ended with a newline, so getline saw every
    // answer whole.
    EXPECT_TRUE(out.str().empty() || out.str().back() == '\n');
    return answers;
  }
};

// An error answer is an object with exactly one key, "error". Its text is returned, or "" when the
// key is absent, so the caller's starts_with checks fail instead of throwing.
std::string error_text(const nlohmann::json& answer) {
  EXPECT_EQ(answer.size(), 1u) << answer;
  EXPECT_TRUE(answer.contains("error")) << answer;
  return answer.value("error", "");
}

TEST_F(BatchRunnerTest, AnswersEachRequestInOrderWithOneSharedState) {
  const auto answers = run(R"({"cmd":"evaluate_expression","args":{"req":{"expression":"1+1"}}})"
                           "\n"
                           R"({"cmd":"evaluate_expression","args":{"req":{"expression":"2*3"}}})"
                           "\n"
                           R"({"cmd":"evaluate_expression","args":{"req":{"expression":"1+"}}})"
                           "\n"
                           R"({"cmd":"get_history"})"
                           "\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0]["ok"]["result"], 2.0);
  EXPECT_EQ(answers[1]["ok"]["result"], 6.0);
  // "1+" is incomplete, so the third line gets a parse error while the run goes on.
  EXPECT_TRUE(error_text(answers[2]).starts_with(core::error_prefix(core::ErrorKind::Parse)));
  // The later call sees what the earlier calls recorded: the state lives for the whole run.
  const nlohmann::json& history = answers[3]["ok"];
  // Only two entries: the failed "1+" evaluation is not recorded.
  ASSERT_EQ(history.size(), 2u) << history;
  EXPECT_EQ(history[0]["input"], "1+1");
  EXPECT_EQ(history[1]["input"], "2*3");
}

TEST_F(BatchRunnerTest, BadLinesAnswerAnErrorAndTheRunContinues) {
  const auto answers =
      run("not json\n"
          "[1,2]\n"
          R"({"args":{}})"
          "\n"
          R"({"cmd":42})"
          "\n"
          R"({"cmd":"get_app_info","args":[1]})"
          "\n"
          R"({"cmd":"no_such_command"})"
          "\n"
          R"({"cmd":"evaluate_expression","args":{"req":{"expression":"1+1"}}})"
          "\n");
  ASSERT_EQ(answers.size(), 7u);
  // The first five lines fail for different reasons: not JSON, not an object, no cmd, a non-string
  // cmd and non-object args. Each error starts with "Satır N: ", where N counts lines from 1.
  for (std::size_t i = 0; i < 5; ++i) {
    // Malformed lines name their line number so the caller can find them.
    EXPECT_TRUE(error_text(answers[i]).starts_with("Satır " + std::to_string(i + 1) + ": "))
        << answers[i];
  }
  // A well-formed line naming an unknown command is not malformed, so it gets the dispatch error
  // with no line prefix.
  EXPECT_EQ(error_text(answers[5]), "unknown command `no_such_command`");
  EXPECT_EQ(answers[6]["ok"]["result"], 2.0);
  // Of the seven lines, only the final evaluation reached the table.
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(BatchRunnerTest, BlankLinesAreSkippedAndLineEndingsTolerated) {
  const auto answers =
      run("\n   \n"
          "{\"cmd\":\"get_app_info\"}\r\n"
          "\t\n"
          "{\"cmd\":\"get_app_info\",\"args\":null}");  // last line without a line end
  // Whitespace-only lines give no answer; the CRLF line and the unterminated last line are both
  // answered.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["ok"]["name"], "Norva Calculator Studio");
  EXPECT_EQ(answers[1]["ok"]["name"], "Norva Calculator Studio");
}

// Hostile lines are refused as malformed while they are read; the lines after them are
// still answered.
TEST_F(BatchRunnerTest, DeepNestingAndHugeNumbersAreMalformedLines) {
  const std::string deep_args =
      R"({"cmd":"get_app_info","args":{"x":)" + std::string(1000000, '[') + "}}";
  const auto answers = run(deep_args + "\n" + R"({"cmd":"get_app_info","x":1e999})" + "\n" +
                           R"({"cmd":"get_app_info","args":{"x":-1e400}})" + "\n" +
                           R"({"cmd":"get_app_info"})" + "\n");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(error_text(answers[0]).starts_with("Satır 1: geçerli bir JSON değil: "));
  EXPECT_NE(error_text(answers[0]).find("512"), std::string::npos) << answers[0];
  EXPECT_TRUE(error_text(answers[1]).starts_with("Satır 2: geçerli bir JSON değil: "));
  EXPECT_TRUE(error_text(answers[2]).starts_with("Satır 3: geçerli bir JSON değil: "));
  EXPECT_EQ(answers[3]["ok"]["name"], "Norva Calculator Studio");
}

TEST_F(BatchRunnerTest, EmptyInputAnswersNothing) {
  EXPECT_TRUE(run("").empty());
}

}  // namespace
}  // namespace norva::shell
