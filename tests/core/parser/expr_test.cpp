/*
 * Checks that Expr behaves as a value type. Each factory sets the matching kind, and a default
 * Expr equals number(0). Copies are deep, so changing a child of a copy leaves the original
 * untouched. A move keeps the same child nodes. Equality compares operators, names
 * (case-sensitively) and argument counts.
 */
#include "core/parser/expr.h"

#include <gtest/gtest.h>

#include <utility>

namespace norva::core {
namespace {

TEST(Expr, KindFollowsTheNode) {
  EXPECT_EQ(number(1).kind(), ExprKind::Number);
  EXPECT_EQ(variable("x").kind(), ExprKind::Variable);
  EXPECT_EQ(unary(UnaryOperator::Neg, number(1)).kind(), ExprKind::Unary);
  EXPECT_EQ(binary(BinaryOperator::Add, number(1), number(2)).kind(), ExprKind::Binary);
  EXPECT_EQ(call("f", {}).kind(), ExprKind::Call);
  // A default-constructed Expr compares equal to the number 0.
  EXPECT_EQ(Expr{}, number(0));
}

TEST(Expr, CopiesAreIndependentDeepValues) {
  const Expr original = binary(BinaryOperator::Mul, call("sin", {variable("x")}),
                               unary(UnaryOperator::Neg, number(2)));
  Expr copy = original;
  ASSERT_EQ(copy, original);

  // Change a leaf deep inside the copy; the original must not see it.
  Expr::Binary* product = copy.as<Expr::Binary>();
  ASSERT_NE(product, nullptr);
  product->left->as<Expr::Call>()->args[0] = variable("y");
  // operand.get() yields a writable reference to the child, so this assignment replaces the child
  // inside the copy only.
  product->right->as<Expr::Unary>()->operand.get() = number(3);

  EXPECT_NE(copy, original);
  EXPECT_EQ(original, binary(BinaryOperator::Mul, call("sin", {variable("x")}),
                             unary(UnaryOperator::Neg, number(2))));
  EXPECT_EQ(copy, binary(BinaryOperator::Mul, call("sin", {variable("y")}),
                         unary(UnaryOperator::Neg, number(3))));

  Expr assigned = number(7);
  assigned = original;
  EXPECT_EQ(assigned, original);
}

TEST(Expr, MovesKeepTheTree) {
  Expr tree = binary(BinaryOperator::Pow, variable("x"), number(2));
  // The address of the left child is taken before the move; it must be unchanged afterwards.
  const Expr* left_before = &*tree.as<Expr::Binary>()->left;
  Expr moved = std::move(tree);
  // The children are not reallocated by a move.
  EXPECT_EQ(&*moved.as<Expr::Binary>()->left, left_before);
  EXPECT_EQ(moved, binary(BinaryOperator::Pow, variable("x"), number(2)));
}

TEST(Expr, EqualityComparesOperatorsAndNames) {
  EXPECT_NE(binary(BinaryOperator::Add, number(1), number(2)),
            binary(BinaryOperator::Sub, number(1), number(2)));
  // Names are compared as written, with no case folding, unlike the evaluator's lookups.
  EXPECT_NE(variable("x"), variable("X"));
  EXPECT_NE(call("f", {number(1)}), call("f", {number(1), number(2)}));
  EXPECT_NE(unary(UnaryOperator::Neg, number(1)), unary(UnaryOperator::Pos, number(1)));
}

}  // namespace
}  // namespace norva::core
