/*
 * Exercises integrate: method keywords, default and clamped interval counts, the comparison table
 * run next to the chosen rule, and the error kinds for bad limits, unknown methods and integrands
 * that fail or become infinite. The request helper fixes the variable to x. Equal limits return
 * before the method or integrand is checked, while other requests evaluate the expression under
 * each comparison rule, so a failure in any of them ends the command.
 */
#include "core/numerical/integration.h"

#include <cmath>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

// The interval count is optional; left unset, integrate picks its own default.
IntegrationRequest request(std::string expression, double a, double b, std::string method,
                           std::optional<std::uint64_t> intervals = std::nullopt) {
  return IntegrationRequest{std::move(expression), std::string("x"), a, b, intervals,
                            std::move(method)};
}

TEST(Integration, GaussWithDefaultIntervalsComparesAllFourRules) {
  // Upper-case "GAUSS" is accepted, so method names match regardless of case.
  Result<IntegrationResponse> out = integrate(request("exp(-x^2)", 0, 1, "GAUSS"));
  ASSERT_TRUE(out.ok()) << out.error().display();
  EXPECT_EQ(out->method, "5-Noktalı Gauss-Legendre Kuadratürü");
  EXPECT_EQ(out->intervals_used, 100u);
  EXPECT_NEAR(out->value, 0.746824132812427, 1e-13);
  EXPECT_EQ(out->summary, "Gauss-Legendre (100 nokta) ile ∫ [0.00, 1.00] = 0.7468241328");
  ASSERT_EQ(out->comparison.size(), 4u);
  // Order follows the response's comparison list; Simpson 3/8 uses 201, the multiple of three just
  // above 200, and the lower-order rules get looser tolerances.
  const struct {
    const char* name;
    std::uint64_t intervals;
    double tolerance;
  } expected[] = {{"5-Noktalı Kompozit Gauss-Legendre", 100, 1e-14},
                  {"Simpson 1/3 Kuralı", 200, 1e-10},
                  {"Simpson 3/8 Kuralı", 201, 1e-10},
                  {"Yamuk (Trapezoidal) Kuralı", 200, 1e-5}};
  for (std::size_t i = 0; i < 4; ++i) {
    const IntegrationComparison& c = out->comparison[i];
    EXPECT_EQ(c.method_name, expected[i].name);
    EXPECT_EQ(c.intervals_used, expected[i].intervals);
    EXPECT_NEAR(c.value, 0.746824132812427, expected[i].tolerance) << c.method_name;
    // Compared exactly, so diff_from_gauss must be the plain absolute difference from the main
    // value.
    EXPECT_EQ(c.diff_from_gauss, std::abs(c.value - out->value));
  }
}

TEST(Integration, EachRuleIsExactWhereItShouldBe) {
  // Trapezoid is exact for lines, both Simpson rules for cubics, Gauss far beyond.
  struct Case {
    const char* expression;
    const char* method;
    double exact;
    const char* display;
  };
  // On [0, 2]: ∫(3x+1) = 6 + 2 = 8, ∫x³ = 16/4 = 4, ∫x⁹ = 2¹⁰/10 = 102.4; a five-point
  // Gauss-Legendre rule is exact up to degree 9.
  const Case cases[] = {
      {"3*x + 1", "trapezoid", 8.0, "Yamuk (Trapezoidal) Kuralı"},
      {"x^3", "simpson13", 4.0, "Simpson 1/3 Kuralı"},
      {"x^3", "simpson38", 4.0, "Simpson 3/8 Kuralı"},
      {"x^9", "gauss", 102.4, "5-Noktalı Gauss-Legendre Kuadratürü"},
  };
  for (const Case& c : cases) {
    Result<IntegrationResponse> out = integrate(request(c.expression, 0, 2, c.method, 6));
    ASSERT_TRUE(out.ok()) << c.method;
    EXPECT_NEAR(out->value, c.exact, 1e-12) << c.method;
    EXPECT_EQ(out->method, c.display);
  }
}

TEST(Integration, IntervalCountsAreRoundedAndClamped) {
  struct Case {
    std::uint64_t requested;
    const char* method;
    std::uint64_t used;
  };
  // Simpson 1/3 rounds 7 up to the even 8, Simpson 3/8 rounds 7 up to the multiple of three 9,
  // tiny requests are raised to 6 or 5, and huge ones capped at 100000 or 2500 depending on the
  // rule.
  const Case cases[] = {{7, "simpson13", 8},
                        {7, "simpson38", 9},
                        {1, "trapezoid", 6},
                        {1, "gauss", 5},
                        {1000000, "trapezoid", 100000},
                        {1000000, "gauss", 2500}};
  for (const Case& c : cases) {
    Result<IntegrationResponse> out = integrate(request("x", 0, 1, c.method, c.requested));
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->intervals_used, c.used) << c.requested << " " << c.method;
  }
  // The summary shows the count used (8, not 7); ∫x² over [0, 3] = 27/3 = 9, exact for Simpson on
  // a quadratic.
  Result<IntegrationResponse> out = integrate(request("x^2", 0, 3, "simpson13", 7));
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->summary, "Simpson 1/3 (8 aralık) ile ∫ [0.00, 3.00] = 9.00000000");
}

