// The envelope every command goes through: dispatch, argument decoding and its rejection
// texts, the array form, failure texts, history only on success, and JSON answers.
#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/command_registry.h"
#include "app/command_table.h"
#include "test_support.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

using CommandEnvelope = norva::testing::AppFixture;

// Which commands exist is the command contract (ui/src/api/commands.ts, checked against this
// table by the command_contract_is_current test, and against every call of the interface by
// its type check).
TEST_F(CommandEnvelope, RejectsUnknownNames) {
  // Evaluate_Expression differs from the real evaluate_expression only in letter case, so lookup
  // is exact, and an empty name gets the same refusal with nothing between the backticks.
  for (const char* name : {"matrix_LU", "Evaluate_Expression", ""}) {
    const CommandReply reply = table.invoke(name, json::object());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.value, std::string("unknown command `") + name + "`");
  }
}

TEST_F(CommandEnvelope, NamesTheArgumentsOfEachCommand) {
  // A command that takes no arguments and a name that doesn't exist both give an empty list, so an
  // empty result alone doesn't show whether a command exists.
  EXPECT_EQ(table.argument_names("evaluate_expression"), std::vector<std::string>{"req"});
  EXPECT_EQ(table.argument_names("save_app_config"), std::vector<std::string>{"config"});
  EXPECT_TRUE(table.argument_names("get_history").empty());
  EXPECT_TRUE(table.argument_names("no_such_command").empty());
}

