/*
 * Expands a two-variable formula about (x0, y0) up to third order. Derivatives come from jet
 * evaluation of f along the two axes and the diagonals (1, 1) and (1, −1) through the centre, and
 * the mixed partials are solved from the diagonal results. Second-order derivatives are always
 * computed, so the gradient, Hessian, determinant and classification are filled for every degree.
 * The derivatives then become coefficient rows and the text forms of the expansion. They also give
 * an approximation at a test point, which is compared with f evaluated there through a compiled
 * program.
 */
#include "core/calculus/multivariable_taylor.h"

#include <cmath>

#include <fmt/format.h>

#include "core/calculus/exact_derivatives.h"
#include "core/calculus/variable_name.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"
#include "core/support/fraction.h"
#include "core/support/number_format.h"
#include "core/support/term_text.h"

namespace norva::core {

namespace {

// f(a, b): var_x bound first, then var_y, so the second wins when both name one variable.
class TwoVariableFunction {
 public:
  // Compiled with the slot order {var_x, var_y}, matching the argument order of operator().
  TwoVariableFunction(const Expr& root, const std::string& var_x, const std::string& var_y)
      : program_(compile(root, std::vector<std::string>{var_x, var_y})) {}

  Result<double> operator()(double a, double b) const { return program_.evaluate({a, b}); }

 private:
  CompiledExpression program_;
};

// A centre within 1e-12 of zero gives the bare name. c = 1.5 gives the "(v - …)" form and c = −2
// the "(v + …)" form, with the magnitude at two decimals.
std::string delta_text(const std::string& v, double c) {
  if (std::fabs(c) < 1e-12) return v;
  if (c > 0) return fmt::format("({} - {})", v, format_fixed(c, 2));
  return fmt::format("({} + {})", v, format_fixed(std::fabs(c), 2));
}

std::string fraction_or_fixed(double v) {
  // Gives an exact fraction when format_fraction finds one under the bound 10000, else four
  // decimals.
  return format_fraction(v, 10000).value_or(format_fixed(v, 4));
}

std::string fixed4(double v) {
  return format_fixed(v, 4);
}

// k = 0 gives 1 even for base 0, so the constant row adds f0 at any test point.
double integer_power(double base, unsigned k) {
  double p = 1.0;
  for (unsigned i = 0; i < k; ++i) p *= base;
  return p;
}

// The third-order fields stay 0 unless partial_derivatives is asked for third order.
struct Derivatives {
  double f0 = 0, fx = 0, fy = 0, fxx = 0, fyy = 0, fxy = 0;
  double fxxx = 0, fyyy = 0, fxxy = 0, fxyy = 0;
};

// The partial derivatives at the centre from jets of f along four lines through it: the
// axes give the pure derivatives, the diagonals (1, 1) and (1, -1) the mixed ones.
class CentreJets {
 public:
  CentreJets(const Expr& root, const std::string& var_x, const std::string& var_y, double x0,
             double y0, unsigned degree)
      : root_(root), var_x_(var_x), var_y_(var_y), x0_(x0), y0_(y0), degree_(degree) {}

  // The derivatives of f(x0 + t dx, y0 + t dy) in t up to the degree, all finite.
  Result<std::array<double, 4>> along(double dx, double dy) const {
    // var_y is bound last, so it wins when both name one variable.
    const JetBinding bindings[] = {{var_x_, Jet::variable(x0_, degree_, dx)},
                                   {var_y_, Jet::variable(y0_, degree_, dy)}};
    Result<Jet> jet = evaluate_jet(root_, bindings, degree_);
    if (!jet) return std::move(jet).error();
    // The jet must carry a finite derivative at every order up to the degree. Otherwise the error
    // names the first missing order and the centre.
    const int known = highest_finite_order(*jet);
    if (known < static_cast<int>(degree_)) {
      return missing_derivative_error(
          static_cast<unsigned>(known + 1),
          fmt::format("({}, {}) = ({}, {})", var_x_, var_y_, format_plain(x0_), format_plain(y0_)));
    }
    std::array<double, 4> d{};
    // degree_ is 2 or 3 when set by calculate_multivariable_taylor, so k stays inside the four
    // slots. Unused slots stay 0.
    for (unsigned k = 0; k <= degree_; ++k) d[k] = jet->derivative(k);
    return d;
  }

