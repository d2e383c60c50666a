/*
 * Builds the Taylor polynomial of degree n about a centre a from one exact jet, turning each
 * derivative into a TaylorTerm with coefficient f⁽ᵏ⁾(a)/k! and display texts. add_term_texts
 * collects the nonzero terms into four polynomial texts, and symbolic derivative texts are
 * attached after every term is built. The same terms are then evaluated over a plot range against
 * a compiled f. They are also evaluated at a test point, giving partial sums, errors and a
 * Lagrange bound found by sampling the (n+1)th derivative. Only parse and jet failures fail the
 * request; later failures leave gaps or omit the test evaluation.
 */
#include "core/calculus/taylor_series.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "core/calculus/exact_derivatives.h"
#include "core/calculus/symbolic.h"
#include "core/calculus/variable_name.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/evaluator.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"
#include "core/support/fraction.h"
#include "core/support/number_format.h"
#include "core/support/term_text.h"

namespace norva::core {

namespace {

// Symbolic derivative texts are built only up to this order; higher terms get a placeholder text.
constexpr unsigned kSymbolicOrders = 4;
// The Lagrange bound samples its interval at kLagrangeIntervals + 1 = 26 points.
constexpr int kLagrangeIntervals = 25;

std::string fixed(double x, int digits) {
  return format_fixed(x, digits);
}

// Clears rounding noise from a derivative: below 1e-11 it becomes 0, and within 1e-7 of an integer
// it becomes that integer. So 2.00000003 gives 2, while 2.0001 is kept.
double snap(double raw) {
  if (std::fabs(raw) < 1e-11) return 0.0;
  const double rounded = round_half_away(raw);
  return std::fabs(raw - rounded) < 1e-7 ? rounded : raw;
}

// (x - a)^k as the terms write it.
std::string power_text(const std::string& var, double a, unsigned k) {
  std::string base = var;
  // A centre within 1e-12 of 0 prints the bare variable. Otherwise the sign flips into the
  // bracket: a = 2 gives (x - 2.0000) and a = -1.5 gives (x + 1.5000).
  if (!(std::fabs(a) < 1e-12)) {
    base = fmt::format("({} {} {})", var, a > 0 ? "-" : "+", fixed(std::fabs(a), 4));
  }
  return k == 1 ? base : fmt::format("{}^{}", base, k);
}

// The four polynomial forms collect their terms here.
struct PolynomialTexts {
  std::vector<std::string> plain, fraction, factorial, latex;
};

std::string latex_fraction(std::string_view numerator, std::string_view denominator) {
  return fmt::format("\\frac{{{}}}{{{}}}", numerator, denominator);
}

// Called only for terms whose coefficient is not near zero, so vanishing terms are absent from all
// four forms. Coefficients of 1 and -1 drop their number in the fraction and LaTeX forms.
void add_term_texts(PolynomialTexts& texts, const TaylorTerm& term, const std::string& x) {
  const unsigned k = term.order;
  const double c = term.coefficient;
  const bool is_one = std::fabs(c - 1) < 1e-12;
  const bool is_minus_one = std::fabs(c + 1) < 1e-12;
  const std::string& f = term.coefficient_fraction;
  const std::size_t slash = f.find('/');
  const bool has_slash = slash != std::string::npos;

  texts.plain.push_back(term.term_display);

  if (k == 0) {
    texts.fraction.push_back(f);
  } else if (is_one) {
    texts.fraction.push_back(x);
  } else if (is_minus_one) {
    texts.fraction.push_back(fmt::format("-{}", x));
  } else {
    // A fraction is bracketed before the power: 1/6 at k = 3 with a = 0 gives (1/6)·x^3.
    texts.fraction.push_back(has_slash ? fmt::format("({})·{}", f, x) : fmt::format("{}·{}", f, x));
  }

  // The factorial form shows f⁽ᵏ⁾(a) over k!. The derivative is printed as format_fraction's text
  // for the bound 1000 when it gives one, and with four decimals otherwise.
  const std::string d =
      format_fraction(term.derivative_value, 1000).value_or(fixed(term.derivative_value, 4));
  texts.factorial.push_back(k == 0   ? d
                            : k == 1 ? fmt::format("{}·{}", d, x)
                                     : fmt::format("({}/{}!)·{}", d, k, x));

  const std::string_view numerator = has_slash ? std::string_view(f).substr(0, slash) : "";
  const std::string_view denominator = has_slash ? std::string_view(f).substr(slash + 1) : "";
  if (k == 0) {
    texts.latex.push_back(has_slash ? latex_fraction(numerator, denominator) : f);
  } else if (is_one) {
    texts.latex.push_back(x);
  } else if (is_minus_one) {
    texts.latex.push_back(fmt::format("-{}", x));
  } else if (has_slash && numerator.starts_with('-')) {
    texts.latex.push_back(
        fmt::format("-{} {}", latex_fraction(numerator.substr(1), denominator), x));
  } else if (has_slash) {
    texts.latex.push_back(fmt::format("{} {}", latex_fraction(numerator, denominator), x));
  } else {
    texts.latex.push_back(fmt::format("{} {}", f, x));
  }
}

std::string polynomial(std::span<const std::string> terms) {
  // When every coefficient was near zero, no term was collected and the form reads 0.
  return terms.empty() ? "0" : join_terms(terms);
}

// Σ c_k (x - a)^k in order of k, the powers built by repeated multiplication.
double evaluate_polynomial(const std::vector<TaylorTerm>& terms, double a, double x) {
  double sum = 0.0;
  double power = 1.0;
  // Terms run in order k = 0..n, zero ones included, so power equals (x - a)^k when term k is
  // added.
  for (const TaylorTerm& term : terms) {
    sum += term.coefficient * power;
    power *= x - a;
  }
  return sum;
}

std::optional<double> finite(double v) {
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

double relative_error_pct(double exact, double approx) {
  // An exact value within 1e-12 of zero reports 0 % instead of dividing by it.
  return std::fabs(exact) > 1e-12 ? std::fabs(exact - approx) / std::fabs(exact) * 100 : 0.0;
}

}  // namespace

Result<TaylorResponse> calculate_taylor_series(const TaylorRequest& request) {
  const std::uint32_t n = request.degree;
  // The degree is checked before any parsing; 20 is the highest accepted.
  if (n > kMaxTaylorDegree) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Derece en fazla {} olabilir. Verilen: {}", kMaxTaylorDegree, n));
  }
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  const std::string var = variable_or_default(request.variable, "x");
  const double a = request.center;

