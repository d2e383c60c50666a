#include <cmath>

#include "core/calculus/simplify_rules.h"
#include "core/calculus/symbolic.h"

namespace norva::core {

namespace {

const double* number_value(const Expr& e) {
  const auto* n = e.as<Expr::Number>();
  return n != nullptr ? &n->value : nullptr;
}

// The step of the pass at one node whose operands are already simplified.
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
    return;
  }
  auto* b = expr.as<Expr::Binary>();
  if (b == nullptr) return;
  Expr& l = *b->left;
  Expr& r = *b->right;
  const Folded folded = fold_rule(b->op, number_value(l), number_value(r), [&] { return l == r; });
  Expr result;
  switch (folded.kind) {
    case Folded::Kind::Kept:
      return;
    case Folded::Kind::Number:
      result = number(folded.value);
      break;
    case Folded::Kind::Left:
      result = std::move(l);
      break;
    case Folded::Kind::Right:
      result = std::move(r);
      break;
    case Folded::Kind::NegatedLeft:
      result = unary(UnaryOperator::Neg, std::move(l));
      break;
    case Folded::Kind::NegatedRight:
      result = unary(UnaryOperator::Neg, std::move(r));
      break;
  }
  expr = std::move(result);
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

Expr simplify(Expr&& expr) {
  simplify_in_place(expr);
  return std::move(expr);
}

Expr simplify(const Expr& expr) {
  return simplify(Expr(expr));
}

}  // namespace norva::core
