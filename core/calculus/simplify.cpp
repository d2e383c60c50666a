#include <cmath>
#include <variant>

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

Expr simplify_binary(BinaryOperator op, Expr l, Expr r) {
  const double* a = number_value(l);
  const double* b = number_value(r);
  const bool both_numbers = a != nullptr && b != nullptr;
  switch (op) {
    case BinaryOperator::Add:
      if (both_numbers) return number(*a + *b);
      if (is_near(l, 0)) return r;
      if (is_near(r, 0)) return l;
      break;
    case BinaryOperator::Sub:
      if (both_numbers) return number(*a - *b);
      if (is_near(r, 0)) return l;
      if (is_near(l, 0)) return negate(std::move(r));
      if (l == r) return number(0);
      break;
    case BinaryOperator::Mul:
      if (both_numbers) return number(*a * *b);
      if (is_near(l, 0) || is_near(r, 0)) return number(0);
      if (is_near(l, 1)) return r;
      if (is_near(r, 1)) return l;
      if (is_near(l, -1)) return negate(std::move(r));
      if (is_near(r, -1)) return negate(std::move(l));
      break;
    case BinaryOperator::Div:
      // A division by a zero number is kept as it is.
      if (both_numbers && std::fabs(*b) > kTolerance) return number(*a / *b);
      if (is_near(l, 0)) return number(0);
      if (is_near(r, 1)) return l;
      break;
    case BinaryOperator::Pow:
      if (b == nullptr) break;
      if (is_near(r, 0)) return number(1);
      if (is_near(r, 1)) return l;
      if (a != nullptr) return number(std::pow(*a, *b));
      break;
    case BinaryOperator::Mod:
      break;
  }
  return binary(op, std::move(l), std::move(r));
}

struct Simplifier {
  Expr operator()(const Expr::Number& n) const { return number(n.value); }
  Expr operator()(const Expr::Variable& v) const { return variable(v.name); }

  Expr operator()(const Expr::Unary& u) const {
    Expr operand = simplify(*u.operand);
    if (u.op == UnaryOperator::Pos) return operand;
    if (const double* c = number_value(operand)) return number(-*c);
    if (auto* inner = operand.as<Expr::Unary>();
        inner != nullptr && inner->op == UnaryOperator::Neg) {
      Expr unwrapped = std::move(*inner->operand);
      return unwrapped;
    }
    return negate(std::move(operand));
  }

  Expr operator()(const Expr::Binary& b) const {
    return simplify_binary(b.op, simplify(*b.left), simplify(*b.right));
  }

  // Calls are never evaluated: sin(0) stays a call.
  Expr operator()(const Expr::Call& c) const {
    std::vector<Expr> args;
    args.reserve(c.args.size());
    for (const Expr& arg : c.args) args.push_back(simplify(arg));
    return call(c.name, std::move(args));
  }
};

}  // namespace

Expr simplify(const Expr& expr) {
  return std::visit(Simplifier{}, expr.node);
}

}  // namespace norva::core
