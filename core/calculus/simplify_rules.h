// The simplification rules of one operator node, shared by the pass over formula trees and
// the one over the derivative graph: each says what the node becomes, and the caller builds
// it in its own representation.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/parser/expr.h"

namespace norva::core {

// What simplify takes for 0, 1 and -1.
inline constexpr double kSimplifyTolerance = 1e-14;

struct Folded {
  enum class Kind : std::uint8_t { Kept, Number, Left, Right, NegatedLeft, NegatedRight };
  Kind kind = Kind::Kept;
  double value = 0.0;  // for Kind::Number
};

// The first rule of the operator that applies to simplified operands whose number values
// are a and b (nullptr when not a number); `operands_equal()` tells whether they are the
// same tree and is asked only when a rule needs it.
template <class OperandsEqual>
Folded fold_rule(BinaryOperator op, const double* a, const double* b,
                 OperandsEqual&& operands_equal) {
  using Kind = Folded::Kind;
  const auto near = [](const double* v, double target) {
    return v != nullptr && std::fabs(*v - target) < kSimplifyTolerance;
  };
  const bool both_numbers = a != nullptr && b != nullptr;
  switch (op) {
    case BinaryOperator::Add:
      if (both_numbers) return {Kind::Number, *a + *b};
      if (near(a, 0)) return {Kind::Right};
      if (near(b, 0)) return {Kind::Left};
      break;
    case BinaryOperator::Sub:
      if (both_numbers) return {Kind::Number, *a - *b};
      if (near(b, 0)) return {Kind::Left};
      if (near(a, 0)) return {Kind::NegatedRight};
      if (operands_equal()) return {Kind::Number, 0.0};
      break;
    case BinaryOperator::Mul:
      if (both_numbers) return {Kind::Number, *a * *b};
      if (near(a, 0) || near(b, 0)) return {Kind::Number, 0.0};
      if (near(a, 1)) return {Kind::Right};
      if (near(b, 1)) return {Kind::Left};
      if (near(a, -1)) return {Kind::NegatedRight};
      if (near(b, -1)) return {Kind::NegatedLeft};
      break;
    case BinaryOperator::Div:
      // A division by a zero number is kept as it is.
      if (both_numbers && std::fabs(*b) > kSimplifyTolerance) return {Kind::Number, *a / *b};
      if (near(a, 0)) return {Kind::Number, 0.0};
      if (near(b, 1)) return {Kind::Left};
      break;
    case BinaryOperator::Pow:
      if (b == nullptr) break;
      if (near(b, 0)) return {Kind::Number, 1.0};
      if (near(b, 1)) return {Kind::Left};
      if (a != nullptr) return {Kind::Number, std::pow(*a, *b)};
      break;
    case BinaryOperator::Mod:
      break;
  }
  return {};
}

}  // namespace norva::core
