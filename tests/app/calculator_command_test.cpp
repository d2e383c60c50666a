// The calculator through its command: decoding defaults, the answer's texts and layout, and
// the history record a success leaves (a failure leaves none).
#include <gtest/gtest.h>

#include <numbers>

#include "app/app_state.h"
#include "app/command_table.h"
#include "test_support.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

class CalculatorCommand : public norva::testing::AppFixture {
 protected:
  // Wraps the request under the `req` key, the single argument the command table passes to
  // evaluate_expression; the reply holds ok and, in value, either the answer or the failure text.
  CommandReply evaluate(const json& req) {
    return table.invoke("evaluate_expression", {{"req", req}});
  }
};

// The expression keeps its surrounding spaces and the mode is sent as `Degree`: the answer reports
// the mode in lower case, while the history keeps the input exactly as sent.
TEST_F(CalculatorCommand, DegreeSineAnswersAllTextsAndRecordsTheInputAsReceived) {
  const CommandReply reply = evaluate({{"expression", " sin(30) "}, {"angle_mode", "Degree"}});
  ASSERT_TRUE(reply.ok) << reply.value;
  // result is the raw double for sin(30°), just under 0.5, while formatted rounds it to 0.5 and
  // fraction finds 1/2; comparing the whole text also fixes the key order.
  EXPECT_EQ(reply.text(), R"({"result":0.49999999999999994,"formatted":"0.5","fraction":"1/2",)"
                          R"("scientific":"5.000000 × 10^-1","engineering":"500.000000 × 10^-3",)"
                          R"("angle_mode":"degree"})");

  // One success leaves exactly one history record, whose summary pairs the formatted value with
  // the mode.
  const auto history = state.history_snapshot();
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].category, "Hesap Makinesi");
  EXPECT_EQ(history[0].input, " sin(30) ");
  EXPECT_EQ(history[0].summary, "0.5 (degree)");
}

TEST_F(CalculatorCommand, AnswersTheDocumentedExamples) {
  struct Case {
    json req;
    const char* formatted;
    json fraction;
    const char* angle_mode;
  };
  // 2 × 3 ÷ 4 shows the × and ÷ signs are read as operators; sin(100) in gradians is the sine of a
  // right angle, 1; a null angle_mode falls back to radian like an absent one; 2^40 =
  // 1099511627776 gets a shortened formatted text and a null fraction; ans = 5 and pre_ans = 2
  // give 5·2 + 2 = 12, so PRE_ANS binds to pre_ans whatever its case.
  const Case cases[] = {
      {{{"expression", "2 × 3 ÷ 4"}}, "1.5", "3/2", "radian"},
      {{{"expression", "7 mod 3"}}, "1", "1", "radian"},
      {{{"expression", "5!"}}, "120", "120", "radian"},
      {{{"expression", "sin(100)"}, {"angle_mode", "gradian"}}, "1", "1", "gradian"},
      {{{"expression", "1"}, {"angle_mode", "RADIAN"}}, "1", "1", "radian"},
      {{{"expression", "2^40"}, {"angle_mode", nullptr}}, "1.09951163e12", nullptr, "radian"},
      {{{"expression", "ans*2+PRE_ANS"}, {"ans", 5}, {"pre_ans", 2}}, "12", "12", "radian"},
  };
  for (const Case& c : cases) {
    const CommandReply reply = evaluate(c.req);
    ASSERT_TRUE(reply.ok) << c.req << ": " << reply.value;
    EXPECT_EQ(reply.value["formatted"], c.formatted) << c.req;
    EXPECT_EQ(reply.value["fraction"], c.fraction) << c.req;
    EXPECT_EQ(reply.value["angle_mode"], c.angle_mode) << c.req;
  }
  // Every case succeeded, so each left one record and the count equals the number of cases.
  EXPECT_EQ(state.history_snapshot().size(), std::size(cases));
}

TEST_F(CalculatorCommand, FailuresReturnTheEngineTextAndRecordNothing) {
  const CommandReply blank = evaluate({{"expression", "   "}});
  EXPECT_FALSE(blank.ok);
  EXPECT_EQ(blank.value, "Geçersiz Parametre Girdisi: İfade boş olamaz");

  // No `ans` field is sent here, so the name is unbound, unlike the case above that supplies it.
  const CommandReply unbound = evaluate({{"expression", "ans+1"}});
  EXPECT_FALSE(unbound.ok);
  EXPECT_EQ(unbound.value, "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'ans'");

  // An overflow or an undefined value is a failure, not an answer of ±∞ or NaN.
  const CommandReply overflow = evaluate({{"expression", "10^400"}});
  EXPECT_FALSE(overflow.ok);
  EXPECT_EQ(overflow.value, "Tanım Kümesi Hatası: Sonuç sayı aralığını aşıyor (taşma): +∞");
  // exp(1000) is +∞ in a double on both sides, and ∞ − ∞ is NaN, which is refused just as the
  // overflow is.
  const CommandReply undefined = evaluate({{"expression", "exp(1000)-exp(1000)"}});
  EXPECT_FALSE(undefined.ok);
  EXPECT_EQ(undefined.value, "Tanım Kümesi Hatası: Sonuç tanımsız (NaN)");

  // After four failures nothing is in memory and no history file exists under the fixture's
  // temporary directory.
  EXPECT_TRUE(state.history_snapshot().empty());
  EXPECT_FALSE(std::filesystem::exists(temp / "history.json"));
}

// evaluate_values answers one entry per expression, in order, each with either a value or an error
// text; a failing entry does not fail the reply, and no history is written.
TEST_F(CalculatorCommand, FieldValuesAreEvaluatedOneByOneWithoutHistory) {
  const CommandReply reply = table.invoke(
      "evaluate_values", {{"req", {{"expressions", {"pi/2", "", "2*", "-3", "1e999"}}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  const json& values = reply.value["values"];
  ASSERT_EQ(values.size(), 5u);
  EXPECT_DOUBLE_EQ(values[0]["value"].get<double>(), std::numbers::pi / 2);
  EXPECT_EQ(values[0]["error"], "");
  EXPECT_EQ(values[1]["value"], nullptr);
  EXPECT_EQ(values[1]["error"], "Geçersiz Parametre Girdisi: İfade boş olamaz");
  EXPECT_EQ(values[2]["value"], nullptr);
  EXPECT_NE(values[2]["error"].get<std::string>().find("Ayrıştırma"), std::string::npos);
  EXPECT_EQ(values[2]["error_column"], 2);  // where reading stopped: the end of "2*"
  // A successful entry carries an empty error text and a null error_column.
  EXPECT_EQ(values[0]["error_column"], nullptr);
  EXPECT_EQ(values[3]["value"], -3.0);
  EXPECT_EQ(values[4]["value"], nullptr);  // overflow is refused, not sent on as ∞
  EXPECT_TRUE(state.history_snapshot().empty());

  // 257 expressions are refused as a whole request rather than answered entry by entry.
  json too_many = json::array();
  for (int i = 0; i < 257; ++i) too_many.push_back("1");
  EXPECT_FALSE(table.invoke("evaluate_values", {{"req", {{"expressions", too_many}}}}).ok);
}

}  // namespace
}  // namespace norva::app
