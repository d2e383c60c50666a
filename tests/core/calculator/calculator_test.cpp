#include "core/calculator/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace norva::core {
namespace {

EvaluateExpressionRequest request(std::string expression, std::string angle_mode = "radian") {
  EvaluateExpressionRequest r;
  r.expression = std::move(expression);
  r.angle_mode = std::move(angle_mode);
  return r;
}

TEST(CalculatorText, RewritesSignsModFactorialAndAngles) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"2 × 3 ÷ 4 − 1", "radian", "2 * 3 / 4 - 1"},
      {"7 mod 3", "radian", "7%3"},
      {"mod(7, 3)", "radian", "mod(7, 3)"},
      {"5!", "radian", "fact(5)"},
      {"(2+3)!", "radian", "fact((2+3))"},
      {"x!", "radian", "fact(x)"},
      {"2^3!", "radian", "2^fact(3)"},
      {"!", "radian", "fact()"},
      {"3!!", "radian", "fact(3)fact()"},
      {"a_b!", "radian", "a_fact(b)"},
      {"2.5şx!", "radian", "fact(2.5şx)"},
      {"((1)!", "radian", "(fact((1))"},
      {"1)!", "radian", "fact(1))"},
      {"sin(30)", "degree", "sin((30)*pi/180.0)"},
      {"asin(0.5)", "degree", "((asin(0.5))*180.0/pi)"},
      {"sin(sin(30))", "degree", "sin((sin(30))*pi/180.0)"},
      {"cos(sin(30))", "degree", "cos((sin((30)*pi/180.0))*pi/180.0)"},
      {"arcsin(1)+xsin(2)", "degree", "arcsin(1)+xsin(2)"},
      {"SIN(30)+sinh(1)", "degree", "SIN(30)+sinh(1)"},
      {"sin(100)", "gradian", "sin((100)*pi/200.0)"},
      {"acot(1)", "gradian", "((acot(1))*200.0/pi)"},
      {"sin(30", "degree", "sin(30"},
      {"sin(30", "degree", "sin(30"},
      {"tan(1)+sin(2", "degree", "tan((1)*pi/180.0)+sin(2"},
      {"sin(30)", "radian", "sin(30)"},
  };
  for (const auto& [input, mode, expected] : cases) {
    EXPECT_EQ(prepare_calculator_text(input, mode), expected) << input;
  }
}

TEST(Calculator, DegreeModeExamples) {
  auto sin30 = evaluate_expression(request("sin(30)", "degree"));
  ASSERT_TRUE(sin30.ok()) << sin30.error().display();
  EXPECT_EQ(sin30->result, 0.49999999999999994);
  EXPECT_EQ(sin30->formatted, "0.5");
  EXPECT_EQ(sin30->fraction, "1/2");
  EXPECT_EQ(sin30->scientific, "5.000000 × 10^-1");
  EXPECT_EQ(sin30->engineering, "500.000000 × 10^-3");
  EXPECT_EQ(calculator_history_summary(*sin30), "0.5 (degree)");

  EXPECT_EQ(evaluate_expression(request("cos(90)", "degree"))->formatted, "0");
  EXPECT_EQ(evaluate_expression(request("asin(1)", "DEGREE"))->formatted, "90");
  EXPECT_EQ(evaluate_expression(request("arcsin(1)", "degree"))->formatted, "1.5707963268");
  EXPECT_EQ(evaluate_expression(request("sin(100)", "gradian"))->result, 1.0);

  auto tan90 = evaluate_expression(request("tan(90)", "degree"));
  ASSERT_FALSE(tan90.ok());
  EXPECT_EQ(tan90.error().display(),
            "Tanım Kümesi Hatası: tan(1.5707963267948966) asimptot / tanımsız değer");
}

TEST(Calculator, AngleModeIsEchoedLowerCased) {
  EXPECT_EQ(evaluate_expression(request("sin(1)", "RADIAN"))->angle_mode, "radian");
  auto unknown = evaluate_expression(request("sin(1)", "Turns"));
  EXPECT_EQ(unknown->angle_mode, "turns");
  EXPECT_EQ(unknown->formatted, "0.8414709848");
}

struct DisplayCase {
  const char* expression;
  const char* formatted;
  std::optional<std::string> fraction;
  const char* scientific;
  const char* engineering;
};