 private:
  // These are references: the expression and the two names must outlive this object, as the locals
  // of calculate_multivariable_taylor do.
  const Expr& root_;
  const std::string& var_x_;
  const std::string& var_y_;
  double x0_;
  double y0_;
  unsigned degree_;
};

Result<Derivatives> partial_derivatives(const CentreJets& jets, bool third_order) {
  // Four jet evaluations run in this order, and the first failure is returned.
  Result<std::array<double, 4>> x = jets.along(1, 0);
  if (!x) return std::move(x).error();
  Result<std::array<double, 4>> y = jets.along(0, 1);
  if (!y) return std::move(y).error();
  Result<std::array<double, 4>> plus = jets.along(1, 1);
  if (!plus) return std::move(plus).error();
  Result<std::array<double, 4>> minus = jets.along(1, -1);
  if (!minus) return std::move(minus).error();

  Derivatives d;
  d.f0 = (*x)[0];
  d.fx = (*x)[1];
  d.fy = (*y)[1];
  d.fxx = (*x)[2];
  // Example f = x·y: along (1, 1) the second derivative is 2 and along (1, −1) it is −2, so f_xy =
  // (2 − (−2))/4 = 1.
  d.fyy = (*y)[2];
  // Along (1, ±1) the second derivative is f_xx ± 2 f_xy + f_yy.
  d.fxy = ((*plus)[2] - (*minus)[2]) / 4;
  if (!third_order) return d;
  // Along (1, ±1) the third is f_xxx ± 3 f_xxy + 3 f_xyy ± f_yyy.
  d.fxxx = (*x)[3];
  d.fyyy = (*y)[3];
  // Adding the two diagonal thirds cancels the ± terms: plus + minus = 2 f_xxx + 6 f_xyy.
  // Subtracting gives 6 f_xxy + 2 f_yyy, which is solved on the next line.
  d.fxyy = ((*plus)[3] + (*minus)[3] - 2 * d.fxxx) / 6;
  d.fxxy = ((*plus)[3] - (*minus)[3] - 2 * d.fyyy) / 6;
  return d;
}

// The gradient test comes first. fx = 0.0006 and fy = 0.0008 give a norm of exactly 0.001, which
// is not above the limit, so the point is judged critical and the Hessian decides.
std::string classify(double fx, double fy, double fxx, double det) {
  const double g = std::sqrt(fy * fy + fx * fx);
  if (g > 0.001) {
    return fmt::format("Kritik Nokta Değil (||∇f|| = {} ≠ 0, Teğet düzlem eğimli)", fixed4(g));
  }
  if (det > 1e-5 && fxx > 0) {
    return "Yerel Minimum (∇f = 0, det(H) > 0, f_xx > 0 — Pozitif Tanımlı)";
  }
  if (det > 1e-5 && fxx < 0) {
    return "Yerel Maksimum (∇f = 0, det(H) > 0, f_xx < 0 — Negatif Tanımlı)";
  }
  if (det < -1e-5) return "Semer / Eyer Noktası (Saddle Point: ∇f = 0, det(H) < 0)";
  return "Kararsız / Dejenere Nokta (det(H) ≈ 0)";
}

}  // namespace

Result<MultivariableTaylorResponse> calculate_multivariable_taylor(
    const MultivariableTaylorRequest& request) {
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  const std::string var_x = variable_or_default(request.var_x, "x");
  const std::string var_y = variable_or_default(request.var_y, "y");
  const double x0 = request.center_x;
  const double y0 = request.center_y;
  const unsigned degree = request.degree;

  const TwoVariableFunction f(parsed->root, var_x, var_y);
  // Jets go to order 3 only for degree 3 or more, and to order 2 otherwise, even for degree 0 or
  // 1.
  const CentreJets jets(parsed->root, var_x, var_y, x0, y0, degree >= 3 ? 3 : 2);
  Result<Derivatives> derivatives = partial_derivatives(jets, degree >= 3);
  if (!derivatives) return std::move(derivatives).error();
  const Derivatives& d = *derivatives;

  MultivariableTaylorResponse response;
  response.value_at_center = d.f0;
  response.gradient = {d.fx, d.fy};
  response.hessian = {{{d.fxx, d.fxy}, {d.fxy, d.fyy}}};
  // det = f_xx·f_yy − f_xy².
  response.hessian_det = d.fyy * d.fxx - d.fxy * d.fxy;
  response.extrema_classification = classify(d.fx, d.fy, d.fxx, response.hessian_det);

  auto& rows = response.partial_derivatives;
  // Each row holds the symbol, the orders, the derivative and its Taylor coefficient, which is the
  // derivative over order_x!·order_y!. So f_xxy is divided by 2!·1! = 2 and f_xxx by 3! = 6.
  // Degrees 0 and 1 keep only these first three rows.
  rows.push_back({"f(x₀,y₀)", 0, 0, d.f0, d.f0, ""});
  rows.push_back({"f_x", 1, 0, d.fx, d.fx, ""});
  rows.push_back({"f_y", 0, 1, d.fy, d.fy, ""});
  if (degree >= 2) {
    rows.push_back({"f_xx", 2, 0, d.fxx, d.fxx / 2, ""});
    rows.push_back({"f_xy", 1, 1, d.fxy, d.fxy, ""});
    rows.push_back({"f_yy", 0, 2, d.fyy, d.fyy / 2, ""});
  }
  if (degree >= 3) {
    rows.push_back({"f_xxx", 3, 0, d.fxxx, d.fxxx / 6, ""});
    rows.push_back({"f_xxy", 2, 1, d.fxxy, d.fxxy / 2, ""});
    rows.push_back({"f_xyy", 1, 2, d.fxyy, d.fxyy / 2, ""});
    rows.push_back({"f_yyy", 0, 3, d.fyyy, d.fyyy / 6, ""});
  }
  for (PartialDerivativeEntry& row : rows) row.fraction = fraction_or_fixed(row.coefficient);

  const std::string dx = delta_text(var_x, x0);
  const std::string dy = delta_text(var_y, y0);
  // Terms at or below 1e-7 in magnitude are left out of the texts. Cubic terms use 1e-6 instead.
  const auto significant = [](double c) { return std::fabs(c) > 1e-7; };

  // The constant term is always kept, even when it is zero, so neither list starts empty.
  std::vector<std::string> linear{fixed4(d.f0)};
  std::vector<std::string> fraction{fraction_or_fixed(d.f0)};
  if (significant(d.fx)) {
    linear.push_back(fmt::format("{}·{}", fixed4(d.fx), dx));
    fraction.push_back(fmt::format("({})·{}", fraction_or_fixed(d.fx), dx));
  }
  if (significant(d.fy)) {
    linear.push_back(fmt::format("{}·{}", fixed4(d.fy), dy));
    fraction.push_back(fmt::format("({})·{}", fraction_or_fixed(d.fy), dy));
  }
  // The quadratic terms are built for every degree, since second derivatives always exist, so
  // quadratic_form is filled even for degree 1. Only degree 2 and above add them to the expansion
  // and the fraction text.
  std::vector<std::string> quadratic;
  const struct {
    double c;
    std::string power;
  } quadratic_terms[] = {{d.fxx / 2, dx + "^2"}, {d.fxy, dx + "·" + dy}, {d.fyy / 2, dy + "^2"}};
  for (const auto& [c, power] : quadratic_terms) {
    if (!significant(c)) continue;
    quadratic.push_back(fmt::format("{}·{}", fixed4(c), power));
    if (degree >= 2) fraction.push_back(fmt::format("({})·{}", fraction_or_fixed(c), power));
  }
  std::vector<std::string> cubic;
  const struct {
    double c;
    std::string power;
  } cubic_terms[] = {{d.fxxx / 6, dx + "^3"},
                     {d.fxxy / 2, dx + "^2·" + dy},
                     {d.fxyy / 2, dx + "·" + dy + "^2"},
                     {d.fyyy / 6, dy + "^3"}};
  if (degree >= 3) {
    for (const auto& [c, power] : cubic_terms) {
      if (std::fabs(c) > 1e-6) cubic.push_back(fmt::format("{}·{}", fixed4(c), power));
    }
  }

  response.linear_tangent_plane = fmt::format("L({}, {}) = {}", var_x, var_y, join_terms(linear));
  response.quadratic_form =
      quadratic.empty() ? "Q(Δx, Δy) = 0"
                        : fmt::format("Q(Δ{}, Δ{}) = {}", var_x, var_y, join_terms(quadratic));
  std::vector<std::string> expansion = linear;
  if (degree >= 2) expansion.insert(expansion.end(), quadratic.begin(), quadratic.end());
  expansion.insert(expansion.end(), cubic.begin(), cubic.end());
  response.expansion_plain = join_terms(expansion);
  response.expansion_fraction = join_terms(fraction);

  // The test point defaults to the centre moved by 0.2 on each axis.
  const double tx = request.test_x.value_or(x0 + 0.2);
  const double ty = request.test_y.value_or(y0 + 0.2);
  double approx = 0.0;
  // Sums each row's coefficient times (tx − x0)^order_x·(ty − y0)^order_y, so the approximation
  // has the requested degree. Example: f = x·y at (0, 0), degree 2, test (0.2, 0.2). Only f_xy = 1
  // is non-zero, giving 0.04, and the error is 0.
  for (const PartialDerivativeEntry& row : rows) {
    approx += (integer_power(tx - x0, row.order_x) * row.coefficient) *
              integer_power(ty - y0, row.order_y);
  }
  response.test_approx = approx;
  // A failing exact evaluation is not an error: test_exact and test_error stay empty and the
  // approximation is still returned.
  if (Result<double> exact = f(tx, ty)) {
    response.test_exact = *exact;
    response.test_error = std::fabs(*exact - approx);
  }
  return response;
}

}  // namespace norva::core
