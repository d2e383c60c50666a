// Jets: the value agrees with the evaluator bit for bit; the higher coefficients match known
// series and identities between functions; non-smooth points leave only what is known.
#include "core/parser/jet_evaluator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "tests/core/parser/formula_table.h"

namespace norva::core {
namespace {

Jet jet_of(const std::string& formula, double x0, unsigned degree) {
  Result<Jet> jet = taylor_jet(parsed_formula(formula), "x", x0, degree);
  EXPECT_TRUE(jet.ok()) << formula << " at " << x0 << ": " << (jet ? "" : jet.error().display());
  return jet ? *jet : Jet{};
}

class JetValueAgreesWithEvaluator : public testing::TestWithParam<const char*> {};

TEST_P(JetValueAgreesWithEvaluator, AtEveryPoint) {
  const ParsedExpression f = parsed_formula(GetParam());
  for (const double x : kFormulaPoints) {
    for (const double y : {-0.75, 0.0, 2.0, 7.0}) {
      const Result<double> walked = evaluate_expr(f.root, VariableMap{{"X", x}, {"y", y}});
      const JetBinding bindings[] = {{"x", Jet::variable(x, 6)}, {"Y", Jet::constant(y, 6)}};
      const Result<Jet> jet = evaluate_jet(f.root, bindings, 6);
      const Result<double> value = jet ? Result<double>(jet->c[0]) : Result<double>(jet.error());
      EXPECT_EQ(describe_result(value), describe_result(walked))
          << GetParam() << " at x=" << x << " y=" << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, JetValueAgreesWithEvaluator, testing::ValuesIn(kEvaluatorFormulas));

double factorial(unsigned k) {
  double f = 1.0;
  for (unsigned i = 2; i <= k; ++i) f *= i;
  return f;
}

double binomial(double alpha, unsigned k) {
  double b = 1.0;
  for (unsigned i = 0; i < k; ++i) b *= (alpha - i) / (i + 1);
  return b;
}

// The k-th derivative of sin at a, exactly (no rounded multiple of pi/2).
double sine_derivative(double a, unsigned k) {
  const double cycle[] = {std::sin(a), std::cos(a), -std::sin(a), -std::cos(a)};
  return cycle[k % 4];
}

// Coefficients agree to a few units in the last place of the larger magnitude.
void expect_close(double actual, double expected, const std::string& what) {
  const double scale = std::max({std::fabs(expected), std::fabs(actual), 1e-300});
  EXPECT_LE(std::fabs(actual - expected), 1e-13 * scale)
      << what << ": " << actual << " vs " << expected;
}

struct KnownSeries {
  const char* formula;
  std::vector<double> centres;
  std::function<double(double a, unsigned k)> coefficient;
};

TEST(Jet, KnownSeriesAtSeveralCentres) {
  const KnownSeries table[] = {
      {"exp(x)", {-1.5, 0.0, 2.0}, [](double a, unsigned k) { return std::exp(a) / factorial(k); }},
      {"sin(x)",
       {0.0, 0.7, -2.0},
       [](double a, unsigned k) { return sine_derivative(a, k) / factorial(k); }},
      {"cos(3*x)",
       {0.0, 0.4},
       [](double a, unsigned k) {
         return std::pow(3, k) * sine_derivative(3 * a, k + 1) / factorial(k);
       }},
      {"ln(1 + x)",
       {0.0, 0.5, 3.0},
       [](double a, unsigned k) {
         if (k == 0) return std::log(1 + a);
         return ((k % 2 == 1) ? 1.0 : -1.0) / (k * std::pow(1 + a, k));
       }},
      {"1/(1 - x)",
       {0.0, -0.5, 0.3},
       [](double a, unsigned k) { return 1 / std::pow(1 - a, k + 1); }},
      {"atan(x)",
       {0.0},
       [](double, unsigned k) { return k % 2 == 0 ? 0.0 : ((k / 2) % 2 == 0 ? 1.0 : -1.0) / k; }},
      {"sqrt(1 + x)",
       {0.0, 0.6, 3.0},
       [](double a, unsigned k) { return binomial(0.5, k) * std::pow(1 + a, 0.5 - k); }},
      {"(2 + x)^-3",
       {0.0, 1.0},
       [](double a, unsigned k) { return binomial(-3, k) * std::pow(2 + a, -3.0 - k); }},
      {"3*x^3 - 2*x + 1",
       {0.0, -1.25, 2.0},
       [](double a, unsigned k) {
         const double c[] = {3 * a * a * a - 2 * a + 1, 9 * a * a - 2, 9 * a, 3};
         return k < 4 ? c[k] : 0.0;
       }},
      {"x^5",
       {0.0, -2.0},
       [](double a, unsigned k) { return k <= 5 ? binomial(5, k) * std::pow(a, 5.0 - k) : 0.0; }},
  };
  for (const KnownSeries& series : table) {
    for (const double a : series.centres) {
      const Jet jet = jet_of(series.formula, a, 20);
      ASSERT_EQ(jet.degree, 20u) << series.formula << " at " << a;
      for (unsigned k = 0; k <= 20; ++k) {
        expect_close(
            jet.c[k], series.coefficient(a, k),
            std::string(series.formula) + " at " + std::to_string(a) + ", k=" + std::to_string(k));
      }
    }
  }
}

// Two formulas equal near the centre must have the same series, although each side goes
// through other rules: every jet rule is checked against others.
TEST(Jet, IdentitiesHoldCoefficientByCoefficient) {
  struct Identity {
    const char* left;
    const char* right;
    double centre;
  };
  const Identity table[] = {
      {"sin(x)^2 + cos(x)^2", "1", 0.8},
      {"tan(x)", "sin(x)/cos(x)", 0.4},
      {"cot(x)", "cos(x)/sin(x)", 1.1},
      {"sec(x)", "1/cos(x)", -0.6},
      {"csc(x)", "1/sin(x)", 2.0},
      {"asin(sin(x))", "x", 0.3},
      {"acos(cos(x))", "x", 1.2},
      {"atan(tan(x))", "x", -0.5},
      {"acot(x)", "pi/2 - atan(x)", 0.9},
      {"arcsinh(sinh(x))", "x", 0.7},
      {"acosh(cosh(x))", "x", 1.3},
      {"atanh(tanh(x))", "x", -0.4},
      {"tanh(x)", "sinh(x)/cosh(x)", 0.5},
      {"cosh(x)^2 - sinh(x)^2", "1", -1.0},
      {"ln(exp(x))", "x", 0.25},
      {"log(exp(x))", "x", 1.5},
      {"log10(10^x)", "x", 0.6},
      {"log2(2^x)", "x", -1.7},
      {"log(x, 3)", "ln(x)/ln(3)", 2.5},
      {"log(9, x)", "ln(9)/ln(x)", 2.5},
      {"cbrt(x)^3", "x", -2.0},
      {"sqrt(x)^2", "x", 2.0},
      {"x^2.5", "exp(2.5*ln(x))", 1.7},
      {"x^x", "exp(x*ln(x))", 1.2},
      {"pow(x, x + 1)", "x*x^x", 0.9},
      {"2^x", "exp(x*ln(2))", -0.3},
      {"atan2(sin(x), cos(x))", "x", 2.0},
      {"atan2(x, 1)", "atan(x)", 0.7},
      {"abs(x - 3)", "3 - x", 1.0},
      {"abs(x^2 + 1)", "x^2 + 1", 0.0},
      {"mod(x, 2)", "x - 2", 2.5},
      {"x % -3", "x + 3", -4.0},
      {"mod(7, x)", "7 - 2*x", 3.0},
      {"floor(x) + ceil(x) + round(x) + sign(x)", "2 + 3 + 2 + 1", 2.3},
      {"ncr(5, 2) + fact(3)*x", "10 + 6*x", 0.4},
      {"exp(x)*exp(-x)", "1", 0.9},
      {"(x^3 - 1)/(x - 1)", "x^2 + x + 1", 3.0},
  };
  for (const Identity& identity : table) {
    const Jet left = jet_of(identity.left, identity.centre, 16);
    const Jet right = jet_of(identity.right, identity.centre, 16);
    ASSERT_EQ(left.degree, 16u) << identity.left;
    for (unsigned k = 0; k <= 16; ++k) {
      // Relative to the series' own size: cancellation in a sum of terms of size m leaves
      // errors of a few ulps of m.
      double scale = 1.0;
      for (unsigned j = 0; j <= 16; ++j) scale = std::max(scale, std::fabs(right.c[j]));
      EXPECT_LE(std::fabs(left.c[k] - right.c[k]), 1e-12 * scale)
          << identity.left << " vs " << identity.right << " at " << identity.centre << ", k=" << k;
    }
  }
}

// Where a function has a kink, a jump or an infinite slope at the point, the jet keeps the
// coefficients below it and no more.
TEST(Jet, NonSmoothPointsLowerTheDegree) {
  struct Case {
    const char* formula;
    double centre;
    unsigned known;
  };
  const Case table[] = {
      {"abs(x)", 0.0, 0},        {"abs(x^3)", 0.0, 2},    {"abs(x^2)", 0.0, 8},
      {"abs(x)", -1.0, 8},       {"sqrt(x)", 0.0, 0},     {"sqrt(x^2 + 1)", 0.0, 8},
      {"cbrt(x)", 0.0, 0},       {"x^2.5", 0.0, 0},       {"x^3", 0.0, 8},
      {"x^20", 0.0, 8},          {"floor(x)", 2.0, 0},    {"floor(x)", 2.5, 8},
      {"ceil(x - 0.5)", 1.5, 0}, {"round(x)", 0.5, 0},    {"sign(x)", 0.0, 0},
      {"asin(x)", 1.0, 0},       {"acosh(x)", 1.0, 0},    {"ncr(x, 2)", 3.0, 0},
      {"fact(x)", 3.0, 0},       {"(-2)^x", 1.0, 0},      {"mod(x, 2)", 4.0, 0},
      {"x % 2", 0.0, 8},         {"atan2(x, x)", 0.0, 0}, {"2*abs(x) + x^2", 0.0, 0},
  };
  for (const Case& c : table) {
    const Jet jet = jet_of(c.formula, c.centre, 8);
    EXPECT_EQ(jet.degree, c.known) << c.formula << " at " << c.centre;
  }
  // What is known below a kink is right: |x^3| = x^2·|x| starts with zeros.
  const Jet cube = jet_of("abs(x^3) + x", 0.0, 8);
  EXPECT_EQ(cube.degree, 2u);
  EXPECT_EQ(cube.c[1], 1.0);
  EXPECT_EQ(cube.c[2], 0.0);
  // An even leading power keeps the sign on both sides.
  const Jet even = jet_of("abs(-x^2)", 0.0, 4);
  EXPECT_EQ(even.degree, 4u);
  EXPECT_EQ(even.c[2], 1.0);
}

TEST(Jet, OtherBindingsAreConstantsAndTheLaterBindingWins) {
  const ParsedExpression f = parsed_formula("x*y + sin(Y)");
  const JetBinding bindings[] = {
      {"y", Jet::constant(5.0, 3)}, {"x", Jet::variable(2.0, 3)}, {"Y", Jet::variable(0.0, 3)}};
  const Result<Jet> jet = evaluate_jet(f.root, bindings, 3);
  ASSERT_TRUE(jet.ok());
  // Both y and Y are t, x is 2 + t: (2 + t)·t + sin t = 3t + t^2 - t^3/6 + ...
  EXPECT_EQ(jet->c[0], 0.0);
  EXPECT_EQ(jet->c[1], 3.0);
  EXPECT_EQ(jet->c[2], 1.0);
  EXPECT_DOUBLE_EQ(jet->c[3], -1.0 / 6.0);
}

}  // namespace
}  // namespace norva::core
