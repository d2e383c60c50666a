/*
 * Runs the invoke path in-process through run_invoke against the fixture's command table, with
 * stdout and stderr captured as strings. The tests check three outcomes. A success prints one JSON
 * result line. A rejected command prints its error text as one JSON string line with
 * kExitRejected. A malformed invocation writes only to stderr with kExitUsage. Each test also
 * checks the fixture's history size to see whether a command actually ran.
 */
#include "shell/invoke_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/support/engine_error.h"
#include "shell/exit_codes.h"
#include "tests/shell/shell_test_support.h"

namespace norva::shell {
namespace {

class InvokeRunnerTest : public testing::AppFixture {
 protected:
  // Everything one run_invoke call leaves behind: its return code and the full text written to
  // each stream.
  struct Outcome {
    int exit_code;
    std::string out;
    std::string err;
  };

  // Fresh streams on each call keep one case's output out of the next, while `table` is the
  // fixture's, so history accumulates across calls within one test.
  Outcome invoke(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = run_invoke(args, out, err, table);
    return {code, out.str(), err.str()};
  }
};

// Exactly one line, and the line is one JSON value.
nlohmann::json single_json_line(const std::string& out) {
  // Needed because for an empty string find returns npos and size() - 1 wraps to npos too, so the
  // next check alone would pass.
  EXPECT_FALSE(out.empty());
  // The first newline must be the last character: for "2\n" find gives 1 and size() - 1 is 1,
  // while a second line or a missing newline makes them differ.
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  return nlohmann::json::parse(out);
}

TEST_F(InvokeRunnerTest, SuccessPrintsResultRecordAndExitsZero) {
  const Outcome o = invoke({"evaluate_expression", R"({"req":{"expression":"1+1"}})"});
  EXPECT_EQ(o.exit_code, kExitSuccess);
  const nlohmann::json result = single_json_line(o.out);
  ASSERT_TRUE(result.is_object()) << o.out;
  EXPECT_EQ(result["result"], 2.0);
  EXPECT_EQ(result["formatted"], "2");
  EXPECT_TRUE(o.err.empty());
  // A successful evaluation leaves exactly one history entry.
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(InvokeRunnerTest, CommandWithoutArgumentsDefaultsToEmptyObject) {
  // Only the command name is given; the command still answers, as though its arguments were an
  // empty object.
  const Outcome o = invoke({"get_app_info"});
  EXPECT_EQ(o.exit_code, kExitSuccess);
  EXPECT_EQ(single_json_line(o.out)["name"], "Norva Calculator Studio");
}

TEST_F(InvokeRunnerTest, RejectionPrintsTextAsJsonStringAndExitsOne) {
  // A parse failure's text begins with the engine's prefix for that error kind, so only the start
  // of each text is compared.
  const std::string parse_prefix(core::error_prefix(core::ErrorKind::Parse));
  const struct {
    std::vector<std::string> args;
    std::string expected_start;
  } cases[] = {
      {{"evaluate_expression", R"({"req":{"expression":"1+"}})"}, parse_prefix},
      {{"evaluate_expression", "{}"}, "invalid args `req` for command `evaluate_expression`: "},
      {{"no_such_command", "{}"}, "unknown command `no_such_command`"},
  };
  for (const auto& c : cases) {
    const Outcome o = invoke(c.args);
    EXPECT_EQ(o.exit_code, kExitRejected) << c.args[0];
    const nlohmann::json text = single_json_line(o.out);
    ASSERT_TRUE(text.is_string()) << o.out;
    EXPECT_TRUE(text.get<std::string>().starts_with(c.expected_start)) << text;
  }
  // None of the rejected runs may have recorded history.
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(InvokeRunnerTest, UsageErrorsGoToStderrWithExitTwoAndNothingRuns) {
  // Each case must be refused before any command runs: no arguments, unbalanced JSON, an array
  // instead of an object, an extra argument, a number beyond double, and 100000 nested brackets.
  const std::vector<std::vector<std::string>> cases = {
      {},                                                         // no command
      {"evaluate_expression", R"({"req":{"expression":"1+1"})"},  // unbalanced JSON
      {"evaluate_expression", R"([{"expression":"1+1"}])"},       // not an object
      {"evaluate_expression", "{}", "extra"},
      {"get_app_info", R"({"x":1e999})"},  // beyond the double range
      {"get_app_info", std::string(100000, '[')},
  };
  for (const auto& args : cases) {
    const Outcome o = invoke(args);
    EXPECT_EQ(o.exit_code, kExitUsage) << ::testing::PrintToString(args);
    EXPECT_TRUE(o.out.empty()) << o.out;
    EXPECT_FALSE(o.err.empty());
  }
  EXPECT_EQ(history_size(), 0u);
}

}  // namespace
}  // namespace norva::shell
