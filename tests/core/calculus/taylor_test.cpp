// The one- and two-variable Taylor expansions: coefficients, the text forms, sampling,
// the test-point analysis and the errors.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calculus/multivariable_taylor.h"
#include "core/calculus/taylor_series.h"

namespace norva::core {
namespace {

// Builds a one-variable request in x and leaves every other field at its default. Later tests rely
// on those defaults: the test point the response reports as 0.5, and a plot range that ends at 5.
TaylorRequest taylor_request(std::string expression, double center, std::uint32_t degree) {
  TaylorRequest r;
  r.expression = std::move(expression);
  r.variable = std::string("x");
  r.center = center;
  r.degree = degree;
  return r;
}

// The error's display text is evaluated only when the check fails. On failure an empty response is
// returned so the test goes on, and the size assertions stop it before any row is read.
TaylorResponse taylor(const TaylorRequest& request) {
  Result<TaylorResponse> response = calculate_taylor_series(request);
  EXPECT_TRUE(response.ok()) << (response ? "" : response.error().display());
  return response ? std::move(response).value() : TaylorResponse{};
}

TEST(TaylorSeries, SineAboutZeroLeavesZeroTermsOutOfTheTexts) {
  // About 0 the derivatives of sin cycle 0, 1, 0, -1. Degree 3 therefore gives four rows, but only
  // the x and x^3 terms reach the joined texts, with cubic coefficient -1/3! ≈ -0.166667.
  const TaylorResponse r = taylor(taylor_request("sin(x)", 0, 3));
  ASSERT_EQ(r.terms.size(), 4u);
  EXPECT_EQ(r.terms[0].derivative_value, 0.0);
  EXPECT_EQ(r.terms[1].derivative_value, 1.0);  // snapped
  EXPECT_EQ(r.terms[2].derivative_value, 0.0);
  EXPECT_EQ(r.terms[2].term_display, "0.000000*x^2");  // kept in the rows
  EXPECT_EQ(r.terms[3].symbolic_deriv, "-cos(x)");
  EXPECT_EQ(r.terms[3].term_display, "-0.166667*x^3");
  // The "+ -" of the join reads as a subtraction.
  EXPECT_EQ(r.polynomial_plain, "x - 0.166667*x^3");
  EXPECT_EQ(r.polynomial_formatted, "P_3(x) = x - 0.166667*x^3");
  // The fraction form keeps a negative coefficient in parentheses after a plus. The factorial form
  // writes coefficients as f^(k)(0)/k!, so f'''(0) = -1 gives -1/3!.
  EXPECT_EQ(r.polynomial_fraction, "x + (-1/6)·x^3");
  EXPECT_EQ(r.polynomial_factorial, "1·x + (-1/3!)·x^3");
}

TEST(TaylorSeries, HighOrderCoefficientsAreExact) {
  // Every derivative of exp is 1 at 0, so coefficient k is exactly 1/k!, up to 1/40320 = 1/8!.
  EXPECT_EQ(taylor(taylor_request("exp(x)", 0, 8)).polynomial_fraction,
            "1 + x + (1/2)·x^2 + (1/6)·x^3 + (1/24)·x^4 + (1/120)·x^5 + (1/720)·x^6 + "
            "(1/5040)·x^7 + (1/40320)·x^8");
  EXPECT_NE(taylor(taylor_request("exp(x)", 0, 9)).polynomial_factorial.find("+ (1/9!)·x^9"),
            std::string::npos);
  // Every sign right up to degree 20, every coefficient to a few units in the last place.
  const TaylorResponse sine = taylor(taylor_request("sin(2*x)", 0.3, 20));
  // The k-th derivative of sin(2x) is 2^k times sin, cos, -sin, -cos of 2x in turn. At x = 0.3
  // that is the cycle of 0.6. For k = 2 this gives 4·(-sin 0.6)/2! ≈ -1.129.
  double factorial = 1.0;
  for (unsigned k = 0; k <= 20; ++k) {
    if (k > 0) factorial *= k;
    const double cycle[] = {std::sin(0.6), std::cos(0.6), -std::sin(0.6), -std::cos(0.6)};
    const double expected = std::pow(2.0, k) * cycle[k % 4] / factorial;
    // The tolerance is relative, so even the degree-20 term, 2^20·sin 0.6/20! ≈ 2.4e-13, must
    // match to a few ulps.
    EXPECT_NEAR(sine.terms[k].coefficient, expected, 1e-14 * std::fabs(expected)) << k;
  }
  // For 1/(1 - x) the k-th derivative is k!/(1 - x)^(k+1). About 0.5 the coefficients are
  // therefore 2^(k+1): 2, 4, 8, and so on up to 2^21.
  const TaylorResponse geometric = taylor(taylor_request("1/(1 - x)", 0.5, 20));
  for (unsigned k = 0; k <= 20; ++k) {
    EXPECT_NEAR(geometric.terms[k].coefficient, std::pow(2.0, k + 1), 1e-13 * std::pow(2.0, k))
        << k;
  }
}

// Where the function is not smooth enough at the centre for the degree, the command says
// which derivative is missing where, instead of answering with difference noise.
TEST(TaylorSeries, RefusesWhereADerivativeIsUndefined) {
  struct Case {
    const char* formula;
    double centre;
    unsigned degree;
    const char* detail;
  };
  // abs and floor lose their first derivative at the centre, and sqrt's first derivative is
  // infinite at 0. abs(x^3) is smooth through its second derivative, so degree 4 fails at the
  // third. exp(1000)*x fails on the non-finite value at the centre.
  const Case table[] = {
      {"abs(x)", 0, 3,
       "1. türev x = 0 noktasında tanımlı değil (fonksiyon bu noktada 1. mertebeden "
       "türevlenebilir değil veya türevi sonlu değil)"},
      {"sqrt(x)", 0, 2, "1. türev x = 0 noktasında tanımlı değil"},
      {"floor(x)", 2, 1, "1. türev x = 2 noktasında tanımlı değil"},
      {"abs(x^3)", 0, 4, "3. türev x = 0 noktasında tanımlı değil"},
      {"exp(1000)*x", 0, 1, "Fonksiyonun x = 0 noktasındaki değeri sonlu değil"},
  };
  for (const Case& c : table) {
    const Result<TaylorResponse> r =
        calculate_taylor_series(taylor_request(c.formula, c.centre, c.degree));
    ASSERT_FALSE(r.ok()) << c.formula;
    EXPECT_EQ(r.error().kind, ErrorKind::Domain) << c.formula;
    // The check uses starts_with because the detail may continue past the prefix given in the
    // table.
    EXPECT_TRUE(r.error().detail.starts_with(c.detail)) << r.error().detail;
  }
  // Below the kink the expansion is known and given.
  EXPECT_EQ(taylor(taylor_request("abs(x^3) + x", 0, 2)).polynomial_plain, "x");
  // The evaluator's own errors stay as they were.
  EXPECT_EQ(calculate_taylor_series(taylor_request("ln(x)", -1, 2)).error().detail,
            "Logaritma argümanı pozitif olmalıdır: ln(-1)");
}

TEST(TaylorSeries, ExactCoefficientsGiveFractionAndLatexForms) {
  // Every derivative of a cubic is exact under the fixed differences, up to snapping.
  const TaylorResponse r = taylor(taylor_request("1/2 - x^3/6 + x", 0, 3));
  EXPECT_EQ(r.polynomial_plain, "0.500000 + x - 0.166667*x^3");
  EXPECT_EQ(r.polynomial_fraction, "1/2 + x + (-1/6)·x^3");
  // The LaTeX form writes the negative coefficient as a subtraction of a \frac, with a space in
  // place of a multiplication sign.
  EXPECT_EQ(r.polynomial_latex, "\\frac{1}{2} + x - \\frac{1}{6} x^3");
  // The constant keeps its fraction 1/2. The linear and cubic terms show 1· and -1/3!, and the
  // row's factorial field holds 3! = 6.
  EXPECT_EQ(r.polynomial_factorial, "1/2 + 1·x + (-1/3!)·x^3");
  EXPECT_EQ(r.terms[3].coefficient_fraction, "-1/6");
  EXPECT_EQ(r.terms[3].factorial, 6.0);
}

TEST(TaylorSeries, PowerTextsFollowTheCentre) {
  // About 1, 2x^2 has f = 2, f' = 4 and f''/2! = 2. Powers of (x - c) print c with four decimals,
  // while coefficients get six.
  EXPECT_EQ(taylor(taylor_request("2*x^2", 1, 2)).polynomial_plain,
            "2.000000 + 4.000000*(x - 1.0000) + 2.000000*(x - 1.0000)^2");
  // Only the cubic coefficient, 1, is nonzero and it is not printed. The negative centre turns
  // into x + 2.0000.
  EXPECT_EQ(taylor(taylor_request("(x+2)^3", -2, 3)).polynomial_plain, "(x + 2.0000)^3");
  EXPECT_EQ(taylor(taylor_request("-x", 0, 1)).polynomial_plain, "-x");
}

TEST(TaylorSeries, ConstantAndZeroFunctions) {
  // A zero function has no term left to join, so every form falls back to 0.
  const TaylorResponse zero = taylor(taylor_request("0", 0, 4));
  EXPECT_EQ(zero.polynomial_plain, "0");
  EXPECT_EQ(zero.polynomial_fraction, "0");
  EXPECT_EQ(zero.polynomial_factorial, "0");
  EXPECT_EQ(zero.polynomial_latex, "0");
  EXPECT_EQ(zero.polynomial_formatted, "P_4(x) = 0");
  const TaylorResponse constant = taylor(taylor_request("3", 0, 0));
  ASSERT_EQ(constant.terms.size(), 1u);
  EXPECT_EQ(constant.polynomial_formatted, "P_0(x) = 3.000000");
}

TEST(TaylorSeries, DegreeLimitComesBeforeParsing) {
  // Degree 21 with an unparsable expression yields InvalidParameter, not Parse, so the degree
  // check runs first. Degree 20 passes it and then fails in the parser.
  Result<TaylorResponse> r = calculate_taylor_series(taylor_request("(", 0, 21));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, ErrorKind::InvalidParameter);
  EXPECT_EQ(r.error().detail, "Derece en fazla 20 olabilir. Verilen: 21");
  EXPECT_EQ(calculate_taylor_series(taylor_request("(", 0, 20)).error().kind, ErrorKind::Parse);
  // The derivative at the centre must evaluate.
  EXPECT_EQ(calculate_taylor_series(taylor_request("ln(x)", 0, 1)).error().kind, ErrorKind::Domain);
}

TEST(TaylorSeries, HighOrdersUseAPlaceholderSymbol) {
  // Order 4 still has a symbolic text here. From order 5 on, the row holds the placeholder
  // f^(k)(x).
  const TaylorResponse r = taylor(taylor_request("exp(x)", 0, 6));
  EXPECT_EQ(r.terms[4].symbolic_deriv, "exp(x)");
  EXPECT_EQ(r.terms[5].symbolic_deriv, "f^(5)(x)");
  EXPECT_EQ(r.terms[6].symbolic_deriv, "f^(6)(x)");
}

TEST(TaylorSeries, PlotPointsCountAndGaps) {
  TaylorRequest request = taylor_request("ln(x)", 1, 2);
  request.range_min = -3;
  for (const auto& [asked, count] :
       {std::pair<std::optional<std::uint64_t>, std::size_t>{5, 21}, {5000, 1001}, {{}, 141}}) {
    // A request for 5 points is raised to 21, a request for 5000 is cut to 1001, and no request
    // gives 141. The first x is exactly -3, but the last is only near 5.
    request.num_points = asked;
    const TaylorResponse r = taylor(request);
    ASSERT_EQ(r.plot_points.size(), count);
    EXPECT_EQ(r.plot_points.front().x, -3.0);
    EXPECT_NEAR(r.plot_points.back().x, 5.0, 1e-12);
    // ln is undefined at -3, so f_x and the error are empty while the polynomial still has a
    // value.
    const TaylorPlotPoint& left = r.plot_points.front();
    EXPECT_FALSE(left.f_x.has_value());
    EXPECT_FALSE(left.error.has_value());
    ASSERT_TRUE(left.p_n.has_value());
  }
}

TEST(TaylorSeries, TestPointErrorsAndLagrangeBound) {
  TaylorRequest request = taylor_request("exp(x)", 0, 2);
  const TaylorResponse r = taylor(request);
  ASSERT_TRUE(r.test_evaluation.has_value());
  const TaylorTestEvaluation& t = *r.test_evaluation;
  EXPECT_EQ(t.test_x, 0.5);
  // There is one step per partial sum: 1, then 1 + 0.5 = 1.5, then 1.5 + 0.125 = 1.625.
  ASSERT_EQ(t.step_errors.size(), 3u);
  EXPECT_NEAR(t.step_errors[0].approx_val, 1, 1e-12);
  EXPECT_NEAR(t.step_errors[1].approx_val, 1.5, 1e-9);
  EXPECT_NEAR(t.approx_val, 1.625, 1e-6);
  // The error is e^0.5 - 1.625 ≈ 0.0237, which is about 1.44% of the exact value.
  EXPECT_NEAR(t.abs_error, std::exp(0.5) - 1.625, 1e-6);
  EXPECT_NEAR(t.rel_error_pct, t.abs_error / std::exp(0.5) * 100, 1e-9);
  // max |f'''| on [0, 0.5] is e^0.5; bound = 0.5^3 · e^0.5 / (2! · 3).
  EXPECT_DOUBLE_EQ(t.lagrange_bound, 0.125 * std::exp(0.5) / 6);
  EXPECT_EQ(r.lagrange_summary, "R_2(x) = [f^(3)(ξ) / 3!] · (x-0)^3; burada ξ ∈ [0, x]");

  // At the centre the factor (x - 0)^3 is zero, so the bound is exactly 0.
  request.test_x = 0;
  const TaylorResponse at_centre = taylor(request);
  EXPECT_EQ(at_centre.test_evaluation->lagrange_bound, 0.0);

  // The expansion about 1 succeeds, but sqrt is undefined at -1. The test evaluation is therefore
  // absent, while the remainder summary is still given.
  TaylorRequest undefined = taylor_request("sqrt(x)", 1, 1);
  undefined.test_x = -1;
  const TaylorResponse none = taylor(undefined);
  EXPECT_FALSE(none.test_evaluation.has_value());
  EXPECT_FALSE(none.lagrange_summary.empty());
}

// Builds a two-variable request in x and y. The test point keeps its default, which the later
// tests show to be (0.2, 0.2).
MultivariableTaylorRequest two_variable_request(std::string expression, double cx, double cy,
                                                std::uint32_t degree) {
  MultivariableTaylorRequest r;
  r.expression = std::move(expression);
  r.var_x = std::string("x");
  r.var_y = std::string("y");
  r.center_x = cx;
  r.center_y = cy;
  r.degree = degree;
  return r;
}

MultivariableTaylorResponse expand(const MultivariableTaylorRequest& request) {
  Result<MultivariableTaylorResponse> response = calculate_multivariable_taylor(request);
  EXPECT_TRUE(response.ok()) << (response ? "" : response.error().display());
  return response ? std::move(response).value() : MultivariableTaylorResponse{};
}

TEST(MultivariableTaylor, QuadraticBowlIsALocalMinimum) {
  // At the origin both the value and the gradient are 0. The tangent plane is therefore the
  // constant 0, and the quadratic form is f_xx/2!·x^2 + f_yy/2!·y^2 = x^2 + y^2.
  const auto r = expand(two_variable_request("x^2 + y^2", 0, 0, 2));
  EXPECT_EQ(r.linear_tangent_plane, "L(x, y) = 0.0000");
  EXPECT_EQ(r.quadratic_form, "Q(Δx, Δy) = 1.0000·x^2 + 1.0000·y^2");
  EXPECT_EQ(r.expansion_plain, "0.0000 + 1.0000·x^2 + 1.0000·y^2");
  EXPECT_EQ(r.expansion_fraction, "0 + (1)·x^2 + (1)·y^2");
  // The Hessian [[2, 0], [0, 2]] has det = 4 > 0 and f_xx > 0, which makes the point a local
  // minimum.
  EXPECT_NEAR(r.hessian_det, 4, 1e-6);
  EXPECT_EQ(r.extrema_classification,
            "Yerel Minimum (∇f = 0, det(H) > 0, f_xx > 0 — Pozitif Tanımlı)");
  // Degree 2 gives 1 + 2 + 3 = 6 partials: f, f_x, f_y, f_xx, f_xy, f_yy. The fraction of f_xx is
  // its coefficient 2/2! = 1.
  ASSERT_EQ(r.partial_derivatives.size(), 6u);
  EXPECT_EQ(r.partial_derivatives[3].symbol, "f_xx");
  EXPECT_EQ(r.partial_derivatives[3].fraction, "1");
  // At (0.2, 0.2) the exact value is 0.04 + 0.04 = 0.08, and the quadratic expansion reproduces
  // it.
  EXPECT_NEAR(*r.test_exact, 0.08, 1e-12);
  EXPECT_NEAR(r.test_approx, 0.08, 1e-6);
}

TEST(MultivariableTaylor, ThirdOrderAndNonCriticalCentre) {
  const auto r = expand(two_variable_request("exp(x)*sin(y)", 0, 0, 3));
  // Degree 3 adds f_xxx, f_xxy, f_xyy and f_yyy, so index 7 is f_xxy and index 9 is f_yyy, whose
  // coefficient is -1/3!.
  ASSERT_EQ(r.partial_derivatives.size(), 10u);
  // f_y = e^0·cos 0 = 1, so the gradient's norm is 1 and the origin is not critical.
  EXPECT_NEAR(r.gradient[1], 1, 1e-8);
  EXPECT_TRUE(r.extrema_classification.starts_with("Kritik Nokta Değil (||∇f|| = 1.0000"));
  // f_xy = 1 and f_xxy = 1, f_yyy = -1 at the origin.
  EXPECT_NEAR(r.partial_derivatives[7].value, 1, 1e-3);
  EXPECT_NEAR(r.partial_derivatives[9].coefficient, -1.0 / 6, 1e-3);
  // Zero terms drop out but the constant 0.0000 stays. The x^2·y coefficient is f_xxy/(2!·1!) =
  // 0.5.
  EXPECT_EQ(r.expansion_plain, "0.0000 + 1.0000·y + 1.0000·x·y + 0.5000·x^2·y - 0.1667·y^3");
  EXPECT_NEAR(*r.test_error, std::fabs(std::exp(0.2) * std::sin(0.2) - r.test_approx), 1e-15);
}

// Every partial derivative against its closed form, away from the origin so that no term
// vanishes: f = exp(x)·sin(y) + x^3·y^2.
TEST(MultivariableTaylor, PartialDerivativesAreExact) {
  const double x = 0.4;
  const double y = -0.3;
  const auto r = expand(two_variable_request("exp(x)*sin(y) + x^3*y^2", x, y, 3));
  const double ex = std::exp(x);
  const double expected[] = {
      ex * std::sin(y) + x * x * x * y * y,  // f
      ex * std::sin(y) + 3 * x * x * y * y,  // f_x
      ex * std::cos(y) + 2 * x * x * x * y,  // f_y
      ex * std::sin(y) + 6 * x * y * y,      // f_xx
      ex * std::cos(y) + 6 * x * x * y,      // f_xy
      -ex * std::sin(y) + 2 * x * x * x,     // f_yy
      ex * std::sin(y) + 6 * y * y,          // f_xxx
      ex * std::cos(y) + 12 * x * y,         // f_xxy
      -ex * std::sin(y) + 6 * x * x,         // f_xyy
      -ex * std::cos(y),                     // f_yyy
  };
  ASSERT_EQ(r.partial_derivatives.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    // An absolute tolerance of 1e-14 on values of order 1 leaves only a few ulps.
    EXPECT_NEAR(r.partial_derivatives[i].value, expected[i], 1e-14)
        << r.partial_derivatives[i].symbol;
  }
  // Compared exactly, so the mixed entries must agree to the last bit.
  EXPECT_EQ(r.hessian[0][1], r.hessian[1][0]);
}

TEST(MultivariableTaylor, RefusesWhereAPartialDerivativeIsUndefined) {
  // abs(x) has no x-derivative at x = 0, so the expansion is refused. At (1, 0) the same formula
  // succeeds.
  const auto r = calculate_multivariable_taylor(two_variable_request("abs(x) + y", 0, 0, 2));
  ASSERT_FALSE(r.ok());
  EXPECT_TRUE(r.error().detail.starts_with("1. türev (x, y) = (0, 0) noktasında tanımlı değil"))
      << r.error().detail;
  EXPECT_TRUE(calculate_multivariable_taylor(two_variable_request("abs(x) + y", 1, 0, 2)).ok());
}

TEST(MultivariableTaylor, DeltaTextsNamesAndDegreeZero) {
  // About (1, -2), f = -2, f_x = y = -2 and f_y = x = 1. Centres print with two decimals, and -2
  // turns into y + 2.00.
  const auto shifted = expand(two_variable_request("x*y", 1, -2, 1));
  EXPECT_EQ(shifted.linear_tangent_plane,
            "L(x, y) = -2.0000 - 2.0000·(x - 1.00) + 1.0000·(y + 2.00)");
  EXPECT_EQ(shifted.expansion_plain, "-2.0000 - 2.0000·(x - 1.00) + 1.0000·(y + 2.00)");

  MultivariableTaylorRequest uv = two_variable_request("u + v", 0, 0, 0);
  // The spaces around u are trimmed. Degree 0 still yields the three rows f, f_x and f_y and a
  // full tangent plane.
  uv.var_x = std::string(" u ");
  uv.var_y = std::string("v");
  const auto r = expand(uv);
  EXPECT_EQ(r.linear_tangent_plane, "L(u, v) = 0.0000 + 1.0000·u + 1.0000·v");
  EXPECT_EQ(r.quadratic_form, "Q(Δx, Δy) = 0");
  EXPECT_EQ(r.partial_derivatives.size(), 3u);
  EXPECT_EQ(r.partial_derivatives[1].symbol, "f_x");
  EXPECT_TRUE(r.extrema_classification.starts_with("Kritik Nokta Değil"));
}

TEST(MultivariableTaylor, OnlyTheTestPointMayFailSilently) {
  // ln(x*y) is defined at (1, 1) but not at the test point (1, -1). Only the exact value and the
  // error are dropped there; the polynomial still gives a finite value.
  MultivariableTaylorRequest request = two_variable_request("ln(x*y)", 1, 1, 2);
  request.test_x = 1;
  request.test_y = -1;
  const auto r = expand(request);
  EXPECT_FALSE(r.test_exact.has_value());
  EXPECT_FALSE(r.test_error.has_value());
  EXPECT_TRUE(std::isfinite(r.test_approx));
  // A centre where x*y = 0 is a Domain error. An unknown variable gets its own detail.
  EXPECT_EQ(calculate_multivariable_taylor(two_variable_request("ln(x*y)", 0, 1, 1)).error().kind,
            ErrorKind::Domain);
  EXPECT_EQ(calculate_multivariable_taylor(two_variable_request("z", 0, 0, 1)).error().detail,
            "Tanımlanmamış değişken: 'z'");
}

}  // namespace
}  // namespace norva::core
