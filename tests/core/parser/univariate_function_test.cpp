/*
 * Cross-checks UnivariateFunction against evaluate_expr for every formula in kEvaluatorFormulas,
 * at every point in kFormulaPoints. It compares describe_result strings, so values and errors must
 * both agree. One function is built through parse with point name "X" and checked against a walk
 * that binds only x. Another is built from a parsed formula with fixed Y and x and with point
 * names t and X, and checked against a walk that binds y, x and t. available and finite must match
 * whether the call succeeds and whether its result is finite.
 */
#include "core/parser/univariate_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "tests/core/parser/formula_table.h"

namespace norva::core {
namespace {

// Both forms of the wrapper must agree with the tree walk bit for bit, errors included:
// the point alone (y stays unbound), and fixed bindings with several names for the point,
// one of which replaces a fixed binding.
class UnivariateAgreesWithTree : public testing::TestWithParam<const char*> {};

TEST_P(UnivariateAgreesWithTree, AtEveryPoint) {
  const std::string text = GetParam();
  const Expr tree = parsed_formula(text).root;
  Result<UnivariateFunction> alone = UnivariateFunction::parse(text, "X");
  ASSERT_TRUE(alone.ok());
  const std::vector<std::string> point_names = {"t", "X"};
  for (const double y : {-0.75, 0.0, 2.0, 7.0}) {
    // The fixed bindings are passed at construction, so with_fixed is rebuilt for each y.
    const UnivariateFunction with_fixed(parsed_formula(text), VariableMap{{"Y", y}, {"x", 99.0}},
                                        point_names);
    for (const double x : kFormulaPoints) {
      const Result<double> walked_alone = evaluate_expr(tree, VariableMap{{"x", x}});
      EXPECT_EQ(describe_result((*alone)(x)), describe_result(walked_alone))
          << text << " at x=" << x;

      const Result<double> walked =
          evaluate_expr(tree, VariableMap{{"y", y}, {"x", 99.0}, {"t", x}, {"x", x}});
      const Result<double> run = with_fixed(x);
      EXPECT_EQ(describe_result(run), describe_result(walked))
          << text << " at x=" << x << " y=" << y;
      EXPECT_EQ(with_fixed.available(x).has_value(), run.ok()) << text << " at x=" << x;
      // finite holds only for successful finite results, so a call that returns infinity is
      // available but not finite.
      EXPECT_EQ(with_fixed.finite(x).has_value(), run.ok() && std::isfinite(*run))
          << text << " at x=" << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, UnivariateAgreesWithTree, testing::ValuesIn(kEvaluatorFormulas));

TEST(UnivariateFunction, ParseKeepsTheParserErrorAndABlankVariableMeansX) {
  const Result<UnivariateFunction> broken = UnivariateFunction::parse("x +", "x");
  ASSERT_FALSE(broken.ok());
  EXPECT_EQ(broken.error().display(), parse_expression("x +").error().display());

  // A variable name made only of spaces falls back to x, so x^2 evaluated at 3 gives 9.
  const Result<UnivariateFunction> blank = UnivariateFunction::parse("x^2", "  ");
  ASSERT_TRUE(blank.ok());
  EXPECT_EQ(blank->variable(), "x");
  EXPECT_EQ(*(*blank)(3.0), 9.0);
}

}  // namespace
}  // namespace norva::core