// history_size() staying at zero afterwards shows that no case reached the evaluation, because a
// successful one appends a record.
TEST_F(CommandEnvelope, DecodingFailuresAreRejectedBeforeTheCommandRuns) {
  struct Case {
    json args;
    const char* text;
  };
  // Each text names the argument and command, then the decoder's reason, with a path such as
  // `expression` or `ans` inside req. An empty array of args is treated like an empty object, so
  // req counts as missing. Null for req fails because req accepts either an object or the
  // positional array form.
  const Case cases[] = {
      {json::object(),
       "invalid args `req` for command `evaluate_expression`: "
       "missing required argument `req`"},
      {json::array(),
       "invalid args `req` for command `evaluate_expression`: "
       "missing required argument `req`"},
      {{{"req", {{"angle_mode", "degree"}}}},
       "invalid args `req` for command `evaluate_expression`: missing field `expression`"},
      {{{"req", nullptr}},
       "invalid args `req` for command `evaluate_expression`: "
       "invalid type: null, expected an object or an array"},
      {{{"req", {{"expression", 5}}}},
       "invalid args `req` for command `evaluate_expression`: "
       "invalid type: integer `5`, expected a string at "
       "`expression`"},
      {{{"req", {{"expression", "ans"}, {"ans", "5"}}}},
       "invalid args `req` for command `evaluate_expression`: invalid type: string, expected a "
       "number at `ans`"},
      {{{"req", {{"expression", "1+\xFF"}}}},
       "invalid args `req` for command `evaluate_expression`: invalid UTF-8 in string at "
       "`expression`"},
  };
  for (const Case& c : cases) {
    const CommandReply reply = table.invoke("evaluate_expression", c.args);
    EXPECT_FALSE(reply.ok);
    // The replace error handler is needed because the last case holds a byte that is not valid
    // UTF-8, and a strict dump would throw on it instead of printing the arguments.
    EXPECT_EQ(reply.value, c.text) << c.args.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(CommandEnvelope, UnsignedFieldsRefuseNegativeFractionalAndTooLargeNumbers) {
  // Every field but precision holds a valid value, so any refusal can only come from precision.
  const auto config_with_precision = [](const json& precision) {
    return json{{"config",
                 {{"auto_update_on_startup", true},
                  {"theme", "dark"},
                  {"precision", precision},
                  {"angle_unit", "rad"},
                  {"last_active_tab", "taylor"},
                  {"hardware_acceleration", true}}}};
  };
  // -1 is negative and 1.5 is fractional. 1e30 is read as a float far above the unsigned 64-bit
  // range. 18446744073709551616 is 2^64, one past the largest uint64, so the parser also reads it
  // as a float.
  for (const char* text : {"-1", "1.5", "1e30", "18446744073709551616"}) {
    const CommandReply reply =
        table.invoke("save_app_config", config_with_precision(json::parse(text)));
    EXPECT_FALSE(reply.ok) << text;
    const std::string message = reply.value.get<std::string>();
    EXPECT_TRUE(message.starts_with("invalid args `config` for command `save_app_config`: "))
        << message;
    EXPECT_TRUE(message.ends_with("at `precision`")) << message;
  }
  // After four refusals the stored config still equals the default, so a rejected save changes
  // nothing.
  EXPECT_EQ(state.current_config(), AppState::default_config());
  // 18446744073709551615 is 2^64 − 1, the largest uint64, which is accepted and echoed back exact
  // rather than rounded.
  const CommandReply largest =
      table.invoke("save_app_config", config_with_precision(json::parse("18446744073709551615")));
  ASSERT_TRUE(largest.ok) << largest.value;
  EXPECT_EQ(largest.value["precision"], 18446744073709551615ull);
}

TEST_F(CommandEnvelope, RequestsDecodeFromTheArrayForm) {
  // In the array form, elements fill req's fields in declared order: expression, then angle_mode.
  // In degree mode asin(1) gives 90.
  const CommandReply degrees =
      table.invoke("evaluate_expression", {{"req", {"asin(1)", "degree"}}});
  ASSERT_TRUE(degrees.ok) << degrees.value;
  EXPECT_EQ(degrees.value["formatted"], "90");
  EXPECT_EQ(degrees.value["angle_mode"], "degree");

  const CommandReply answers =
      table.invoke("evaluate_expression", {{"req", {"ans*2+pre_ans", nullptr, 5, 2}}});
  ASSERT_TRUE(answers.ok) << answers.value;
  EXPECT_EQ(answers.value["result"], 12.0);
}

TEST_F(CommandEnvelope, HistoryIsAppendedOnlyOnSuccessAndBeforeTheAnswer) {
  // A refusal, a successful command that isn't a calculation, then a successful calculation. Only
  // the last adds a record, and the count is already 1 when invoke returns.
  const CommandReply failed =
      table.invoke("evaluate_expression", {{"req", {{"expression", "1/0"}}}});
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(
      failed.value.get<std::string>().starts_with("Sıfıra Bölme veya Tanımsız Değer Hatası: "))
      << failed.value;
  EXPECT_EQ(history_size(), 0u);

  const CommandReply info = table.invoke("get_app_info", json::object());
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(history_size(), 0u);

  const CommandReply ok = table.invoke("evaluate_expression", {{"req", {{"expression", "2+2"}}}});
  ASSERT_TRUE(ok.ok) << ok.value;
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(CommandEnvelope, AnOverflowIsRefusedNotAnsweredAsNull) {
  // Γ(200) overflows a double: a refusal with its text and no history record, never a success
  // whose value is null (non-finite floats are still written as null: see the codec tests).
  const CommandReply reply = table.invoke("calculate_special_function",
                                          {{"req", {{"function_name", "gamma"}, {"x", 200}}}});
  ASSERT_FALSE(reply.ok) << reply.value;
  EXPECT_EQ(reply.value,
            "Tanım Kümesi Hatası: Γ(200.0000) değeri sayı aralığını aşıyor (taşma): en büyük sayı "
            "yaklaşık 1.8 × 10³⁰⁸");
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(CommandEnvelope, AppInfoIsAnsweredOnTheCallingThreadAndOthersOnThePool) {
  // answering_thread blocks on the future until the reply callback runs, so capturing the promise
  // by reference is sound. The calls show that get_app_info and unknown names are answered inline
  // on the caller's thread, while get_app_config goes to a pool thread.
  const auto answering_thread = [&](const char* name) {
    std::promise<std::thread::id> where;
    table.invoke_async(name, json::object(),
                       [&](CommandReply) { where.set_value(std::this_thread::get_id()); });
    return where.get_future().get();
  };
  EXPECT_EQ(answering_thread("get_app_info"), std::this_thread::get_id());
  EXPECT_NE(answering_thread("get_app_config"), std::this_thread::get_id());
  EXPECT_EQ(answering_thread("no_such_command"), std::this_thread::get_id());
}

// Uses a bare registry and run_command directly, without the fixture's table. Thrown exceptions
// become a refusal text: a std::exception adds its what() after the prefix, and a non-exception
// throw such as int 42 leaves the prefix alone.
TEST(CommandGuard, AnUnexpectedExceptionBecomesASystemErrorText) {
  testing::TempFolder temp;
  AppState state(temp.path());
  CommandRegistry registry;
  // add accepts handlers of different shapes: one takes AppState& and returns core::Result, the
  // other takes nothing and returns int.
  registry.add("explodes",
               [](AppState&) -> core::Result<core::Unit> { throw std::runtime_error("kaboom"); });
  registry.add("explodes_oddly", []() -> int { throw 42; });
  const CommandReply reply = run_command(*registry.find("explodes"), state, json::object());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value, "Sistem / İşlem Hatası: Beklenmeyen hata: kaboom");
  EXPECT_EQ(run_command(*registry.find("explodes_oddly"), state, json::object()).value,
            "Sistem / İşlem Hatası: Beklenmeyen hata");
}

// An argument of std::optional type may be absent and then arrives empty, giving "none". A missing
// plain argument is refused with the usual text.
TEST(CommandRegistryRules, OptionalArgumentsMayBeAbsentAndNamesAreUnique) {
  testing::TempFolder temp;
  AppState state(temp.path());
  CommandRegistry registry;
  registry.add("pair", {"op", "count"},
               [](const std::string& op, const std::optional<std::uint64_t>& count) {
                 return op + ":" + (count ? std::to_string(*count) : "none");
               });
  const CommandEntry& pair = *registry.find("pair");
  EXPECT_EQ(run_command(pair, state, {{"op", "a"}}).value, "a:none");
  EXPECT_EQ(run_command(pair, state, {{"op", "a"}, {"count", 3}}).value, "a:3");
  EXPECT_EQ(run_command(pair, state, {{"count", 3}}).value,
            "invalid args `op` for command `pair`: missing required argument `op`");
  // Registering "pair" again throws even though the second handler has a different signature, so
  // uniqueness is by name alone.
  EXPECT_THROW(registry.add("pair", [] { return 1; }), std::logic_error);
}

}  // namespace
}  // namespace norva::app
