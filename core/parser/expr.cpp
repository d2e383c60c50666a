/*
 * Builds Expr nodes by moving children in, boxing the operands of unary and binary nodes, and
 * counts the nodes of a tree recursively.
 */
#include "core/parser/expr.h"

#include <utility>

namespace norva::core {

Expr number(double value) {
  return Expr{Expr::Number{value}};
}

Expr variable(std::string name) {
  return Expr{Expr::Variable{std::move(name)}};
}

Expr unary(UnaryOperator op, Expr operand) {
  return Expr{Expr::Unary{op, Box<Expr>(std::move(operand))}};
}

Expr binary(BinaryOperator op, Expr left, Expr right) {
  return Expr{Expr::Binary{op, Box<Expr>(std::move(left)), Box<Expr>(std::move(right))}};
}

Expr call(std::string name, std::vector<Expr> args) {
  return Expr{Expr::Call{std::move(name), std::move(args)}};
}

// Counts this node plus all descendants: a unary node adds its operand, a binary node both sides,
// a call each argument, numbers and variables count 1; f(x, 2) gives 3.
std::size_t node_count(const Expr& expr) {
  if (const auto* u = expr.as<Expr::Unary>()) return 1 + node_count(*u->operand);
  if (const auto* b = expr.as<Expr::Binary>()) {
    return 1 + node_count(*b->left) + node_count(*b->right);
  }
  std::size_t count = 1;
  if (const auto* c = expr.as<Expr::Call>()) {
    for (const Expr& arg : c->args) count += node_count(arg);
  }
  return count;
}

}  // namespace norva::core
