// Evaluating a compiled formula over columns of points gives, point by point, what
// evaluate() gives, and the fallback exactly where evaluate() fails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/compiled_expression.h"
#include "core/parser/parser.h"

namespace norva::core {
namespace {

// Sentinel that evaluate_columns writes where a point fails, so failures can be told apart from
// results.
constexpr double kFallback = -12345.0;

// Column pointers go in the order of names; with fewer columns than names the remaining slots get
// no values.
void expect_columns_match_points(const std::string& text, const std::vector<std::string>& names,
                                 const std::vector<std::vector<double>>& columns) {
  const auto parsed = parse_expression(text);
  ASSERT_TRUE(parsed) << text;
  const CompiledExpression program = compile(parsed->root, names);
  // With no columns, four points are still evaluated, each as an empty point.
  const std::size_t count = columns.empty() ? 4 : columns[0].size();
  std::vector<const double*> pointers;
  for (const auto& column : columns) pointers.push_back(column.data());
  std::vector<double> out(count);
  program.evaluate_columns(pointers, count, kFallback, out.data());
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<double> point;
    for (const auto& column : columns) point.push_back(column[i]);
    const Result<double> expected = program.evaluate(point);
    // NaN is checked with isnan since it never compares equal; other results must be exactly
    // equal.
    if (!expected) {
      EXPECT_EQ(out[i], kFallback) << text << " at point " << i;
    } else if (std::isnan(*expected)) {
      EXPECT_TRUE(std::isnan(out[i])) << text << " at point " << i;
    } else {
      EXPECT_EQ(out[i], *expected) << text << " at point " << i;
    }
  }
}

TEST(CompiledColumns, AgreeWithPointwiseEvaluationIncludingFailures) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // xs include zero, a near-zero divisor, 1e300 for overflow and NaN, and ys include 0 and
  // negatives, so division, log, root and power failures all occur.
  const std::vector<double> xs{-2, -1, -0.5, 0, 1e-16, 0.5, 1, 2, 3.5, 1e300, nan};
  const std::vector<double> ys{3, 0, 2, -1, 0.5, 1, 2, 1, -4, 2, 1};
  // Valid formulas are mixed with wrong arity ("sin()", "log(x, y, 1)"), an unbound q and a
  // constant 1/0.
  const char* const formulas[] = {
      "x^2 + 3*x - 5",
      "1/x",
      "y/x + x/y",
      "ln(x) + log(y)",
      "sqrt(x - 1)",
      "x % y",
      "7 % x",
      "x^y",
      "(-8)^x",
      "x^2",
      "-x*y^2 + 0.03*(1 - x)",
      "sin(x)*exp(-x^2/4)",
      "tan(x) + cot(y)",
      "fact(x) + y",
      "atan2(x, y)",
      "log(x, y)",
      "pow(x, 0.5)",
      "mod(x, y)",
      "npr(x, y)",
      "max(x, y)",
      "sin()",
      "log(x, y, 1)",
      "pi*x + e",
      "q + x",
      "2",
      "abs(x) + sign(y) + floor(x) + round(y)",
      "1/0 + x",
      "sqrt(-1) * x",
      "-(x + y) * -y",
      "2 - x",
      "x - x^x",
      "exp(x) / (y - 1)",
      "atan2(1, x) + mod(7, y)",
      "fact(3) * y",
  };
  for (const char* formula : formulas) expect_columns_match_points(formula, {"x", "y"}, {xs, ys});
}

TEST(CompiledColumns, SlotsWithoutAColumnAreUnbound) {
  const std::vector<double> xs{1, 2, 3};
  // "pi" bound to a slot without a column falls back to the constant; "w" has none.
  expect_columns_match_points("x + pi", {"x", "pi"}, {xs});
  expect_columns_match_points("x + w", {"x", "w"}, {xs});
  expect_columns_match_points("x * w", {"x", "w"}, {xs});
}

}  // namespace
}  // namespace norva::core
