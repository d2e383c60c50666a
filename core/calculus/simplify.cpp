#include <cmath>
#include <optional>

#include "core/calculus/symbolic.h"

namespace norva::core {

namespace {

constexpr double kTolerance = 1e-14;

const double* number_value(const Expr& e) {
  const auto* n = e.as<Expr::Number>();
  return n != nullptr ? &n->value : nullptr;
}

bool is_near(const Expr& e, double a) {
  const double* v = number_value(e);
  return v != nullptr && std::fabs(*v - a) < kTolerance;
}

Expr negate(Expr e) {
  return unary(UnaryOperator::Neg, std::move(e));
}

// The first rule of the operator that applies to the simplified operands, or none when the
// node is kept. Operands used in the result are moved out of l and r.
std::optional<Expr> fold(BinaryOperator op, Expr& l, Expr& r) {
  const double* a = number_value(l);
  const double* b = number_value(r);
  const bool both_numbers = a != nullptr && b != nullptr;
  switch (op) {
    case BinaryOperator::Add:
      if (both_numbers) return number(*a + *b);
      if (is_near(l, 0)) return std::move(r);
      if (is_near(r, 0)) return std::move(l);
      break;
    case BinaryOperator::Sub:
      if (both_numbers) return number(*a - *b);
      if (is_near(r, 0)) return std::move(l);
      if (is_near(l, 0)) return negate(std::move(r));
      if (l == r) return number(0);
      break;
    case BinaryOperator::Mul:
      if (both_numbers) return number(*a * *b);
      if (is_near(l, 0) || is_near(r, 0)) return number(0);
      if (is_near(l, 1)) return std::move(r);
      if (is_near(r, 1)) return std::move(l);
      if (is_near(l, -1)) return negate(std::move(r));
      if (is_near(r, -1)) return negate(std::move(l));
      break;
    case BinaryOperator::Div:
      // A division by a zero number is kept as it is.
      if (both_numbers && std::fabs(*b) > kTolerance) return number(*a / *b);
      if (is_near(l, 0)) return number(0);
      if (is_near(r, 1)) return std::move(l);
      break;
    case BinaryOperator::Pow:
      if (b == nullptr) break;
      if (is_near(r, 0)) return number(1);
      if (is_near(r, 1)) return std::move(l);
      if (a != nullptr) return number(std::pow(*a, *b));
      break;
    case BinaryOperator::Mod:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Works in place on the tree it owns, so a kept node keeps its storage.
Expr simplify(Expr&& expr) {
  if (auto* u = expr.as<Expr::Unary>()) {
    Expr operand = simplify(std::move(*u->operand));
    if (u->op == UnaryOperator::Pos) return operand;
    if (const double* c = number_value(operand)) return number(-*c);
    if (auto* inner = operand.as<Expr::Unary>(); inner && inner->op == UnaryOperator::Neg) {
      Expr unwrapped = std::move(*inner->operand);
      return unwrapped;
    }
    *u->operand = std::move(operand);
    return std::move(expr);
  }
  if (auto* b = expr.as<Expr::Binary>()) {
    *b->left = simplify(std::move(*b->left));
    *b->right = simplify(std::move(*b->right));
    if (std::optional<Expr> folded = fold(b->op, *b->left, *b->right)) return std::move(*folded);
    return std::move(expr);
  }
  // Calls are never evaluated: sin(0) stays a call.
  if (auto* c = expr.as<Expr::Call>()) {
    for (Expr& arg : c->args) arg = simplify(std::move(arg));
  }
  return std::move(expr);
}

Expr simplify(const Expr& expr) {
  return simplify(Expr(expr));
}

}  // namespace norva::core
