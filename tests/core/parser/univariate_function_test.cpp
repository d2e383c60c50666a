#include "core/parser/univariate_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "tests/core/parser/formula_table.h"

namespace norva::core {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

ParsedExpression parsed_of(const std::string& text) {
  Result<ParsedExpression> result = parse_expression(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result ? "" : result.error().display());
  return result ? std::move(*result) : ParsedExpression{};
}

// Both forms of the wrapper must agree with the tree walk bit for bit, errors included:
// the point alone (y stays unbound), and fixed bindings with several names for the point,
// one of which replaces a fixed binding.
class UnivariateAgreesWithTree : public testing::TestWithParam<const char*> {};

TEST_P(UnivariateAgreesWithTree, AtEveryPoint) {
  const std::string text = GetParam();
  const Expr tree = parsed_of(text).root;
  Result<UnivariateFunction> alone = UnivariateFunction::parse(text, "X");
  ASSERT_TRUE(alone.ok());
  const std::vector<std::string> point_names = {"t", "X"};
  const std::vector<double> xs = {-2.0, -1.0, -0.0,  0.0,   1e-16, 0.5,   1.0, 1.5707963267948966,
                                  2.0,  3.7,  171.0, 1e300, kInf,  -kInf, kNaN};
  for (const double y : {-0.75, 0.0, 2.0, 7.0}) {
    const UnivariateFunction with_fixed(parsed_of(text), VariableMap{{"Y", y}, {"x", 99.0}},
                                        point_names);
    for (const double x : xs) {
      const Result<double> walked_alone = evaluate_expr(tree, VariableMap{{"x", x}});
      EXPECT_EQ(describe_result((*alone)(x)), describe_result(walked_alone))
          << text << " at x=" << x;

      const Result<double> walked =
          evaluate_expr(tree, VariableMap{{"y", y}, {"x", 99.0}, {"t", x}, {"x", x}});
      const Result<double> run = with_fixed(x);
      EXPECT_EQ(describe_result(run), describe_result(walked))
          << text << " at x=" << x << " y=" << y;
      EXPECT_EQ(with_fixed.available(x).has_value(), run.ok()) << text << " at x=" << x;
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

  const Result<UnivariateFunction> blank = UnivariateFunction::parse("x^2", "  ");
  ASSERT_TRUE(blank.ok());
  EXPECT_EQ(blank->variable(), "x");
  EXPECT_EQ(*(*blank)(3.0), 9.0);
}

}  // namespace
}  // namespace norva::core