TEST(Calculator, DisplayForms) {
  const DisplayCase cases[] = {
      {"2 × 3 ÷ 4", "1.5", "3/2", "1.500000 × 10^0", "1.500000 × 10^0"},
      {"0.1+0.2", "0.3", "3/10", "3.000000 × 10^-1", "300.000000 × 10^-3"},
      {"1/3", "0.3333333333", "1/3", "3.333333 × 10^-1", "333.333333 × 10^-3"},
      {"2^40", "1.09951163e12", std::nullopt, "1.099512 × 10^12", "1.099512 × 10^12"},
      {"1e-7", "1.00000000e-7", "0", "1.000000 × 10^-7", "100.000000 × 10^-9"},
      {"1e-6", "0.000001", std::nullopt, "1.000000 × 10^-6", "1.000000 × 10^-6"},
      {"12345", "12345", "12345", "1.234500 × 10^4", "12.345000 × 10^3"},
      {"-0.00012", "-0.00012", "-1/8333", "-1.200000 × 10^-4", "-120.000000 × 10^-6"},
      {"10^400", "∞", std::nullopt, "inf", "inf"},
      {"-10^400", "-∞", std::nullopt, "-inf", "-inf"},
      {"exp(1000)-exp(1000)", "Tanımsız (NaN)", std::nullopt, "NaN", "NaN"},
      {"1e-15", "0", "0", "0 × 10⁰", "0 × 10⁰"},
      {"7 mod 3", "1", "1", "1.000000 × 10^0", "1.000000 × 10^0"},
      {"5!", "120", "120", "1.200000 × 10^2", "120.000000 × 10^0"},
      {"pi", "3.1415926536", std::nullopt, "3.141593 × 10^0", "3.141593 × 10^0"},
      // A mantissa that rounds up shows as 10.000000 (no renormalising).
      {"999999.99999999", "999999.99999999", "1000000", "10.000000 × 10^5", "1000.000000 × 10^3"},
  };
  for (const auto& c : cases) {
    auto r = evaluate_expression(request(c.expression));
    ASSERT_TRUE(r.ok()) << c.expression << ": " << r.error().display();
    EXPECT_EQ(r->formatted, c.formatted) << c.expression;
    EXPECT_EQ(r->fraction, c.fraction) << c.expression;
    EXPECT_EQ(r->scientific, c.scientific) << c.expression;
    EXPECT_EQ(r->engineering, c.engineering) << c.expression;
  }
}

TEST(Calculator, SnapsNearIntegersAndNearZero) {
  EXPECT_EQ(evaluate_expression(request("1e-15"))->result, 0.0);
  EXPECT_EQ(evaluate_expression(request("3 + 1e-13"))->result, 3.0);
  EXPECT_EQ(evaluate_expression(request("1e14 + 0.5"))->result, 1e14 + 0.5);  // too large to snap
  EXPECT_TRUE(std::isinf(evaluate_expression(request("10^400"))->result));
}

TEST(Calculator, PreviousAnswersAreBoundCaseInsensitively) {
  auto r = request("ans*2+preans");
  r.ans = 5;
  r.pre_ans = 2;
  EXPECT_EQ(evaluate_expression(r)->result, 12.0);
  r.expression = "PRE_ANS + Ans";
  EXPECT_EQ(evaluate_expression(r)->result, 7.0);

  auto unbound = evaluate_expression(request("ans+1"));
  ASSERT_FALSE(unbound.ok());
  EXPECT_EQ(unbound.error().display(), "Geçersiz Parametre Girdisi: Tanımlanmamış değişken: 'ans'");
}

TEST(Calculator, Failures) {
  const std::pair<const char*, const char*> cases[] = {
      {"   ", "Geçersiz Parametre Girdisi: İfade boş olamaz"},
      {"", "Geçersiz Parametre Girdisi: İfade boş olamaz"},
      {"171!", "Geçersiz Parametre Girdisi: Faktöriyel taşmasını önlemek için n <= 170 olmalıdır."},
      {"3!!",
       "Matematiksel İfade Ayrıştırma Hatası: 'fact' fonksiyonu 1 parametre bekler, 0 sağlandı"},
      {"1/0", "Sıfıra Bölme veya Tanımsız Değer Hatası: Sıfıra bölme hatası tespit edildi"},
  };
  for (const auto& [expression, text] : cases) {
    auto r = evaluate_expression(request(expression));
    ASSERT_FALSE(r.ok()) << expression;
    EXPECT_EQ(r.error().display(), text) << expression;
  }
}

}  // namespace
}  // namespace norva::core
