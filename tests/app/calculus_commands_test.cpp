// The five calculus commands through the command table: decoding and defaults, the answer's
// layout, and the history entry each success leaves (failures leave none).
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

class CalculusCommands : public norva::testing::AppFixture {
 protected:
  CommandReply call(const char* command, const json& req) {
    return table.invoke(command, {{"req", req}});
  }
  // Returns the newest record, or a default-constructed one when the history is empty, so a check
  // after a failure never indexes past the end.
  CalculationRecord last() const {
    const auto history = state.history_snapshot();
    return history.empty() ? CalculationRecord{} : history.back();
  }
};

// Order 0 comes back as order 1 in the reply, yet the history input still shows the requested 0
// and the blank variable as sent, leaving `d/d` followed by a space.
TEST_F(CalculusCommands, SingleDerivativeAnswersAndRecordsTheRequestAsSent) {
  const CommandReply reply =
      call("calculate_single_derivative",
           {{"expression", "x^2"}, {"variable", " "}, {"x0", 0}, {"order", 0}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.value["order"], 1);
  EXPECT_EQ(reply.value["symbolic_derivative"], "2·x");
  // At x0 = 0 the slope 2·x is 0, so the normal would have an infinite slope; the field is null
  // instead.
  EXPECT_TRUE(reply.value["normal_slope"].is_null());
  EXPECT_EQ(reply.value["orders_table"].size(), 4u);
  // Fields in declaration order.
  EXPECT_TRUE(reply.text().starts_with(R"({"order":1,"value":0.0,"y0":0.0,"symbolic_derivative")"));
  EXPECT_NE(reply.text().find(R"("orders_table":[{"order":1,"value":0.0,"symbolic":"2·x",)"
                              R"("formula_hint":)"),
            std::string::npos);
  // The exact values come last in their records.
  EXPECT_NE(reply.text().find(R"(,"exact":0.0,"error":0.0},{"order":2,)"), std::string::npos);
  // The derivative at 0 is exactly 0, so the exact value and the error are both 0.0.
  EXPECT_TRUE(reply.text().ends_with(R"(,"exact_value":0.0,"error":0.0})")) << reply.text();
  EXPECT_EQ(last().category, "Tek Değişkenli Türev");
  EXPECT_EQ(last().input, "0. derece d/d  [x^2] @ 0");
  // The value is printed with six decimals and the tangent y = slope·x + intercept with four; here
  // the slope is 0 and the intercept is f(0) = 0.
  EXPECT_EQ(last().summary, "Sonuç: 0.000000 | Teğet: y = 0.0000·x + 0.0000");

  // With order 2 and x0 1.5 the input shows its full layout: order, variable, the expression in
  // brackets, then the point.
  call("calculate_single_derivative",
       {{"expression", "x^3"}, {"variable", "x"}, {"x0", 1.5}, {"order", 2}});
  EXPECT_EQ(last().input, "2. derece d/dx [x^3] @ 1.5");
}

TEST_F(CalculusCommands, PartialDerivativeAndHessianRecordTheirSummaries) {
  // variables mixes the object form {name, value} with the array form [name, value]; target_var
  // `X` is matched to `x` despite the case and is echoed back as sent.
  const CommandReply partial =
      call("calculate_partial_derivative",
           {{"expression", "x*y"},
            {"target_var", "X"},
            {"variables", json::array({{{"name", "x"}, {"value", 2}}, json::array({"y", 3})})}});
  ASSERT_TRUE(partial.ok) << partial.value;
  EXPECT_EQ(partial.value["target_var"], "X");
  // No direction was sent, so directional_derivative is null.
  EXPECT_TRUE(partial.value["directional_derivative"].is_null());
  EXPECT_EQ(partial.value["gradient"][1]["name"], "y");
  EXPECT_EQ(last().category, "Kısmi Türev");
  EXPECT_EQ(last().input, "∂/∂X [x*y]");
  EXPECT_EQ(last().summary, partial.value["summary"]);

  // For x² − y² at the origin the second derivatives are 2 and −2 with no mixed term, so D =
  // 2·(−2) − 0 = −4 < 0 and the point is classified as a saddle.
  const CommandReply hessian = call(
      "calculate_hessian",
      {{"expression", "x^2 - y^2"},
       {"variables", json::array({{{"name", "x"}, {"value", 0}}, {{"name", "y"}, {"value", 0}}})}});
  ASSERT_TRUE(hessian.ok) << hessian.value;
  EXPECT_EQ(hessian.value["classification"], "Semer / Eyer Noktası (Saddle Point: D < 0)");
  EXPECT_EQ(last().category, "Hessian & Ekstremum");
  EXPECT_EQ(last().input, "x^2 - y^2");
  EXPECT_EQ(last().summary, hessian.value["summary"]);
}

TEST_F(CalculusCommands, TaylorCommandsRecordTheirDegrees) {
  // test_x −1 lies where sqrt(x) has no real value; the evaluation comes back null and the command
  // still succeeds, and the variable keeps its trailing space, as the summary `P_2(x )` shows.
  const CommandReply series = call("calculate_taylor_series", {{"expression", "sqrt(x)"},
                                                               {"variable", "x "},
                                                               {"center", 1},
                                                               {"degree", 2},
                                                               {"test_x", -1}});
  ASSERT_TRUE(series.ok) << series.value;
  EXPECT_TRUE(series.value["test_evaluation"].is_null());
  EXPECT_EQ(series.value["plot_points"].size(), 141u);
  EXPECT_EQ(last().category, "Taylor Serisi");
  EXPECT_EQ(last().input, "sqrt(x)");
  EXPECT_EQ(last().summary, "P_2(x ) açılımı hesaplandı");

  const CommandReply two = call("calculate_multivariable_taylor", {{"expression", "x*y"},
                                                                   {"var_x", "x"},
                                                                   {"var_y", "y"},
                                                                   {"center_x", 0},
                                                                   {"center_y", 0},
                                                                   {"degree", 7}});
  ASSERT_TRUE(two.ok) << two.value;
  // With two variables the Hessian has two rows.
  EXPECT_EQ(two.value["partial_derivatives"].size(), 10u);
  EXPECT_EQ(two.value["hessian"].size(), 2u);
  EXPECT_EQ(last().category, "Çok Değişkenli Taylor");
  EXPECT_EQ(last().summary, "Çok değişkenli derece 7 açılımı");
  // Each of the two successes left one record.
  EXPECT_EQ(history_size(), 2u);
}

TEST_F(CalculusCommands, FailuresReturnTheirTextAndRecordNothing) {
  const struct {
    const char* command;
    json req;
    const char* text;
  } cases[] = {
      {"calculate_taylor_series",
       {{"expression", "x"}, {"variable", "x"}, {"center", 0}, {"degree", 21}},
       "Geçersiz Parametre Girdisi: Derece en fazla 20 olabilir. Verilen: 21"},
      {"calculate_partial_derivative",
       {{"expression", "x"}, {"target_var", "q"}, {"variables", json::array()}},
       "Geçersiz Parametre Girdisi: Hedef değişken 'q' değişken listesinde bulunamadı"},
      {"calculate_hessian",
       {{"expression", "x"}, {"variables", json::array()}},
       "Geçersiz Parametre Girdisi: En az 1 değişken girilmelidir"},
      {"calculate_single_derivative",
       {{"expression", "y"}, {"variable", "x"}, {"x0", 0}, {"order", 1}},
       "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'y'"},
      {"calculate_taylor_series",
       {{"expression", "abs(x)"}, {"variable", "x"}, {"center", 0}, {"degree", 3}},
       "Tanım Kümesi Hatası: 1. türev x = 0 noktasında tanımlı değil (fonksiyon bu noktada 1. "
       "mertebeden türevlenebilir değil veya türevi sonlu değil)"},
  };
  // The reply value is exactly the listed text: a degree above 20, a target missing from the
  // variable list, an empty variable list, an unbound name, and abs at 0, where its first
  // derivative does not exist.
  for (const auto& c : cases) {
    const CommandReply reply = call(c.command, c.req);
    EXPECT_FALSE(reply.ok) << c.command;
    EXPECT_EQ(reply.value, c.text) << c.command;
  }
  // Decoding: a fractional order and a missing field are rejected before any work.
  EXPECT_FALSE(call("calculate_single_derivative",
                    {{"expression", "x"}, {"variable", "x"}, {"x0", 0}, {"order", 1.5}})
                   .ok);
  // Only the expression is sent, so the required fields are missing and decoding fails.
  EXPECT_FALSE(call("calculate_multivariable_taylor", {{"expression", "x"}}).ok);
  // Neither the command failures nor the decoding failures left a record.
  EXPECT_EQ(history_size(), 0u);
}

}  // namespace
}  // namespace norva::app
