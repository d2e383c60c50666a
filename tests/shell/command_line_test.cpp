/*
 * Checks parse_command_line, which maps an argument list and a default UI folder to one
 * alternative of ParsedCommandLine: ShowVersion, RunBatch, InvokeCall, ServeOptions or UsageError.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva::shell {
namespace {

// Every test passes "/default/ui" as the fallback, so serve without --ui-dir can be checked
// against it.
ParsedCommandLine parse(std::vector<std::string> args) {
  return parse_command_line(args, "/default/ui");
}

TEST(CommandLineTest, RecognisesEachSubCommand) {
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(parse({"--version"})));
  EXPECT_TRUE(std::holds_alternative<RunBatch>(parse({"batch"})));

  // The third word of invoke is parsed as JSON into args, which makes its nested fields reachable.
  const auto invoke = parse({"invoke", "evaluate_expression", R"({"req":{"expression":"1"}})"});
  ASSERT_TRUE(std::holds_alternative<InvokeCall>(invoke));
  EXPECT_EQ(std::get<InvokeCall>(invoke).command, "evaluate_expression");
  EXPECT_EQ(std::get<InvokeCall>(invoke).args["req"]["expression"], "1");

  const auto serve_default = parse({"serve"});
  ASSERT_TRUE(std::holds_alternative<ServeOptions>(serve_default));
  EXPECT_EQ(std::get<ServeOptions>(serve_default).port, kDefaultServePort);
  EXPECT_EQ(std::get<ServeOptions>(serve_default).ui_dir, "/default/ui");

  // Ports 0 and 65535 are both accepted as the ends of the range.
  const auto serve = parse({"serve", "--ui-dir", "/tmp/ui", "--port", "0"});
  ASSERT_TRUE(std::holds_alternative<ServeOptions>(serve));
  EXPECT_EQ(std::get<ServeOptions>(serve).port, 0);
  EXPECT_EQ(std::get<ServeOptions>(serve).ui_dir, "/tmp/ui");
  EXPECT_EQ(std::get<ServeOptions>(parse({"serve", "--port", "65535"})).port, 65535);
}

TEST(CommandLineTest, MalformedCommandLinesAreUsageErrors) {
  // Each case must give a UsageError with a message: missing or extra words, unparsable invoke
  // JSON, a missing port, one out of 0..65535, a signed one, one with trailing text, an empty one,
  // and an unknown --host option.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"--version", "extra"},
      {"batch", "file.jsonl"},
      {"invoke"},
      {"invoke", "get_app_info", "{"},
      {"serve", "--port"},
      {"serve", "--port", "65536"},
      {"serve", "--port", "-1"},
      {"serve", "--port", "80x"},
      {"serve", "--port", ""},
      {"serve", "--host", "0.0.0.0"},  // binding beyond loopback is deliberately not offered
  };
  for (const auto& args : cases) {
    const auto parsed = parse(args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << ::testing::PrintToString(args);
    EXPECT_FALSE(std::get<UsageError>(parsed).message.empty());
  }
}

}  // namespace
}  // namespace norva::shell
