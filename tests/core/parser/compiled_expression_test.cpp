/*
 * Checks CompiledExpression against the tree-walking evaluator. A parameterised test runs each
 * formula of the shared table on a grid of points through evaluate, evaluate_to and evaluate_expr
 * and requires identical described results, errors included. The other tests pin down slot
 * binding: case-insensitive names with the later duplicate winning, bindings shadowing constants,
 * values missing from the end, error order after constant folding, deep and wide programs, and
 * default and copied programs.
 */
#include "core/parser/compiled_expression.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "tests/core/parser/formula_table.h"

namespace norva::core {
namespace {

// On a parse error the failure is recorded and an empty Expr returned so the test continues.
Expr tree_of(const std::string& text) {
  Result<ParsedExpression> result = parse_expression(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result ? "" : result.error().display());
  return result ? std::move(result->root) : Expr{};
}

// The compiled program and the tree walk must agree bit for bit, errors included.
class CompiledAgreesWithTree : public testing::TestWithParam<const char*> {};

TEST_P(CompiledAgreesWithTree, AtEveryPoint) {
  const Expr tree = tree_of(GetParam());
  const std::vector<std::string> names = {"x", "Y"};
  const CompiledExpression program = compile(tree, names);
  for (const double x : kFormulaPoints) {
    for (const double y : {-0.75, 0.0, 2.0, 7.0}) {
      // Map keys differ in case from the slot names "x" and "Y", so both paths must match names
      // regardless of case.
      const Result<double> walked = evaluate_expr(tree, VariableMap{{"X", x}, {"y", y}});
      const Result<double> run = program.evaluate({x, y});
      // describe_result renders values and errors as text, so error messages are compared too.
      EXPECT_EQ(describe_result(run), describe_result(walked))
          << GetParam() << " at x=" << x << " y=" << y;
      // The hot-loop form succeeds exactly where evaluate() does, with the same value.
      const double slots[] = {x, y};
      double value = 0.0;
      const bool ok = program.evaluate_to(slots, value);
      EXPECT_EQ(ok, run.ok()) << GetParam() << " at x=" << x << " y=" << y;
      if (ok && run) {
        EXPECT_EQ(describe_result(value), describe_result(run))
            << GetParam() << " at x=" << x << " y=" << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CompiledAgreesWithTree, testing::ValuesIn(kEvaluatorFormulas));

TEST(CompiledExpression, SlotNamesAreCaseInsensitiveAndTheLaterDuplicateWins) {
  const std::vector<std::string> names = {"x", "Y", "X"};
  // Slots 0 and 2 both name x; X − y = 10 − 1 = 9 shows slot 2 supplies x, and slot_count still
  // counts all three names.
  const CompiledExpression program = compile(tree_of("X - y"), names);
  EXPECT_EQ(program.slot_count(), 3u);
  EXPECT_EQ(*program.evaluate({100.0, 1.0, 10.0}), 9.0);
}

TEST(CompiledExpression, BindingWinsOverConstant) {
  const Expr tree = binary(BinaryOperator::Mul, variable("Pi"), number(2));
  // With Pi bound, 1.5 · 2 = 3; unbound, the constant gives 2π.
  EXPECT_EQ(*compile(tree, "pi").evaluate(1.5), 3.0);
  EXPECT_EQ(*compile(tree, "x").evaluate(1.5), 2 * 3.141592653589793);
}

TEST(CompiledExpression, MissingSlotValuesCountAsUnbound) {
  const std::vector<std::string> names = {"x", "e", "q"};
  // The parser folds E, so the node is built by hand as another module would.
  const Expr x_plus_2e = binary(BinaryOperator::Add, variable("x"),
                                binary(BinaryOperator::Mul, variable("E"), number(2)));
  // Bound e = 0.5 gives 1 + 0.5·2 = 2; shorter value lists leave trailing slots unbound.
  EXPECT_EQ(*compile(x_plus_2e, names).evaluate({1.0, 0.5, 3.0}), 2.0);
  // Without a value, e falls back to the constant; q has no constant and is reported.
  EXPECT_EQ(*compile(x_plus_2e, names).evaluate({1.0}), 1.0 + 2 * 2.718281828459045);
  const CompiledExpression with_q = compile(tree_of("x + 0*q"), names);
  const Result<double> one_value = with_q.evaluate({1.0});
  ASSERT_FALSE(one_value.ok());
  EXPECT_EQ(one_value.error().detail, "Tanımlanmamış değişken: 'q'");
  EXPECT_EQ(*with_q.evaluate({1.0, 0.5, 3.0}), 1.0);
}

TEST(CompiledExpression, FoldingKeepsErrorsInPlace) {
  // The constant subtree 1/0 cannot be folded; it must still fail after z is reported.
  const CompiledExpression program = compile(tree_of("z + 1/0"), "x");
  // z comes first left to right, so its error is reported before the division by zero.
  EXPECT_EQ(program.evaluate(1.0).error().detail, "Tanımlanmamış değişken: 'z'");
  EXPECT_EQ(compile(tree_of("x + 1/0"), "x").evaluate(1.0).error().detail,
            "Sıfıra bölme hatası tespit edildi");
}

TEST(CompiledExpression, DeepAndWideProgramsUseALargerStack) {
  std::string right_nested = "x";
  // 200 wrappings give 201 copies of x, summing to 201.
  for (int i = 0; i < 200; ++i) right_nested = "x+(" + right_nested + ")";
  const Expr tree = tree_of(right_nested);
  EXPECT_EQ(*compile(tree, "x").evaluate(1.0), 201.0);

  std::string many_arguments = "sin(x";
  for (int i = 0; i < 100; ++i) many_arguments += ",x";
  const Result<double> wide = compile(tree_of(many_arguments + ")"), "x").evaluate(1.0);
  ASSERT_FALSE(wide.ok());
  // The call compiles, and the arity error surfaces only when evaluated.
  EXPECT_EQ(wide.error().detail, "'sin' fonksiyonu 1 parametre bekler, 101 sağlandı");
}

TEST(CompiledExpression, DefaultIsZeroAndCopiesEvaluateAlike) {
  // A default-constructed program takes no slots and yields 0.
  EXPECT_EQ(*CompiledExpression().evaluate({}), 0.0);
  const CompiledExpression program = compile(tree_of("x^2 + foo(x)"), "x");
  const CompiledExpression copy = program;
  // x^2 + foo(x) fails at evaluation, and the copy must fail with the same error.
  EXPECT_EQ(copy.evaluate(2.0).error(), program.evaluate(2.0).error());
}

}  // namespace
}  // namespace norva::core
