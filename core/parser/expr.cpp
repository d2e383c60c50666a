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

}  // namespace norva::core
