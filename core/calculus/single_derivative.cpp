/*
 * Estimates the derivatives of orders 1 to 4 at x0 by finite differences and fills one table row
 * per order. Each row then gets its exact value and error from a Taylor jet and its symbolic text.
 * The tangent and normal lines through (x0, f(x0)) are added last. A Sampler evaluates f at x0 +
 * k·h, and first_order and higher_order pick a stencil from the method and accuracy, turning the
 * samples into an Estimate with its hint. Every order is computed whatever order was asked; the
 * requested order only chooses which row fills the top-level fields.
 */
#include "core/calculus/single_derivative.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/calculus/exact_derivatives.h"
#include "core/calculus/line_text.h"
#include "core/calculus/symbolic.h"
#include "core/calculus/variable_name.h"
#include "core/parser/evaluator.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// Display texts stored as each row's formula_hint.
constexpr const char* kFivePointHint =
    "5-Noktalı Merkezi Fark O(h⁴): [-f(x+2h)+8f(x+h)-8f(x-h)+f(x-2h)]/(12h)";
constexpr const char* kSevenPointHint = "7-Noktalı Merkezi Fark O(h⁶)";
constexpr const char* kTwoPointHint = "f'(x₀) ≈ [f(x₀+h) - f(x₀-h)] / (2h)";
constexpr const char* kSecondOrderHint =
    "f''(x₀) ≈ [-f(x+2h)+16f(x+h)-30f(x)+16f(x-h)-f(x-2h)] / (12h²)";
constexpr const char* kThirdOrderHint =
    "f'''(x₀) ≈ [f(x₀+2h) - 2f(x₀+h) + 2f(x₀-h) - f(x₀-2h)] / (2h³)";
constexpr const char* kFourthOrderHint =
    "f⁽⁴⁾(x₀) ≈ [f(x₀+2h) - 4f(x₀+h) + 6f(x₀) - 4f(x₀-h) + f(x₀-2h)] / h⁴";

// f at the points x + k·h for the listed multiples k, evaluated in that order.
class Sampler {
 public:
  // Holds a reference to f and a view of the variable name, so both must outlive the sampler;
  // calculate_single_derivative keeps them as locals for the whole call.
  Sampler(const ParsedExpression& f, std::string_view variable, double x)
      : f_(f), variable_(variable), x_(x) {}

  template <std::size_t N>
  Result<std::array<double, N>> at(double h, const std::array<double, N>& multiples) const {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
      // The first failed evaluation is returned at once, so later points of the list are never
      // evaluated.
      Result<double> value = evaluate_at(f_, variable_, x_ + multiples[i] * h);
      if (!value) return std::move(value).error();
      values[i] = *value;
    }
    return values;
  }

 private:
  const ParsedExpression& f_;
  std::string_view variable_;
  double x_;
};

enum class Difference { Central, Forward, Backward };

// Any other keyword takes central differences.
constexpr std::array<Keyword<Difference>, 3> kDifferences{{
    {"central", Difference::Central},
    {"forward", Difference::Forward},
    {"backward", Difference::Backward},
}};

struct Estimate {
  double value;
  const char* hint;
};

// Forward and backward use one extra sample beside f0. Central uses 2, 6 or 4 samples for accuracy
// 2, 6 or any other value. The hint depends on accuracy alone, whatever the method.
Result<Estimate> first_order(const Sampler& s, double h, double f0, Difference method,
                             std::uint32_t accuracy) {
  const char* hint = accuracy == 4   ? kFivePointHint
                     : accuracy == 6 ? kSevenPointHint
                                     : kTwoPointHint;
  if (method == Difference::Forward) {
    auto v = s.at<1>(h, {1});
    if (!v) return std::move(v).error();
    return Estimate{((*v)[0] - f0) / h, hint};
  }
  if (method == Difference::Backward) {
    auto v = s.at<1>(h, {-1});
    if (!v) return std::move(v).error();
    return Estimate{(f0 - (*v)[0]) / h, hint};
  }
  if (accuracy == 2) {
    auto v = s.at<2>(h, {1, -1});
    if (!v) return std::move(v).error();
    return Estimate{((*v)[0] - (*v)[1]) / (2 * h), hint};
  }
  if (accuracy == 6) {
    auto v = s.at<6>(h, {3, 2, 1, -1, -2, -3});
    if (!v) return std::move(v).error();
    const auto& [p3, p2, p1, m1, m2, m3] = *v;
    return Estimate{(p3 - 9 * p2 + 45 * p1 - 45 * m1 + 9 * m2 - m3) / (60 * h), hint};
  }
  // Five-point stencil, taken for accuracy 4 and for every value other than 2 and 6. With f = x²
  // at x = 1 and h = 0.1, the samples 1.44, 1.21, 0.81 and 0.64 give (-1.44 + 9.68 - 6.48 + 0.64)
  // / 1.2 = 2.
  auto v = s.at<4>(h, {2, 1, -1, -2});
  if (!v) return std::move(v).error();
  const auto& [p2, p1, m1, m2] = *v;
  return Estimate{(-p2 + 8 * p1 - 8 * m1 + m2) / (12 * h), hint};
}

