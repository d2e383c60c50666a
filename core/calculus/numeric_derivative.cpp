/*
 * Fixed-step finite differences for the m-th derivative of a one-variable formula. sample
 * evaluates a stencil in its listed order and stops at the first failure, and numeric_derivative
 * picks the stencil by m.
 */
#include "core/calculus/numeric_derivative.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/parser/evaluator.h"

namespace norva::core {

namespace {

// Evaluates f at each point in order, stopping at the first failure.
template <std::size_t N>
Result<std::array<double, N>> sample(const ParsedExpression& f, std::string_view variable,
                                     const std::array<double, N>& points) {
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    Result<double> value = evaluate_at(f, variable, points[i]);
    if (!value) return std::move(value).error();
    values[i] = *value;
  }
  return values;
}

}  // namespace

Result<double> numeric_derivative(const ParsedExpression& f, std::string_view variable, double b,
                                  unsigned m) {
  if (m == 0) return evaluate_at(f, variable, b);
  if (m == 1) {
    const double h = 1e-5;
    auto v = sample<4>(f, variable, {b + 2 * h, b + h, b - h, b - 2 * h});
    if (!v) return std::move(v).error();
    const auto& [f2p, f1p, f1m, f2m] = *v;
    return (8 * f1p - f2p - 8 * f1m + f2m) / (12 * h);
  }
  if (m == 2) {
    const double h = 1e-4;
    auto v = sample<5>(f, variable, {b + 2 * h, b + h, b, b - h, b - 2 * h});
    if (!v) return std::move(v).error();
    const auto& [f2p, f1p, f0, f1m, f2m] = *v;
    return (16 * f1m + (-30 * f0 + (16 * f1p - f2p)) - f2m) / (12 * h * h);
  }
  // For m = 3 the power is about 7e-4 and clamps up to 0.01. For m = 20 it is about 0.19 and
  // clamps down to 0.08.
  const double h = std::clamp(std::pow(2.22e-16, 1.0 / (m + 2)), 0.01, 0.08);
  double binomial = 1;  // C(m, j), built up as a float
  double sum = 0;
  for (unsigned j = 0; j <= m; ++j) {
    // C(m, j) = C(m, j−1)·(m−j+1)/j, so for m = 3 the factors run 1, 3, 3, 1.
    if (j > 0) binomial = binomial * (m - j + 1) / j;
    // Samples are centred on b. For m = 3 and h = 0.01 they are b − 0.015, b − 0.005, b + 0.005
    // and b + 0.015, with none at b itself.
    const double x = b + (j - m / 2.0) * h;
    Result<double> value = evaluate_at(f, variable, x);
    if (!value) return std::move(value).error();
    const double sign = (m - j) % 2 == 0 ? 1.0 : -1.0;
    sum += sign * binomial * *value;
  }
  return sum / std::pow(h, m);
}

}  // namespace norva::core
