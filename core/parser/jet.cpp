#include "core/parser/jet.h"

#include <algorithm>
#include <cmath>

#include "core/support/number_format.h"

namespace norva::core {

Jet Jet::constant(double value, unsigned degree) {
  Jet jet;
  jet.degree = std::min(degree, kMaxJetDegree);
  jet.c[0] = value;
  return jet;
}

Jet Jet::variable(double value, unsigned degree, double slope) {
  Jet jet = constant(value, degree);
  if (jet.degree > 0) jet.c[1] = slope;
  return jet;
}

bool Jet::is_constant() const {
  for (unsigned k = 1; k <= degree; ++k) {
    if (c[k] != 0.0) return false;
  }
  return true;
}

double Jet::derivative(unsigned k) const {
  double factorial = 1.0;
  for (unsigned i = 2; i <= k; ++i) factorial *= i;
  return c[k] * factorial;
}

namespace {

// A jet of the given value and degree, for intermediate series.
Jet with_value(double value, unsigned degree) {
  return Jet::constant(value, degree);
}

// Sets every coefficient above the value to zero: the function is locally constant.
void flat(Jet& w) {
  std::fill(w.c.begin() + 1, w.c.end(), 0.0);
}

// Only the value is known: the function has no first derivative here.
void value_only(Jet& w) {
  flat(w);
  w.degree = 0;
}

// w_k = sum_{j=0..k} a_j b_{k-j} for k >= 1.
void product(const Jet& a, const Jet& b, Jet& w) {
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = 0.0;
    for (unsigned j = 0; j <= k; ++j) sum += a.c[j] * b.c[k - j];
    w.c[k] = sum;
  }
}

// a / b, from a = w b: w_k = (a_k - sum_{j=1..k} b_j w_{k-j}) / b_0.
void quotient(const Jet& a, const Jet& b, Jet& w) {
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = a.c[k];
    for (unsigned j = 1; j <= k; ++j) sum -= b.c[j] * w.c[k - j];
    w.c[k] = sum / b.c[0];
  }
}

Jet times(const Jet& a, const Jet& b) {
  Jet w = with_value(a.c[0] * b.c[0], std::min(a.degree, b.degree));
  product(a, b, w);
  return w;
}

// w' = g(u) u', so w_k = (1/k) sum_{j=1..k} j u_j g_{k-j}; g needs degree w.degree - 1.
void integrate(const Jet& u, const Jet& g, Jet& w) {
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = 0.0;
    for (unsigned j = 1; j <= k; ++j) sum += j * u.c[j] * g.c[k - j];
    w.c[k] = sum / k;
  }
}

// w = u^p for a constant p and u_0 != 0, from u w' = p w u':
// w_k = (1/(k u_0)) sum_{j=1..k} ((p + 1) j - k) u_j w_{k-j}.
void power_recurrence(const Jet& u, double p, Jet& w) {
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = 0.0;
    for (unsigned j = 1; j <= k; ++j) sum += ((p + 1) * j - k) * u.c[j] * w.c[k - j];
    w.c[k] = sum / (k * u.c[0]);
  }
}

// u^p for a constant exponent, w.c[0] already set.
void power_constant(const Jet& u, double p, Jet& w) {
  if (u.is_constant() || p == 0.0) return flat(w);
  const bool whole = p == std::floor(p);
  if (u.c[0] != 0.0) {
    if (!whole && u.c[0] < 0.0) return value_only(w);  // no real power left of zero
    return power_recurrence(u, p, w);
  }
  // u starts at zero: only whole non-negative powers are smooth there. u^p has no term
  // below t^p, so a power above the degree leaves every known coefficient zero.
  if (!whole || p < 0.0) return value_only(w);
  if (p > w.degree) return flat(w);
  Jet power = u;
  for (int i = 1; i < static_cast<int>(p); ++i) power = times(power, u);
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = power.c[k];
}

// The sine and cosine of u together: s' = c u', c' = -s u'.
void sine_cosine(const Jet& u, Jet& s, Jet& c, double sign) {
  for (unsigned k = 1; k <= s.degree; ++k) {
    double ds = 0.0;
    double dc = 0.0;
    for (unsigned j = 1; j <= k; ++j) {
      ds += j * u.c[j] * c.c[k - j];
      dc += j * u.c[j] * s.c[k - j];
    }
    s.c[k] = ds / k;
    c.c[k] = sign * dc / k;
  }
}

// w' = (1 + sign w^2) u' scaled by `scale`: tan (1, 1), cot (1, -1), tanh (-1, 1).
void tangent_like(const Jet& u, Jet& w, double sign, double scale) {
  Jet q = with_value(1.0 + sign * w.c[0] * w.c[0], w.degree);  // 1 + sign w^2
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = 0.0;
    for (unsigned j = 1; j <= k; ++j) sum += j * u.c[j] * q.c[k - j];
    w.c[k] = scale * sum / k;
    double square = 0.0;
    for (unsigned i = 0; i <= k; ++i) square += w.c[i] * w.c[k - i];
    q.c[k] = sign * square;
  }
}

