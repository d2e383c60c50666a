// The arithmetic of the operator nodes (+ - * / % ^ and negation) with their checks,
// shared by the tree evaluator, the compiled form and its constant folding so that all
// three produce the same bits and the same errors.
#pragma once

#include <cmath>
#include <string>

#include "core/parser/expr.h"
#include "core/support/number_format.h"
#include "core/support/result.h"

namespace norva::core {

// Divisors below this magnitude are treated as zero; a NaN divisor passes.
inline constexpr double kSmallestDivisor = 1e-15;

inline EngineError division_by_zero_error() {
  return make_error(ErrorKind::DivisionByZero, "Sıfıra bölme hatası tespit edildi");
}

inline EngineError remainder_by_zero_error() {
  return make_error(ErrorKind::DivisionByZero, "Mod alma işleminde bölen sıfır olamaz");
}

inline EngineError invalid_power_error(double base, double exponent) {
  return make_error(ErrorKind::Domain, "Geçersiz üs alma işlemi: " + format_plain(base) + "^" +
                                           format_plain(exponent));
}

inline EngineError undefined_variable_error(std::string_view typed_name) {
  return make_error(ErrorKind::InvalidParameter,
                    "Tanımlanmamış değişken: '" + std::string(typed_name) + "'");
}

inline Result<double> apply_binary(BinaryOperator op, double a, double b) {
  switch (op) {
    case BinaryOperator::Add:
      return a + b;
    case BinaryOperator::Sub:
      return a - b;
    case BinaryOperator::Mul:
      return a * b;
    case BinaryOperator::Div:
      if (std::fabs(b) < kSmallestDivisor) return division_by_zero_error();
      return a / b;
    case BinaryOperator::Mod:
      if (std::fabs(b) < kSmallestDivisor) return remainder_by_zero_error();
      return std::fmod(a, b);
    case BinaryOperator::Pow: {
      const double r = std::pow(a, b);
      if (std::isnan(r)) return invalid_power_error(a, b);
      return r;
    }
  }
  return a + b;
}

inline double apply_unary_operator(UnaryOperator op, double x) {
  return op == UnaryOperator::Neg ? -x : x;
}

}  // namespace norva::core