TEST(Integration, EqualLimitsGiveZeroWithoutEvaluating) {
  // "1/0" would fail if evaluated and "Romberg" is no known method, so success shows a = b returns
  // before either is checked, echoing the method string as given.
  Result<IntegrationResponse> out = integrate(request("1/0", 2, 2, "Romberg"));
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->value, 0.0);
  EXPECT_EQ(out->method, "Romberg");
  EXPECT_EQ(out->intervals_used, 0u);
  EXPECT_TRUE(out->comparison.empty());
  EXPECT_EQ(out->summary, "İntegral sınırları eşit (a = b); sonuç 0.");
}

TEST(Integration, ReversedLimitsNegateTheIntegral) {
  Result<IntegrationResponse> forward = integrate(request("sin(x)", 0, 2, "simpson13"));
  Result<IntegrationResponse> backward = integrate(request("sin(x)", 2, 0, "simpson13"));
  ASSERT_TRUE(forward.ok() && backward.ok());
  EXPECT_NEAR(backward->value, -forward->value, 1e-15);
}

TEST(Integration, FailuresEndTheCommand) {
  // f(0) fails in the trapezoid rule even though Gauss never samples the end points.
  Result<IntegrationResponse> pole = integrate(request("1/x", 0, 1, "gauss"));
  ASSERT_FALSE(pole.ok());
  EXPECT_EQ(pole.error().kind, ErrorKind::DivisionByZero);

  // The same unknown name now fails because the limits differ, so the method check is reached.
  Result<IntegrationResponse> unknown = integrate(request("x", 0, 1, "romberg"));
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.error().kind, ErrorKind::InvalidParameter);
  EXPECT_EQ(unknown.error().detail,
            "Desteklenmeyen integral yöntemi: 'romberg'. ('trapezoid', "
            "'simpson13', 'simpson38', 'gauss' seçin)");

  EXPECT_EQ(integrate(request("x +", 0, 1, "gauss")).error().kind, ErrorKind::Parse);
}

TEST(Integration, AnInfiniteIntegrandFailsNamingWhereOnlyForRulesThatSampleIt) {
  // Each case puts an infinite or overflowing value on a node the rule samples: x^(-0.5) at 0,
  // (1−x)^(-0.5) at 1, |x−0.5|^(-0.5) at the interior node 0.5, and exp(800), which overflows a
  // double. The message names the rule and whether the point is the lower end, the upper end or an
  // interior x.
  const struct {
    const char* expression;
    double a, b;
    const char* method;
    const char* detail;
  } cases[] = {
      {"x^(-0.5)", 0, 1, "trapezoid",
       "Yamuk (Trapezoidal) Kuralı: integrand alt sınırda (x = 0) sonlu değil; integral "
       "hesaplanamadı"},
      {"x^(-0.5)", 0, 1, "simpson13",
       "Simpson 1/3 Kuralı: integrand alt sınırda (x = 0) sonlu değil; integral hesaplanamadı"},
      {"(1 - x)^(-0.5)", 0, 1, "simpson38",
       "Simpson 3/8 Kuralı: integrand üst sınırda (x = 1) sonlu değil; integral hesaplanamadı"},
      {"abs(x - 0.5)^(-0.5)", 0, 1, "trapezoid",
       "Yamuk (Trapezoidal) Kuralı: integrand x = 0.5 noktasında sonlu değil; integral "
       "hesaplanamadı"},
      {"exp(x)", 0, 800, "trapezoid",
       "Yamuk (Trapezoidal) Kuralı: integrand üst sınırda (x = 800) sonlu değil; integral "
       "hesaplanamadı"},
  };
  for (const auto& c : cases) {
    Result<IntegrationResponse> out = integrate(request(c.expression, c.a, c.b, c.method));
    ASSERT_FALSE(out.ok()) << c.expression << " " << c.method;
    EXPECT_EQ(out.error().kind, ErrorKind::Domain);
    EXPECT_EQ(out.error().detail, c.detail);
  }
  // Gauss never samples the ends: a finite answer that approaches the true value 2.
  Result<IntegrationResponse> gauss = integrate(request("x^(-0.5)", 0, 1, "gauss"));
  // This succeeds although the comparison rules sample x = 0, where x^(-0.5) is infinite, unlike
  // 1/x above, whose division error ends the command even under gauss.
  ASSERT_TRUE(gauss.ok()) << gauss.error().display();
  EXPECT_NEAR(gauss->value, 2.0, 0.05);

  // A NaN limit is rejected by the finiteness check on the limits.
  IntegrationRequest nan_limit = request("x", 0, 1, "gauss");
  nan_limit.a = NAN;
  EXPECT_EQ(integrate(nan_limit).error().detail, "İntegral sınırları sonlu sayılar olmalıdır");
}

}  // namespace
}  // namespace norva::core