  // Every derivative at the centre from one jet, exact to rounding.
  Result<Jet> jet = exact_jet(*parsed, var, a, n);
  if (!jet) return std::move(jet).error();

  TaylorResponse response;
  PolynomialTexts texts;
  double factorial = 1.0;
  // factorial holds k! while term k is built and n! after the loop, which the Lagrange bound
  // reuses.
  for (unsigned k = 0; k <= n; ++k) {
    if (k > 0) factorial *= k;

    TaylorTerm term;
    term.order = k;
    term.derivative_value = snap(jet->derivative(k));
    term.factorial = factorial;
    term.coefficient = term.derivative_value / factorial;
    const double c = term.coefficient;
    // The coefficient text is format_fraction's result for the bound 50000, else the value with
    // six decimals.
    term.coefficient_fraction = format_fraction(c, 50000).value_or(fixed(c, 6));
    const std::string x = k == 0 ? "" : power_text(var, a, k);
    if (k == 0) {
      term.term_display = fixed(c, 6);
    } else if (std::fabs(c - 1) < 1e-12) {
      term.term_display = x;
    } else if (std::fabs(c + 1) < 1e-12) {
      term.term_display = fmt::format("-{}", x);
    } else {
      term.term_display = fmt::format("{}*{}", fixed(c, 6), x);
    }
    // Every term enters response.terms and the plain display, but only nonzero ones enter the four
    // polynomial texts.
    if (std::fabs(c) > 1e-11) add_term_texts(texts, term, x);
    response.terms.push_back(std::move(term));
  }
  // Symbolic texts for the first orders, once every derivative at the centre has succeeded.
  std::vector<std::string> symbolic =
      derivative_texts(*parsed, var, std::min<unsigned>(n, kSymbolicOrders));
  for (TaylorTerm& term : response.terms) {
    term.symbolic_deriv = term.order <= kSymbolicOrders
                              ? std::move(symbolic[term.order])
                              : fmt::format("f^({})({})", term.order, var);
  }
  response.polynomial_plain = polynomial(texts.plain);
  response.polynomial_formatted = fmt::format("P_{}({}) = {}", n, var, response.polynomial_plain);
  response.polynomial_fraction = polynomial(texts.fraction);
  response.polynomial_factorial = polynomial(texts.factorial);
  response.polynomial_latex = polynomial(texts.latex);

