// Jet: a truncated power series, the Taylor coefficients c[k] = g^(k)(0) / k! of a function
// g(t) of one parameter, known for k = 0 ... degree. Evaluating a formula over jets instead
// of numbers (core/parser/jet_evaluator.h) gives its derivatives exact to rounding, without
// the cancellation of finite differences.
//
// The rules below take the argument jets and an answer jet w whose value c[0] is already
// set (by the same arithmetic as the evaluator, checks included) and whose degree is the
// smallest degree of the arguments. They fill c[1 ... degree] by the standard recurrences
// and lower w.degree where the function is not smooth enough at the point: a kink, a jump
// or an infinite slope leaves only the coefficients below it known.
#pragma once

#include <array>
#include <cstddef>

#include "core/parser/expr.h"

namespace norva::core {

// Taylor degree 20 plus the order of its remainder term, with room to spare.
inline constexpr unsigned kMaxJetDegree = 24;

struct Jet {
  unsigned degree = 0;
  std::array<double, kMaxJetDegree + 1> c{};

  static Jet constant(double value, unsigned degree);
  // value + t: the jet of the variable being differentiated.
  static Jet variable(double value, unsigned degree, double slope = 1.0);

  // True when every known coefficient above the value is zero.
  bool is_constant() const;
  // The k-th derivative, k! c[k].
  double derivative(unsigned k) const;
};

using JetRule = void (*)(const Jet& u, Jet& w);
using JetRule2 = void (*)(const Jet& a, const Jet& b, Jet& w);

// The operator nodes; w.c[0] holds apply_binary(op, a.c[0], b.c[0]).
void jet_binary(BinaryOperator op, const Jet& a, const Jet& b, Jet& w);

// The rules of the function table, one per function (aliases share theirs).
namespace jet_rules {
void sin(const Jet& u, Jet& w);
void cos(const Jet& u, Jet& w);
void tan(const Jet& u, Jet& w);
void cot(const Jet& u, Jet& w);
void sec(const Jet& u, Jet& w);
void csc(const Jet& u, Jet& w);
void asin(const Jet& u, Jet& w);
void acos(const Jet& u, Jet& w);
void atan(const Jet& u, Jet& w);
void acot(const Jet& u, Jet& w);
void sinh(const Jet& u, Jet& w);
void cosh(const Jet& u, Jet& w);
void tanh(const Jet& u, Jet& w);
void asinh(const Jet& u, Jet& w);
void acosh(const Jet& u, Jet& w);
void atanh(const Jet& u, Jet& w);
void exp(const Jet& u, Jet& w);
void ln(const Jet& u, Jet& w);
void log10(const Jet& u, Jet& w);
void log2(const Jet& u, Jet& w);
void sqrt(const Jet& u, Jet& w);
void cbrt(const Jet& u, Jet& w);
void abs(const Jet& u, Jet& w);
void floor(const Jet& u, Jet& w);
void ceil(const Jet& u, Jet& w);
void round(const Jet& u, Jet& w);
void sign(const Jet& u, Jet& w);
void atan2(const Jet& a, const Jet& b, Jet& w);
void log_base(const Jet& a, const Jet& b, Jet& w);
void pow(const Jet& a, const Jet& b, Jet& w);
void mod(const Jet& a, const Jet& b, Jet& w);
}  // namespace jet_rules

}  // namespace norva::core
