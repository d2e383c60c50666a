#include "core/combinatorics/special_functions.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "core/combinatorics/special_function_report.h"

namespace norva::core {
namespace {

using std::numbers::pi;

// The nine-term Lanczos sum is good to about 1e-11 relative over these arguments.
TEST(SpecialFunctions, GammaMatchesKnownValuesAndItsPoles) {
  EXPECT_NEAR(*gamma_function(5), 24, 1e-10);
  EXPECT_NEAR(*gamma_function(0.5), std::sqrt(pi), 1e-12);
  EXPECT_NEAR(*gamma_function(-0.5), -2 * std::sqrt(pi), 1e-11);
  for (const double x : {-3.7, -1.2, 0.1, 1.0, 2.5, 7.3, 30.0}) {
    EXPECT_NEAR(*gamma_function(x) / std::tgamma(x), 1.0, 1e-11) << x;
  }
  for (const double pole : {0.0, -1.0, -2.0}) {
    const Result<double> g = gamma_function(pole);
    ASSERT_FALSE(g.ok()) << pole;
    EXPECT_EQ(g.error().kind, ErrorKind::Domain);
  }
  EXPECT_EQ(gamma_function(-2).error().detail,
            "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=-2");
}

TEST(SpecialFunctions, ApproximationsStayWithinTheirPublishedErrors) {
  for (double x = -6; x <= 6; x += 0.125) {
    EXPECT_NEAR(erf_approx(x), std::erf(x), 1.5e-7) << x;
  }
  // The polynomial forms are good to about 5e-8 near zero and 1.6e-8 * x^-1/2 beyond 3.
  for (double x = -25; x <= 25; x += 0.25) {
    EXPECT_NEAR(bessel_j0(x), std::cyl_bessel_j(0.0, std::fabs(x)), 1e-7) << x;
    const double j1 = std::cyl_bessel_j(1.0, std::fabs(x));
    EXPECT_NEAR(bessel_j1(x), x < 0 ? -j1 : j1, 1e-7) << x;
  }
}

TEST(SpecialFunctions, LegendreRecurrence) {
  for (std::uint32_t n = 0; n < 12; ++n) {
    EXPECT_NEAR(legendre_p(n, 1.0), 1.0, 1e-12) << n;
    EXPECT_NEAR(legendre_p(n, 0.3), std::legendre(n, 0.3), 1e-12) << n;
  }
}

SpecialFunctionResponse special(SpecialFunctionRequest request) {
  auto response = calculate_special_function(request);
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

TEST(SpecialFunctionCommand, AnswersTheSelectedFunction) {
  const SpecialFunctionResponse g = special({"Gamma", 5, std::nullopt, std::nullopt});
  EXPECT_EQ(g.function_name, "Γ(x) (Gamma Fonksiyonu)");
  EXPECT_EQ(g.description, "Γ(5.0000) = 24.00000000");

  const SpecialFunctionResponse b = special({"beta", 2, 3, std::nullopt});
  EXPECT_NEAR(b.value, 1.0 / 12, 1e-12);
  EXPECT_EQ(b.function_name, "B(x, y) (Beta Fonksiyonu)");
  EXPECT_EQ(b.description, "B(2.0000, 3.0000) = 0.08333333");

  const SpecialFunctionResponse e = special({"ERF", 1, std::nullopt, std::nullopt});
  EXPECT_EQ(e.function_name, "erf(x) (Hata Fonksiyonu)");
  EXPECT_EQ(e.description, "erf(1.0000) = 0.84270069");  // exact: 0.84270079

  EXPECT_EQ(special({"bessel_j0", 0, std::nullopt, std::nullopt}).description,
            "J_0(0.0000) = 1.00000000");
  EXPECT_EQ(special({"bessel_j1", 1, std::nullopt, std::nullopt}).function_name,
            "J_1(x) (1. Derece Bessel)");

  const SpecialFunctionResponse p = special({"legendre", 0.5, std::nullopt, std::nullopt});
  EXPECT_EQ(p.function_name, "P_2(x) (Legendre Polinomu)");
  EXPECT_EQ(p.description, "P_2(0.5000) = -0.12500000");
  EXPECT_EQ(special({"legendre", 1, std::nullopt, 7}).value, 1.0);
  EXPECT_EQ(special({"legendre", 1, std::nullopt, 1'000'000}).value, 1.0);  // the limit

  const SpecialFunctionResponse l = special({"log_b", 8, std::nullopt, std::nullopt});
  EXPECT_EQ(l.value, 3);
  EXPECT_EQ(l.function_name, "log_{2.00}(x)");
  EXPECT_EQ(l.description, "log_{2.00}(8.0000) = 3.00000000");
}

TEST(SpecialFunctionCommand, RefusesWithTheTexts) {
  const struct {
    SpecialFunctionRequest request;
    ErrorKind kind;
    const char* detail;
  } cases[] = {
      {{"gamma", -1, std::nullopt, std::nullopt},
       ErrorKind::Domain,
       "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=-1"},
      {{"beta", 2, std::nullopt, std::nullopt},
       ErrorKind::InvalidParameter,
       "Beta fonksiyonu için y parametresi gereklidir"},
      // Gamma(x + y) = Gamma(0) fails before the denominator is tested.
      {{"beta", -0.5, 0.5, std::nullopt},
       ErrorKind::Domain,
       "Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z=0"},
      {{"legendre", 1.5, std::nullopt, std::nullopt},
       ErrorKind::Domain,
       "Legendre polinomları için x ∈ [-1, 1] olmalıdır, verilen: 1.5"},
      {{"legendre", 0.5, std::nullopt, 1'000'001},
       ErrorKind::InvalidParameter,
       "Legendre derecesi çok büyük (1.000.001); en fazla 1.000.000 desteklenir"},
      {{"log_b", 8, 1, std::nullopt},
       ErrorKind::Domain,
       "log_b(x) için x > 0, b > 0 ve b != 1 olmalıdır"},
      {{"log_b", 0, 2, std::nullopt},
       ErrorKind::Domain,
       "log_b(x) için x > 0, b > 0 ve b != 1 olmalıdır"},
      {{"Sinh", 1, std::nullopt, std::nullopt},
       ErrorKind::InvalidParameter,
       "Bilinmeyen özel fonksiyon: 'Sinh'"},
  };
  for (const auto& c : cases) {
    const auto response = calculate_special_function(c.request);
    ASSERT_FALSE(response.ok()) << c.detail;
    EXPECT_EQ(response.error().kind, c.kind) << c.detail;
    EXPECT_EQ(response.error().detail, c.detail);
  }
}

TEST(SpecialFunctionCommand, ReportLinesFollowTheDomains) {
  const auto at_two = special({"erf", 2, std::nullopt, std::nullopt}).report_lines;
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
      // The approximations' own digits: the exact values end in 227, 078 and 481.
      {"erf(x) Hata", "0.99532214"},
      {"J₀(x) Bessel", "0.22389076"},
      {"J₁(x) Bessel", "0.57672482"},
  };
  EXPECT_EQ(at_two, expected);

  const auto at_minus_two = special({"erf", -2, 10, std::nullopt}).report_lines;
  ASSERT_EQ(at_minus_two.size(), 16u);  // no Gamma line
  EXPECT_EQ(at_minus_two[4].second, "Tanımsız (x < 1)");
  EXPECT_EQ(at_minus_two[10].second, "Tanımsız (x <= 0)");
  EXPECT_EQ(at_minus_two[11].second, "Tanımsız (x <= 0)");
  EXPECT_EQ(at_minus_two[12],
            std::make_pair(std::string("log_{10.00}(-2.00)"), std::string("Tanımsız")));
  EXPECT_EQ(at_minus_two[13].first, "erf(x) Hata");

  const auto at_half = special({"erf", 0.5, std::nullopt, std::nullopt}).report_lines;
  EXPECT_EQ(at_half[5].second, "0.54930614");
  EXPECT_EQ(at_half[6].second, "0.523599 rad (30.00°)");
}

}  // namespace
}  // namespace norva::core