  // Plot samples: failures and non-finite values become gaps.
  const double lo = request.range_min.value_or(a - 4);
  const double hi = request.range_max.value_or(a + 4);
  // Without num_points there are 140 intervals; a given count is clamped to 20..1000. There are
  // intervals + 1 points, so both ends of the range are sampled.
  const std::uint64_t intervals =
      request.num_points ? std::clamp<std::uint64_t>(*request.num_points, 20, 1000) : 140;
  const CompiledExpression f = compile(parsed->root, var);
  const double width = (hi - lo) / static_cast<double>(intervals);
  response.plot_points.reserve(intervals + 1);
  for (std::uint64_t i = 0; i <= intervals; ++i) {
    TaylorPlotPoint point;
    // Each x comes from i rather than from adding width repeatedly, so no error builds up along
    // the range. If hi is below lo, width is negative and the points run downward.
    point.x = static_cast<double>(i) * width + lo;
    if (Result<double> value = f.evaluate(point.x)) point.f_x = finite(*value);
    point.p_n = finite(evaluate_polynomial(response.terms, a, point.x));
    // A point gets an error only where both f and the polynomial are finite.
    if (point.f_x && point.p_n) point.error = std::fabs(*point.f_x - *point.p_n);
    response.plot_points.push_back(point);
  }

  // The test point defaults to half a unit right of the centre. If f cannot be evaluated there, no
  // test evaluation is reported.
  const double t = request.test_x.value_or(a + 0.5);
  if (Result<double> exact = evaluate_at(*parsed, var, t)) {
    TaylorTestEvaluation test;
    test.test_x = t;
    test.exact_val = *exact;
    double partial = 0.0;
    double power = 1.0;
    // Row k of step_errors holds the partial sum through term k, which is P_k(t), with its errors;
    // the last row matches approx_val.
    for (const TaylorTerm& term : response.terms) {
      partial += term.coefficient * power;
      power *= t - a;
      test.step_errors.push_back(
          {term.order, partial, std::fabs(*exact - partial), relative_error_pct(*exact, partial)});
    }
    test.approx_val = partial;
    test.abs_error = std::fabs(*exact - partial);
    test.rel_error_pct = relative_error_pct(*exact, partial);

    const double left = std::min(a, t);
    const double right = std::max(a, t);
    double largest = 0.0;
    // largest becomes the greatest finite |f⁽ⁿ⁺¹⁾| over 26 evenly spaced points between a and t.
    // If no sample yields one, it stays 0, and so does the bound.
    for (int i = 0; i <= kLagrangeIntervals; ++i) {
      const double xi = left + (right - left) * i / kLagrangeIntervals;
      // Points where the derivative is undefined are left out, as before.
      if (const Result<Jet> at = taylor_jet(*parsed, var, xi, n + 1)) {
        if (const auto d = finite_derivative(*at, n + 1))
          largest = std::max(largest, std::fabs(*d));
      }
    }
    // factorial holds n!, so factorial·(n + 1) is (n+1)!. For n = 2, a = 0 and t = 0.5 the bound
    // is 0.125·largest/6 ≈ 0.0208·largest; with t = a it is 0.
    test.lagrange_bound = std::pow(std::fabs(t - a), n + 1) * largest / (factorial * (n + 1));
    response.test_evaluation = std::move(test);
  }
  // The remainder text is built even when the test point failed.
  response.lagrange_summary =
      fmt::format("R_{}({}) = [f^({})(ξ) / {}!] · ({}-{})^{}; burada ξ ∈ [{}, {}]", n, var, n + 1,
                  n + 1, var, format_plain(a), n + 1, format_plain(a), var);
  return response;
}

}  // namespace norva::core
