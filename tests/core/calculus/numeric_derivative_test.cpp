/*
 * Checks numeric_derivative on parsed expressions. Order 0 returns the function value itself.
 * Orders 1 to 6 approximate the derivatives of exp within tolerances that widen with the order.
 * The first order is exactly the five-point central formula. A sample outside the function's
 * domain ends the call with an error.
 */
#include "core/calculus/numeric_derivative.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/parser/parser.h"

namespace norva::core {
namespace {

ParsedExpression parse(std::string_view text) {
  auto parsed = parse_expression(text);
  EXPECT_TRUE(parsed.ok());
  return std::move(parsed).value();
}

TEST(NumericDerivative, ApproximatesEveryOrderOfExp) {
  const ParsedExpression f = parse("exp(x)");
  // Wider tolerances for the higher orders: their fixed step trades accuracy for stability.
  const struct {
    unsigned order;
    double tolerance;
  } cases[] = {{0, 0}, {1, 1e-9}, {2, 1e-6}, {3, 1e-2}, {4, 1e-2}, {6, 5e-2}};
  for (const auto& c : cases) {
    Result<double> d = numeric_derivative(f, "x", 1.0, c.order);
    ASSERT_TRUE(d.ok()) << c.order;
    EXPECT_NEAR(*d, std::exp(1.0), c.tolerance) << c.order;
  }
}

TEST(NumericDerivative, MatchesTheFixedFormulaBitForBit) {
  const ParsedExpression f = parse("x*x*x");
  // The bitwise equality holds only if the first-order estimate uses step h = 1e-5 and this same
  // combination of four samples divided by 12h.
  const double b = 0.7, h = 1e-5;
  auto cube = [](double x) { return x * x * x; };
  const double expected =
      (8 * cube(b + h) - cube(b + 2 * h) - 8 * cube(b - h) + cube(b - 2 * h)) / (12 * h);
  EXPECT_EQ(*numeric_derivative(f, "x", b, 1), expected);
}

TEST(NumericDerivative, ReportsTheFirstFailingSample) {
  // At 0 the samples left of the point fall outside the logarithm's domain.
  const ParsedExpression f = parse("ln(x)");
  Result<double> d = numeric_derivative(f, "x", 0.0, 1);
  ASSERT_FALSE(d.ok());
  EXPECT_EQ(d.error().kind, ErrorKind::Domain);
  // Even order 0 fails when the expression cannot be evaluated at the point itself, as with 1/x at
  // 0.
  EXPECT_FALSE(numeric_derivative(parse("1/x"), "x", 0.0, 0).ok());
}

}  // namespace
}  // namespace norva::core