// The natural logarithm's coefficients above the value: u w' = u'.
void logarithm(const Jet& u, Jet& w) {
  if (u.is_constant()) return flat(w);
  for (unsigned k = 1; k <= w.degree; ++k) {
    double sum = k * u.c[k];
    for (unsigned j = 1; j < k; ++j) sum -= (k - j) * u.c[j] * w.c[k - j];
    w.c[k] = sum / (k * u.c[0]);
  }
}

Jet logarithm_of(const Jet& u) {
  Jet w = with_value(std::log(u.c[0]), u.degree);
  logarithm(u, w);
  return w;
}

void scale_above_value(Jet& w, double factor) {
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] /= factor;
}

// (sign_u u^2 + constant)^p, the inner factor of the inverse trigonometric and hyperbolic
// derivatives; value-only where the base is zero (an infinite slope).
Jet power_of_square(const Jet& u, double sign_u, double constant, double p) {
  Jet base = times(u, u);
  for (unsigned k = 0; k <= base.degree; ++k) base.c[k] *= sign_u;
  base.c[0] += constant;
  Jet g = with_value(std::pow(base.c[0], p), base.degree);
  power_constant(base, p, g);
  return g;
}

// w = integral of scale * (sign_u u^2 + constant)^p du.
void inverse_function(const Jet& u, Jet& w, double sign_u, double constant, double p,
                      double scale) {
  if (u.is_constant()) return flat(w);
  Jet g = power_of_square(u, sign_u, constant, p);
  if (g.degree + 1 < w.degree) w.degree = g.degree + 1;
  if (!(std::isfinite(g.c[0]))) return value_only(w);
  for (unsigned k = 0; k <= g.degree; ++k) g.c[k] *= scale;
  integrate(u, g, w);
}

// Index of the first known non-zero coefficient, or none.
int leading_index(const Jet& u) {
  for (unsigned k = 0; k <= u.degree; ++k) {
    if (u.c[k] != 0.0) return static_cast<int>(k);
  }
  return -1;
}

// A step function of u, flat except at a jump, where only the value is known.
void step(const Jet& u, Jet& w, bool at_jump) {
  if (at_jump && !u.is_constant()) return value_only(w);
  flat(w);
}

void derivative_series(const Jet& u, Jet& d) {
  d.degree = u.degree == 0 ? 0 : u.degree - 1;
  for (unsigned k = 0; k + 1 <= u.degree; ++k) d.c[k] = (k + 1) * u.c[k + 1];
}

}  // namespace

void jet_binary(BinaryOperator op, const Jet& a, const Jet& b, Jet& w) {
  switch (op) {
    case BinaryOperator::Add:
      for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = a.c[k] + b.c[k];
      return;
    case BinaryOperator::Sub:
      for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = a.c[k] - b.c[k];
      return;
    case BinaryOperator::Mul:
      return product(a, b, w);
    case BinaryOperator::Div:
      return quotient(a, b, w);
    case BinaryOperator::Pow:
      return jet_rules::pow(a, b, w);
    case BinaryOperator::Mod:
      return jet_rules::mod(a, b, w);
  }
}

