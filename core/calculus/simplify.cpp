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

// Simplifies the tree in place: a kept node is neither moved nor copied, and a folded node
// is replaced by its result.
void simplify_in_place(Expr& expr) {
  if (auto* u = expr.as<Expr::Unary>()) {
    simplify_in_place(*u->operand);
  } else if (auto* b = expr.as<Expr::Binary>()) {
    simplify_in_place(*b->left);
    simplify_in_place(*b->right);
  } else if (auto* c = expr.as<Expr::Call>()) {
    // Calls are never evaluated: sin(0) stays a call.
    for (Expr& arg : c->args) simplify_in_place(arg);
    return;
  }
  simplify_node(expr);
}

}  // namespace

void simplify_node(Expr& expr) {
  if (auto* u = expr.as<Expr::Unary>()) {
    Expr& operand = *u->operand;
    if (u->op == UnaryOperator::Pos) {
      Expr kept = std::move(operand);
      expr = std::move(kept);
    } else if (const double* c = number_value(operand)) {
      expr = number(-*c);
    } else if (auto* inner = operand.as<Expr::Unary>(); inner && inner->op == UnaryOperator::Neg) {
      Expr unwrapped = std::move(*inner->operand);
      expr = std::move(unwrapped);
    }
  } else if (auto* b = expr.as<Expr::Binary>()) {
    if (std::optional<Expr> folded = fold(b->op, *b->left, *b->right)) expr = std::move(*folded);
  }
}

Expr simplify(Expr&& expr) {
  simplify_in_place(expr);
  return std::move(expr);
}

Expr simplify(const Expr& expr) {
  return simplify(Expr(expr));
}

}  // namespace norva::core
