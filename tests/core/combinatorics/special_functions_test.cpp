/*
 * Tests the special functions and the command built on them. gamma_function returns a Result with
 * a Domain error at its poles. beta_function, error_function, bessel_j0, bessel_j1 and legendre_p
 * return plain doubles. calculate_special_function picks a function by name in any case, checks
 * its parameters and formats a description. It also samples an optional plot and builds report
 * lines for the related functions at x. The numeric checks use within_ulps, a tolerance relative
 * to the expected value.
 */
#include "core/combinatorics/special_functions.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "core/combinatorics/special_function_report.h"

namespace norva::core {
namespace {

using std::numbers::pi;

::testing::AssertionResult within_ulps(double actual, double expected, double ulps) {
  // The allowance is ulps·ε·|expected|. For example, 8 ulps about 24 allow about 4.3e-14. An
  // expected value of 0 demands exact equality, which is why values near Bessel zeros use
  // EXPECT_NEAR instead.
  const double allowed = ulps * std::numeric_limits<double>::epsilon() * std::fabs(expected);
  if (std::fabs(actual - expected) <= allowed) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(17) << actual << " vs " << expected;
}

// The expected values are Γ(5) = 4! and Γ(0.5) = √π. Negative half-integers follow from Γ(z) =
// Γ(z+1)/z: Γ(-0.5) = -2√π and Γ(-1.5) = 4√π/3. Γ(171) = 170! is the last finite integer value.
TEST(SpecialFunctions, GammaToFullPrecisionAndItsPoles) {
  const double root_pi = std::sqrt(pi);
  const struct {
    double z, value;
  } cases[] = {{5, 24},
               {0.5, root_pi},
               {-0.5, -2 * root_pi},
               {-1.5, 4 * root_pi / 3},
               {10, 362880},
               {1.0 / 3, 2.6789385347077476337},
               {171, 7.257415615307998967e306}};
  for (const auto& c : cases) EXPECT_TRUE(within_ulps(*gamma_function(c.z), c.value, 8)) << c.z;
  // Beyond the double range Γ is +∞, not NaN.
  for (double z : {172.0, 200.0, 1e10}) EXPECT_EQ(*gamma_function(z), INFINITY) << z;
  // Zero and the negative integers are poles and return Domain errors instead of values.
  for (const double pole : {0.0, -1.0, -2.0}) {
    const Result<double> g = gamma_function(pole);
    ASSERT_FALSE(g.ok()) << pole;
    EXPECT_EQ(g.error().kind, ErrorKind::Domain);
  }
  EXPECT_EQ(gamma_function(-2).error().detail,
            "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=-2");
}

TEST(SpecialFunctions, BetaIsFiniteWhereGammaOverflows) {
  // B(2, 3) = Γ(2)Γ(3)/Γ(5) = 2/24 = 1/12, and B(0.5, 0.5) = Γ(0.5)²/Γ(1) = π.
  EXPECT_TRUE(within_ulps(beta_function(2, 3), 1.0 / 12, 8));
  EXPECT_TRUE(within_ulps(beta_function(0.5, 0.5), pi, 8));
  // Γ(301) overflows: the value comes through logarithms of Γ, which cost about 1e3 ulps.
  EXPECT_TRUE(within_ulps(beta_function(1, 300), 1.0 / 300, 4e3));
  // B(-0.5, 2) = (-2√π)·1/(√π/2) = -4. In the next check, B(a, 1) = 1/a gives 1/-180.5.
  EXPECT_TRUE(within_ulps(beta_function(-0.5, 2), -4, 8));
  EXPECT_TRUE(within_ulps(beta_function(-180.5, 1), 1 / -180.5, 1e4));  // Γ(−180.5) underflows
}

TEST(SpecialFunctions, ErfBesselAndLegendreAgainstReferenceValues) {
  const struct {
    double (*f)(double);
    double x, value;
  } cases[] = {
      {error_function, 1, 0.84270079294971486934}, {error_function, -0.5, -0.52049987781304653768},
      {error_function, 2, 0.99532226501895273416}, {error_function, 1e-10, 1.1283791670955126e-10},
      {bessel_j0, 1, 0.76519768655796655145},      {bessel_j0, -2, 0.22389077914123566805},
      {bessel_j0, 10, -0.24593576445134833520},    {bessel_j1, 1, 0.44005058574493351596},
      {bessel_j1, -2, -0.57672480775687338720},    {bessel_j1, 10, 0.04347274616886143667},
  };
  // Each reference row pairs a function pointer with an argument and its value, checked to 16
  // ulps.
  for (const auto& c : cases) EXPECT_TRUE(within_ulps(c.f(c.x), c.value, 16)) << c.x;
  // Near their zeros J₀ and J₁ are accurate in absolute terms.
  EXPECT_NEAR(bessel_j0(2.404825557695772768622), 0.0, 1e-15);
  // 3.8317... is the first positive zero of J₁. J₀ at +∞ must come out as exactly 0 and not NaN.
  EXPECT_NEAR(bessel_j1(3.831705970207512315614), 0.0, 1e-15);
  EXPECT_EQ(bessel_j0(INFINITY), 0.0);

  // P₅(x) = (63x⁵ − 70x³ + 15x)/8; P_n(1) = 1.
  EXPECT_TRUE(within_ulps(legendre_p(5, 0.3), 0.34538625, 8));
  // P_n(1) = 1 must hold exactly, even at degree 40.
  for (std::uint32_t n : {0u, 1u, 2u, 7u, 40u}) EXPECT_EQ(legendre_p(n, 1.0), 1.0) << n;
}

// Builds a command request. y and n are left empty unless given, so the command's own defaults
// apply.
SpecialFunctionRequest call(std::string name, double x, std::optional<double> y = std::nullopt,
                            std::optional<std::uint32_t> n = std::nullopt) {
  SpecialFunctionRequest request;
  request.function_name = std::move(name);
  request.x = x;
  request.y = y;
  request.n = n;
  return request;
}

SpecialFunctionResponse special(SpecialFunctionRequest request) {
  auto response = calculate_special_function(request);
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

TEST(SpecialFunctionCommand, AnswersTheSelectedFunction) {
  // Names match in any case. The description prints x with four decimals and the value with eight.
  const SpecialFunctionResponse g = special(call("Gamma", 5));
  EXPECT_EQ(g.function_name, "Γ(x) (Gamma Fonksiyonu)");
  EXPECT_EQ(g.description, "Γ(5.0000) = 24.00000000");

  const SpecialFunctionResponse b = special(call("beta", 2, 3));
  EXPECT_NEAR(b.value, 1.0 / 12, 1e-12);
  EXPECT_EQ(b.function_name, "B(x, y) (Beta Fonksiyonu)");
  EXPECT_EQ(b.description, "B(2.0000, 3.0000) = 0.08333333");

  const SpecialFunctionResponse e = special(call("ERF", 1));
  EXPECT_EQ(e.function_name, "erf(x) (Hata Fonksiyonu)");
  EXPECT_EQ(e.description, "erf(1.0000) = 0.84270079");

  EXPECT_EQ(special(call("bessel_j0", 0)).description, "J_0(0.0000) = 1.00000000");
  EXPECT_EQ(special(call("bessel_j1", 1)).function_name, "J_1(x) (1. Derece Bessel)");

  // Without n the Legendre degree defaults to 2: P₂(0.5) = (3·0.25 - 1)/2 = -0.125. A degree of
  // 1,000,000 is accepted as the largest allowed.
  const SpecialFunctionResponse p = special(call("legendre", 0.5));
  EXPECT_EQ(p.function_name, "P_2(x) (Legendre Polinomu)");
  EXPECT_EQ(p.description, "P_2(0.5000) = -0.12500000");
  EXPECT_EQ(special(call("legendre", 1, std::nullopt, 7)).value, 1.0);
  EXPECT_EQ(special(call("legendre", 1, std::nullopt, 1'000'000)).value,
            1.0);  // the limit

  // Without y the logarithm base defaults to 2, so log₂ 8 = 3, with the base printed to two
  // decimals.
  const SpecialFunctionResponse l = special(call("log_b", 8));
  EXPECT_EQ(l.value, 3);
  EXPECT_EQ(l.function_name, "log_{2.00}(x)");
  EXPECT_EQ(l.description, "log_{2.00}(8.0000) = 3.00000000");
}

// Each refusal is checked by kind and exact detail. Gamma at 200 is refused at the command level,
// although gamma_function itself returns +∞ there. Base 1 and x = 0 both fail the log_b domain
// check.
TEST(SpecialFunctionCommand, RefusesWithTheTexts) {
  const struct {
    SpecialFunctionRequest request;
    ErrorKind kind;
    const char* detail;
  } cases[] = {
      {call("gamma", -1), ErrorKind::Domain,
       "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=-1"},
      {call("beta", 2), ErrorKind::InvalidParameter,
       "Beta fonksiyonu için y parametresi gereklidir"},
      // Gamma(x + y) = Gamma(0) fails before the denominator is tested.
      {call("beta", -0.5, 0.5), ErrorKind::Domain,
       "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=0"},
      {call("legendre", 1.5), ErrorKind::Domain,
       "Legendre polinomları için x ∈ [-1, 1] olmalıdır, verilen: 1.5"},
      {call("legendre", 0.5, std::nullopt, 1'000'001), ErrorKind::InvalidParameter,
       "Legendre derecesi çok büyük (1.000.001); en fazla 1.000.000 desteklenir"},
      {call("log_b", 8, 1), ErrorKind::Domain, "log_b(x) için x > 0, b > 0 ve b != 1 olmalıdır"},
      {call("log_b", 0, 2), ErrorKind::Domain, "log_b(x) için x > 0, b > 0 ve b != 1 olmalıdır"},
      // Γ(200) is beyond the double range: refused, never answered as a value of ∞.
      {call("gamma", 200), ErrorKind::Domain,
       "Γ(200.0000) değeri sayı aralığını aşıyor (taşma): en büyük sayı yaklaşık 1.8 × 10³⁰⁸"},
      {call("Sinh", 1), ErrorKind::InvalidParameter, "Bilinmeyen özel fonksiyon: 'Sinh'"},
  };
  for (const auto& c : cases) {
    const auto response = calculate_special_function(c.request);
    ASSERT_FALSE(response.ok()) << c.detail;
    EXPECT_EQ(response.error().kind, c.kind) << c.detail;
    EXPECT_EQ(response.error().detail, c.detail);
  }
}

// A plot through the overflow keeps its finite points and leaves the rest as gaps.
TEST(SpecialFunctionCommand, PlotKeepsGapsWhereTheValueOverflows) {
  // The samples over [150, 190] fall at 150, 160, 170, 180 and 190. Points whose Γ overflows keep
  // their x but have no y.
  SpecialFunctionRequest request;
  request.function_name = "gamma";
  request.x = 5;
  request.plot_from = 150;
  request.plot_to = 190;
  request.plot_samples = 5;
  const SpecialFunctionResponse answer = special(request);
  std::vector<bool> present;
  for (const SpecialFunctionPlotPoint& point : answer.plot) present.push_back(point.y.has_value());
  // Γ(170) ≈ 4.3e304 is the last of these inside the double range.
  EXPECT_EQ(present, (std::vector<bool>{true, true, true, false, false}));
}

TEST(SpecialFunctionCommand, ReportLinesFollowTheDomains) {
  // At x = 2 with the default base 2 there are 17 lines. atanh, arcsin and arccos are marked
  // undefined because |x| is too large. log_{2}(2) = 1 and Γ(2) = 1.
  const auto at_two = special(call("erf", 2)).report_lines;
  ASSERT_EQ(at_two.size(), 17u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"sinh(x)", "3.62686041"},
      {"cosh(x)", "3.76219569"},
      {"tanh(x)", "0.96402758"},
      {"asinh(x)", "1.44363548"},
      {"acosh(x)", "1.31695790"},
      {"atanh(x)", "Tanımsız (|x| >= 1)"},
      {"arcsin(x)", "Tanımsız (|x| > 1)"},
      {"arccos(x)", "Tanımsız (|x| > 1)"},
      {"arctan(x)", "1.107149 rad (63.43°)"},
      {"exp(x) = e^x", "7.38905610"},
      {"ln(x)", "0.69314718"},
      {"log₁₀(x)", "0.30103000"},
      {"log_{2.00}(2.00)", "1.00000000"},
      {"Γ(x) Gamma", "1.00000000"},
      {"erf(x) Hata", "0.99532227"},
      {"J₀(x) Bessel", "0.22389078"},
      {"J₁(x) Bessel", "0.57672481"},
  };
  EXPECT_EQ(at_two, expected);

  // At x = -2, a pole of Γ, the Gamma line is left out. That shifts erf to index 13, and y = 10
  // becomes the log base.
  const auto at_minus_two = special(call("erf", -2, 10)).report_lines;
  ASSERT_EQ(at_minus_two.size(), 16u);  // no Gamma line
  EXPECT_EQ(at_minus_two[4].second, "Tanımsız (x < 1)");
  EXPECT_EQ(at_minus_two[10].second, "Tanımsız (x <= 0)");
  EXPECT_EQ(at_minus_two[11].second, "Tanımsız (x <= 0)");
  EXPECT_EQ(at_minus_two[12],
            std::make_pair(std::string("log_{10.00}(-2.00)"), std::string("Tanımsız")));
  EXPECT_EQ(at_minus_two[13].first, "erf(x) Hata");

  // At 0.5, atanh(0.5) ≈ 0.5493, and arcsin gives π/6, shown in radians and as 30°.
  const auto at_half = special(call("erf", 0.5)).report_lines;
  EXPECT_EQ(at_half[5].second, "0.54930614");
  EXPECT_EQ(at_half[6].second, "0.523599 rad (30.00°)");
}

}  // namespace
}  // namespace norva::core