namespace jet_rules {

void sin(const Jet& u, Jet& w) {
  Jet c = with_value(std::cos(u.c[0]), w.degree);
  sine_cosine(u, w, c, -1.0);
}

void cos(const Jet& u, Jet& w) {
  Jet s = with_value(std::sin(u.c[0]), w.degree);
  sine_cosine(u, s, w, -1.0);
}

void tan(const Jet& u, Jet& w) {
  tangent_like(u, w, 1.0, 1.0);
}

void cot(const Jet& u, Jet& w) {
  tangent_like(u, w, 1.0, -1.0);
}

void sec(const Jet& u, Jet& w) {
  Jet s = with_value(std::sin(u.c[0]), w.degree);
  Jet c = with_value(std::cos(u.c[0]), w.degree);
  sine_cosine(u, s, c, -1.0);
  quotient(Jet::constant(1.0, w.degree), c, w);
}

void csc(const Jet& u, Jet& w) {
  Jet s = with_value(std::sin(u.c[0]), w.degree);
  Jet c = with_value(std::cos(u.c[0]), w.degree);
  sine_cosine(u, s, c, -1.0);
  quotient(Jet::constant(1.0, w.degree), s, w);
}

// asin' = (1 - u^2)^(-1/2), acos' its negative; both infinite at |u| = 1.
void asin(const Jet& u, Jet& w) {
  inverse_function(u, w, -1.0, 1.0, -0.5, 1.0);
}
void acos(const Jet& u, Jet& w) {
  inverse_function(u, w, -1.0, 1.0, -0.5, -1.0);
}
void atan(const Jet& u, Jet& w) {
  inverse_function(u, w, 1.0, 1.0, -1.0, 1.0);
}
void acot(const Jet& u, Jet& w) {
  inverse_function(u, w, 1.0, 1.0, -1.0, -1.0);
}

void sinh(const Jet& u, Jet& w) {
  Jet c = with_value(std::cosh(u.c[0]), w.degree);
  sine_cosine(u, w, c, 1.0);
}

void cosh(const Jet& u, Jet& w) {
  Jet s = with_value(std::sinh(u.c[0]), w.degree);
  sine_cosine(u, s, w, 1.0);
}

void tanh(const Jet& u, Jet& w) {
  tangent_like(u, w, -1.0, 1.0);
}

void asinh(const Jet& u, Jet& w) {
  inverse_function(u, w, 1.0, 1.0, -0.5, 1.0);
}
void acosh(const Jet& u, Jet& w) {
  inverse_function(u, w, 1.0, -1.0, -0.5, 1.0);
}
void atanh(const Jet& u, Jet& w) {
  inverse_function(u, w, -1.0, 1.0, -1.0, 1.0);
}

// exp' = exp u'.
void exp(const Jet& u, Jet& w) {
  integrate(u, w, w);
}

void ln(const Jet& u, Jet& w) {
  logarithm(u, w);
}

void log10(const Jet& u, Jet& w) {
  Jet natural = logarithm_of(u);
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = natural.c[k];
  scale_above_value(w, std::log(10.0));
}

void log2(const Jet& u, Jet& w) {
  Jet natural = logarithm_of(u);
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = natural.c[k];
  scale_above_value(w, std::log(2.0));
}

void sqrt(const Jet& u, Jet& w) {
  power_constant(u, 0.5, w);
}

void cbrt(const Jet& u, Jet& w) {
  if (u.is_constant()) return flat(w);
  if (u.c[0] == 0.0) return value_only(w);
  power_recurrence(u, 1.0 / 3.0, w);
}

// |u| is u or -u wherever u keeps its sign. Where u starts at zero the first non-zero
// term decides: an even power keeps its sign on both sides, an odd one makes a kink, below
// which the coefficients are still known.
void abs(const Jet& u, Jet& w) {
  const int lead = leading_index(u);
  if (lead < 0) return flat(w);
  if (lead % 2 == 1) {
    w.degree = std::min<unsigned>(w.degree, static_cast<unsigned>(lead) - 1);
    flat(w);
    return;
  }
  const double sign = u.c[lead] < 0.0 ? -1.0 : 1.0;
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = sign * u.c[k];
}

void floor(const Jet& u, Jet& w) {
  step(u, w, u.c[0] == std::floor(u.c[0]));
}
void ceil(const Jet& u, Jet& w) {
  step(u, w, u.c[0] == std::ceil(u.c[0]));
}
void round(const Jet& u, Jet& w) {
  step(u, w, u.c[0] - std::floor(u.c[0]) == 0.5);
}
void sign(const Jet& u, Jet& w) {
  step(u, w, u.c[0] == 0.0);
}

// atan2(a, b)' = (b a' - a b') / (a^2 + b^2), undefined at the origin.
void atan2(const Jet& a, const Jet& b, Jet& w) {
  if (a.is_constant() && b.is_constant()) return flat(w);
  Jet da;
  Jet db;
  derivative_series(a, da);
  derivative_series(b, db);
  Jet numerator = times(b, da);
  const Jet second = times(a, db);
  for (unsigned k = 0; k <= numerator.degree; ++k) numerator.c[k] -= second.c[k];
  Jet denominator = times(a, a);
  const Jet b_squared = times(b, b);
  for (unsigned k = 0; k <= denominator.degree; ++k) denominator.c[k] += b_squared.c[k];
  if (denominator.c[0] == 0.0) return value_only(w);
  Jet slope = with_value(numerator.c[0] / denominator.c[0], numerator.degree);
  quotient(numerator, denominator, slope);
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = slope.c[k - 1] / k;
}

// log(a, b) = ln a / ln b.
void log_base(const Jet& a, const Jet& b, Jet& w) {
  quotient(logarithm_of(a), logarithm_of(b), w);
}

void pow(const Jet& a, const Jet& b, Jet& w) {
  if (b.is_constant()) return power_constant(a, b.c[0], w);
  // a^b = exp(b ln a), real and smooth only for a positive base.
  if (!(a.c[0] > 0.0)) return value_only(w);
  const Jet exponent = times(b, logarithm_of(a));
  integrate(exponent, w, w);
}

// fmod(a, b) = a - q b with q = trunc(a / b) constant between the jumps, which lie where
// the remainder is zero (except at a = 0, where it passes through smoothly).
void mod(const Jet& a, const Jet& b, Jet& w) {
  if (a.is_constant() && b.is_constant()) return flat(w);
  if (w.c[0] == 0.0 && a.c[0] != 0.0) return value_only(w);
  const double q = round_half_away((a.c[0] - w.c[0]) / b.c[0]);
  for (unsigned k = 1; k <= w.degree; ++k) w.c[k] = a.c[k] - q * b.c[k];
}

}  // namespace jet_rules

}  // namespace norva::core