// Orders 2 to 4 are always central and reuse f0. Only order 2 with an accuracy other than 4 or 6
// takes the three-point stencil; every other case shares the samples at ±h and ±2h.
Result<Estimate> higher_order(const Sampler& s, unsigned n, double h, double f0,
                              std::uint32_t accuracy) {
  if (n == 2 && accuracy != 4 && accuracy != 6) {
    auto v = s.at<2>(h, {1, -1});
    if (!v) return std::move(v).error();
    return Estimate{((*v)[0] - 2 * f0 + (*v)[1]) / (h * h), kSecondOrderHint};
  }
  auto v = s.at<4>(h, {2, 1, -1, -2});
  if (!v) return std::move(v).error();
  const auto& [p2, p1, m1, m2] = *v;
  switch (n) {
    case 2:
      return Estimate{(-p2 + 16 * p1 - 30 * f0 + 16 * m1 - m2) / (12 * h * h), kSecondOrderHint};
    case 3:
      return Estimate{(p2 - 2 * p1 + 2 * m1 - m2) / (2 * h * h * h), kThirdOrderHint};
    // Reached for n = 4, the largest order the caller passes.
    default:
      return Estimate{(p2 - 4 * p1 + 6 * f0 - 4 * m1 + m2) / (h * h * h * h), kFourthOrderHint};
  }
}

}  // namespace

Result<SingleDerivativeResponse> calculate_single_derivative(
    const SingleDerivativeRequest& request) {
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();

  const std::string variable = variable_or_default(request.variable, "x");
  const double h = request.step_size.value_or(1e-4);
  const Difference method =
      keyword_or<Difference>(kDifferences, request.method.value_or("central"), Difference::Central);
  const std::uint32_t accuracy = request.accuracy_order.value_or(4);
  // Orders outside 1..4 are clamped: 0 asks for the first derivative and 9 for the fourth.
  const unsigned k = static_cast<unsigned>(std::clamp<std::uint64_t>(request.order, 1, 4));
  const double x0 = request.x0;

  // f(x0) feeds the one-sided and higher-order stencils and the tangent line; if it fails, the
  // request ends before any sampling.
  Result<double> y0 = evaluate_at(*parsed, variable, x0);
  if (!y0) return std::move(y0).error();

  // The step is clamped to [1e-8, 0.1] and then raised for higher orders, because dividing by h^n
  // magnifies rounding in the samples. With h = 1e-5 the steps are 1e-5, 1e-4, 1e-3 and 2e-3; h⁴ =
  // 1e-20 would turn a sample rounding of 1e-16 into 1e4.
  const double h1 = std::min(0.1, std::max(1e-8, h));
  const std::array<double, 4> steps{h1, std::max(h1, 1e-4), std::max(h1, 0.001),
                                    std::max(h1, 0.002)};
  const Sampler sampler(*parsed, variable, x0);

  SingleDerivativeResponse response;
  // All four orders are estimated regardless of k, so a point where any stencil's sample fails
  // also fails a first-order request.
  for (unsigned n = 1; n <= 4; ++n) {
    Result<Estimate> estimate = n == 1 ? first_order(sampler, steps[0], *y0, method, accuracy)
                                       : higher_order(sampler, n, steps[n - 1], *y0, accuracy);
    if (!estimate) return std::move(estimate).error();
    response.orders_table.push_back({n, estimate->value, "", estimate->hint, {}, {}});
  }
  // The exact derivatives show what each estimate's error is; f(x0) succeeded, so the jet
  // evaluates too, and knows the orders where f is smooth enough.
  if (const Result<Jet> jet = taylor_jet(*parsed, variable, x0, 4)) {
    for (DerivativeOrderRow& row : response.orders_table) {
      row.exact = finite_derivative(*jet, row.order);
      // An error is recorded only when the exact value exists and the estimate is finite.
      if (row.exact && std::isfinite(row.value)) row.error = row.value - *row.exact;
    }
  }
  // The symbolic texts cannot fail, so they are built once every sample has succeeded.
  std::vector<std::string> symbolic = derivative_texts(*parsed, variable, 4);
  // derivative_texts returns the texts for orders 0 to 4, so row.order indexes it directly.
  for (DerivativeOrderRow& row : response.orders_table)
    row.symbolic = std::move(symbolic[row.order]);

  const DerivativeOrderRow& chosen = response.orders_table[k - 1];
  response.order = k;
  response.value = chosen.value;
  response.y0 = *y0;
  response.symbolic_derivative = chosen.symbolic;
  response.exact_value = chosen.exact;
  response.error = chosen.error;

  // The tangent always uses the first-order row, whichever order k was asked for.
  const double m = response.orders_table[0].value;
  response.tangent_slope = m;
  response.tangent_intercept = *y0 - m * x0;
  response.tangent_equation = line_equation(m, response.tangent_intercept);
  // A tangent with a slope below 1e-10 in size is taken as horizontal; its normal is the vertical
  // line x = x0, so normal_slope and normal_intercept stay empty.
  if (std::fabs(m) < 1e-10) {
    response.normal_equation = fmt::format("x = {} (Dikey Normal Doğrusu)", format_fixed(x0, 4));
  } else {
    // The normal has slope -1/m through (x0, y0). For m = 2, x0 = 1 and y0 = 3 this gives n = -0.5
    // and c = 3.5.
    const double n = -1.0 / m;
    const double c = *y0 - x0 * n;
    response.normal_slope = n;
    response.normal_intercept = c;
    response.normal_equation = line_equation(n, c);
  }
  response.summary =
      fmt::format("x₀ = {} noktasında f(x₀) = {}, {}. türev = {}. Teğet: {} | Normal: {}",
                  format_fixed(x0, 4), format_fixed(*y0, 4), k, format_fixed(response.value, 6),
                  response.tangent_equation, response.normal_equation);
  return response;
}

}  // namespace norva::core
