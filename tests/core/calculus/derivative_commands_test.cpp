// The single-variable derivative, partial derivatives and the Hessian: defaults, the
// finite-difference schemes, the texts and the errors.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calculus/hessian.h"
#include "core/calculus/partial_derivative.h"
#include "core/calculus/single_derivative.h"

namespace norva::core {
namespace {

// Requests with the optional fields left out unless given.
SingleDerivativeRequest single_request(std::string expression, std::string variable, double x0,
                                       std::uint64_t order, std::optional<double> step = {},
                                       std::optional<std::string> method = {},
                                       std::optional<std::uint32_t> accuracy = {}) {
  // Each optional left as {} stays disengaged, so the command applies its own step, method and
  // accuracy defaults; the tests below pass them only to force a scheme or a step.
  SingleDerivativeRequest r;
  r.expression = std::move(expression);
  r.variable = std::move(variable);
  r.x0 = x0;
  r.order = order;
  r.step_size = step;
  r.method = std::move(method);
  r.accuracy_order = accuracy;
  return r;
}

// Without a direction, the response carries no unit direction and no directional derivative (see
// GradientValueAndSymbolicPartial).
PartialDerivativeRequest partial_request(std::string expression, std::string target,
                                         std::vector<VariablePoint> variables,
                                         std::optional<std::vector<double>> direction = {}) {
  PartialDerivativeRequest r;
  r.expression = std::move(expression);
  r.target_var = std::move(target);
  r.variables = std::move(variables);
  r.direction = std::move(direction);
  return r;
}

HessianRequest hessian_request(std::string expression, std::vector<VariablePoint> variables) {
  HessianRequest r;
  r.expression = std::move(expression);
  r.variables = std::move(variables);
  return r;
}

// A failed command records a test failure with the error's display text and returns a default
// response, so the test keeps running and its later checks fail instead of calling value() on an
// error.
SingleDerivativeResponse single(const SingleDerivativeRequest& request) {
  Result<SingleDerivativeResponse> response = calculate_single_derivative(request);
  EXPECT_TRUE(response.ok()) << (response ? "" : response.error().display());
  return response ? std::move(response).value() : SingleDerivativeResponse{};
}

// The requested order is clamped into 1..4 (0 becomes 1, 9 becomes 4, 3 stays). The table always
// holds orders 1 to 4, and value and symbolic_derivative copy row effective - 1.
TEST(SingleDerivative, ClampsTheOrderAndAlwaysFillsFourRows) {
  for (const auto& [asked, effective] : {std::pair{0u, 1u}, {9u, 4u}, {3u, 3u}}) {
    const auto r = single(single_request("x^4", "x", 1.0, asked));
    EXPECT_EQ(r.order, effective);
    ASSERT_EQ(r.orders_table.size(), 4u);
    EXPECT_EQ(r.value, r.orders_table[effective - 1].value);
    EXPECT_EQ(r.symbolic_derivative, r.orders_table[effective - 1].symbolic);
  }
  const auto r = single(single_request("x^4", "x", 1.0, 1));
  const double expected[] = {4, 12, 24, 24};
  // Nested constant factors stay unmultiplied until the fourth order, which folds to the plain
  // number 24.
  const char* symbolic[] = {"4·x^3", "4·3·x^2", "4·3·2·x", "24"};
  for (int n = 0; n < 4; ++n) {
    EXPECT_NEAR(r.orders_table[n].value, expected[n], 1e-3) << n + 1;
    EXPECT_EQ(r.orders_table[n].symbolic, symbolic[n]);
  }
}

// Worked values for x^2 at 1 with h = 0.1: forward (1.21 - 1)/0.1 = 2.1, backward (1 - 0.81)/0.1 =
// 1.9, central (1.21 - 0.81)/0.2 = 2. "FORWARD" gives the forward value, so the method name is
// matched ignoring case. An unknown name gives the central value. The first-row hint follows the
// accuracy (none, 6, or 2 and 8). The second-row hint is the same five-point formula in every
// case.
TEST(SingleDerivative, ChoosesTheFirstOrderSchemeAndItsHint) {
  // f = x^2 at 1 with h = 0.1: forward gives 2.1, backward 1.9, central 2.
  struct Case {
    const char* method;
    std::optional<std::uint32_t> accuracy;
    double value;
    const char* hint_start;
  } cases[] = {
      {"FORWARD", std::nullopt, 2.1, "5-Noktalı"},
      {"backward", 2, 1.9, "f'(x₀)"},
      {"anything", 2, 2.0, "f'(x₀)"},
      {"central", 6, 2.0, "7-Noktalı"},
      {"central", 8, 2.0, "f'(x₀)"},
  };
  for (const Case& c : cases) {
    const auto r = single(single_request("x^2", "x", 1.0, 1, 0.1, c.method, c.accuracy));
    EXPECT_NEAR(r.value, c.value, 1e-12) << c.method;
    EXPECT_TRUE(r.orders_table[0].formula_hint.starts_with(c.hint_start)) << c.method;
    EXPECT_EQ(r.orders_table[1].formula_hint,
              "f''(x₀) ≈ [-f(x+2h)+16f(x+h)-30f(x)+16f(x-h)-f(x-2h)] / (12h²)");
  }
}

TEST(SingleDerivative, StepSizesAreLimitedPerOrder) {
  // x^3 at 0: the forward difference is h^2, so the value shows the step used; the third
  // derivative estimate is exact whatever the step.
  EXPECT_NEAR(single(single_request("x^3", "x", 0.0, 1, 0.0, "forward")).value, 1e-16, 1e-20);
  EXPECT_NEAR(single(single_request("x^3", "x", 0.0, 1, -1.0, "forward")).value, 1e-16, 1e-20);
  // A step of 5 gives 0.01 = h², so the first-order step is capped at h = 0.1.
  EXPECT_NEAR(single(single_request("x^3", "x", 0.0, 1, 5.0, "forward")).value, 0.01, 1e-12);
  // Order 2 with three points: (h^4 - 2·0 + h^4)/h^2 = 2h^2, here with h = 1e-4 not 1e-8.
  EXPECT_NEAR(single(single_request("x^4", "x", 0.0, 2, 0.0, "central", 2)).value, 2e-8, 1e-12);
}

TEST(SingleDerivative, TangentAndNormalTexts) {
  // A variable name of only blanks is accepted. With f'(0) = 0, the normal is the vertical line x
  // = x₀, so it has no slope or intercept.
  const auto flat = single(single_request("x^2", "   ", 0.0, 1));
  EXPECT_EQ(flat.tangent_equation, "y = 0.0000·x + 0.0000");
  EXPECT_EQ(flat.normal_equation, "x = 0.0000 (Dikey Normal Doğrusu)");
  EXPECT_FALSE(flat.normal_slope.has_value());
  EXPECT_FALSE(flat.normal_intercept.has_value());

  // f = x^2 at 1: tangent y = 2x - 1, normal y = -0.5x + 1.5.
  const auto r = single(single_request("x^2", "x", 1.0, 2));
  EXPECT_EQ(r.tangent_equation, "y = 2.0000·x - 1.0000");
  EXPECT_EQ(r.normal_equation, "y = -0.5000·x + 1.5000");
  EXPECT_NEAR(*r.normal_slope, -0.5, 1e-9);
  EXPECT_EQ(r.summary,
            "x₀ = 1.0000 noktasında f(x₀) = 1.0000, 2. türev = 2.000000. Teğet: y = "
            "2.0000·x - 1.0000 | Normal: y = -0.5000·x + 1.5000");
}

// For sin(2x) at 0.5 the exact derivatives are 2cos 1, -4sin 1, -8cos 1 and 16sin 1. Each must
// agree to a relative 1e-14, and each error is exactly estimate minus exact. The top-level exact
// value and error copy the row of the requested order 3.
TEST(SingleDerivative, ExactValueAndActualErrorBesideEachEstimate) {
  const auto r = single(single_request("sin(2*x)", "x", 0.5, 3));
  const double exact[] = {2 * std::cos(1.0), -4 * std::sin(1.0), -8 * std::cos(1.0),
                          16 * std::sin(1.0)};
  for (int n = 0; n < 4; ++n) {
    const DerivativeOrderRow& row = r.orders_table[n];
    ASSERT_TRUE(row.exact.has_value()) << n + 1;
    EXPECT_NEAR(*row.exact, exact[n], 1e-14 * std::fabs(exact[n])) << n + 1;
    ASSERT_TRUE(row.error.has_value());
    EXPECT_EQ(*row.error, row.value - *row.exact);
  }
  EXPECT_EQ(r.exact_value, r.orders_table[2].exact);
  EXPECT_EQ(r.error, r.orders_table[2].error);

  // Where a derivative is undefined the estimate stays, its exact value and error do not.
  const auto kink = single(single_request("abs(x^3)", "x", 0.0, 4));
  EXPECT_EQ(kink.orders_table[1].exact, 0.0);
  EXPECT_FALSE(kink.orders_table[2].exact.has_value());
  EXPECT_FALSE(kink.orders_table[2].error.has_value());
  EXPECT_FALSE(kink.exact_value.has_value());
  EXPECT_FALSE(kink.error.has_value());
}

TEST(SingleDerivative, ReportsTheFirstFailingEvaluation) {
  // An empty expression fails at parsing, before any sampling.
  Result<SingleDerivativeResponse> empty =
      calculate_single_derivative(single_request("", "x", 0.0, 1));
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().kind, ErrorKind::Parse);
  // At 0.0001 the samples x+2h and x+h succeed, then x-h = 0 is the first to fail.
  Result<SingleDerivativeResponse> r =
      calculate_single_derivative(single_request("ln(x)", "x", 1e-4, 1));
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().detail, "Logaritma argümanı pozitif olmalıdır: ln(0)");
  // An expression naming something other than the chosen variable fails with InvalidParameter, not
  // with an evaluation error.
  EXPECT_EQ(calculate_single_derivative(single_request("y", "x", 1, 1)).error().kind,
            ErrorKind::InvalidParameter);
}

PartialDerivativeResponse partial(const PartialDerivativeRequest& request) {
  Result<PartialDerivativeResponse> response = calculate_partial_derivative(request);
  EXPECT_TRUE(response.ok()) << (response ? "" : response.error().display());
  return response ? std::move(response).value() : PartialDerivativeResponse{};
}

// For x²y + sin y at (2, 1): ∂f/∂x = 2xy = 4 and ∂f/∂y = x² + cos y ≈ 4.5403. The norm is the
// hypot of the gradient entries. The summary prints the target value with six decimals and the
// gradient with four.
TEST(PartialDerivative, GradientValueAndSymbolicPartial) {
  const auto r = partial(partial_request("x^2 * y + sin(y)", "x", {{"x", 2}, {"y", 1}}));
  EXPECT_NEAR(r.value, 4, 1e-8);
  ASSERT_EQ(r.gradient.size(), 2u);
  EXPECT_NEAR(r.gradient[1].value, 4 + std::cos(1.0), 1e-8);
  EXPECT_EQ(r.symbolic_partial, "2·x·y");
  EXPECT_NEAR(r.gradient_norm, std::hypot(4, 4 + std::cos(1.0)), 1e-8);
  EXPECT_FALSE(r.directional_derivative.has_value());
  EXPECT_EQ(r.summary, "∂f/∂x = 4.000000. Gradyan Vektörü ∇f = [∂f/∂x = 4.0000, ∂f/∂y = 4.5403]");
}

TEST(PartialDerivative, TargetMatchesIgnoringCaseAndBlanksButTextsKeepIt) {
  // "X" and " x " both select x: the target is matched after trimming and ignoring case.
  // target_var and the summary still show the text as given.
  for (const char* target : {"X", " x "}) {
    const auto r = partial(partial_request("x^2 * y", target, {{"x", 2}, {"y", 1}}));
    EXPECT_EQ(r.target_var, target);
    EXPECT_NEAR(r.value, 4, 1e-8) << target;
    EXPECT_EQ(r.symbolic_partial, "2·x·y");
    EXPECT_TRUE(r.summary.starts_with(std::string("∂f/∂") + target + " = 4.000000"));
  }
  Result<PartialDerivativeResponse> missing =
      calculate_partial_derivative(partial_request("x", " z", {{"x", 1}}));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, ErrorKind::InvalidParameter);
  // The error quotes the target exactly as given, blanks included. An empty variable list also
  // fails.
  EXPECT_EQ(missing.error().detail, "Hedef değişken ' z' değişken listesinde bulunamadı");
  EXPECT_FALSE(calculate_partial_derivative(partial_request("x", "x", {})).ok());
}

TEST(PartialDerivative, DirectionIsUsedOnlyWhenItFits) {
  // The direction (3, 4) is divided by its length 5, giving (0.6, 0.8). Its dot product with the
  // gradient (1, 2) gives 0.6 + 1.6 = 2.2.
  const auto r =
      partial(partial_request("x + 2*y", "x", {{"x", 0}, {"y", 0}}, std::vector<double>{3, 4}));
  ASSERT_TRUE(r.unit_direction.has_value());
  EXPECT_DOUBLE_EQ((*r.unit_direction)[0], 0.6);
  EXPECT_DOUBLE_EQ((*r.unit_direction)[1], 0.8);
  EXPECT_NEAR(*r.directional_derivative, 0.6 + 1.6, 1e-9);
  EXPECT_TRUE(r.summary.ends_with("| Yönlü Türev D_u f = 2.200000"));
  // A zero vector, or a vector whose length differs from the variable count, is dropped and the
  // command still succeeds.
  for (const std::vector<double>& direction : {std::vector<double>{0, 0}, {1, 2, 3}}) {
    const auto ignored = partial(partial_request("x + 2*y", "x", {{"x", 0}, {"y", 0}}, direction));
    EXPECT_FALSE(ignored.unit_direction.has_value());
    EXPECT_FALSE(ignored.directional_derivative.has_value());
  }
}

TEST(PartialDerivative, DuplicateVariablesShiftFromTheirOwnValues) {
  // Both entries bind x; the later value (3) is the base, each entry shifts its own value.
  const auto r = partial(partial_request("x^2", "x", {{"x", 1}, {"X", 3}}));
  ASSERT_EQ(r.gradient.size(), 2u);
  // Entry 0 gives 2·1 = 2 and entry 1 gives 2·3 = 6.
  EXPECT_NEAR(r.gradient[0].value, 2, 1e-8);
  EXPECT_NEAR(r.gradient[1].value, 6, 1e-8);
  EXPECT_NEAR(r.value, 2, 1e-8);  // the first matching entry
}

TEST(PartialDerivative, EvaluationErrorsEndTheCommand) {
  Result<PartialDerivativeResponse> r =
      calculate_partial_derivative(partial_request("ln(x) + z", "x", {{"x", 1}}));
  ASSERT_FALSE(r.ok());
  // An unknown name met while sampling fails the whole command, and its detail names the variable.
  EXPECT_EQ(r.error().detail, "Tanımlanmamış değişken: 'z'");
}

HessianResponse hessian(const HessianRequest& request) {
  Result<HessianResponse> response = calculate_hessian(request);
  EXPECT_TRUE(response.ok()) << (response ? "" : response.error().display());
  return response ? std::move(response).value() : HessianResponse{};
}

// With two variables, the point is classified by D = det(H) and f_xx. For x^3 + y^2 at 0, f_xx =
// 0, so D ≈ 0 and the test is inconclusive.
TEST(Hessian, ClassifiesTwoVariablePoints) {
  struct Case {
    const char* f;
    const char* classification;
  } cases[] = {
      {"x^2 + y^2", "Yerel Minimum (Hessian Pozitif Tanımlı: D > 0, f_xx > 0)"},
      {"-x^2 - y^2", "Yerel Maksimum (Hessian Negatif Tanımlı: D > 0, f_xx < 0)"},
      {"x^2 - y^2", "Semer / Eyer Noktası (Saddle Point: D < 0)"},
      {"x^3 + y^2", "Test Belirsiz (det(H) ≈ 0, İkinci Türev Testi Yetersiz)"},
      // 2h² on the diagonal: tiny but positive, and no tolerance applies.
      {"x^4 + y^4", "Yerel Minimum (Hessian Pozitif Tanımlı: D > 0, f_xx > 0)"},
  };
  for (const Case& c : cases) {
    const auto r = hessian(hessian_request(c.f, {{"x", 0}, {"y", 0}}));
    EXPECT_EQ(r.classification, c.classification) << c.f;
  }
  // For x² + y² the diagonal is 2 and det(H) = 4. The summary opens with the size and the
  // determinant to four decimals. var_names keeps the input order.
  const auto r = hessian(hessian_request("x^2 + y^2", {{"x", 0}, {"y", 0}}));
  EXPECT_NEAR(r.matrix[0][0], 2, 1e-6);
  EXPECT_NEAR(r.determinant, 4, 1e-5);
  EXPECT_TRUE(r.summary.starts_with("2x2 Hessian Matrisi hesaplandı. det(H) = 4.0000"));
  EXPECT_EQ(r.var_names, (std::vector<std::string>{"x", "y"}));
}

TEST(Hessian, OtherSizesUseTheDeterminantSign) {
  // With one variable or three or more, only the determinant's sign is reported: x² gives det(H) =
  // 2 > 0.
  const auto one = hessian(hessian_request("x^2", {{"x", 1}}));
  ASSERT_EQ(one.matrix.size(), 1u);
  EXPECT_EQ(one.classification, "det(H) > 0 (Pozitif Determinant)");
  const auto three =
      hessian(hessian_request("x^2 - y^2 + z^2 + x*y", {{"x", 1}, {"y", 2}, {"z", 3}}));
  // Here H = [[2,1,0],[1,-2,0],[0,0,2]], so det(H) = 2·(-4) - 1·2 = -10. The off-diagonal entries
  // are identical, not just close.
  EXPECT_NEAR(three.determinant, 2 * (-2 * 2) - 1 * (1 * 2), 1e-4);
  EXPECT_EQ(three.classification, "det(H) < 0 (Semer / Karışık İşaret)");
  EXPECT_NEAR(three.matrix[0][1], 1, 1e-6);
  EXPECT_EQ(three.matrix[0][1], three.matrix[1][0]);
  const auto flat =
      hessian(hessian_request("a + b + c + d", {{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}}));
  EXPECT_EQ(flat.determinant, 0.0);
  EXPECT_EQ(flat.classification, "det(H) ≈ 0 (Singüler / Dejeneratif)");
}

TEST(Hessian, DeterminantByEliminationMatchesKnownValues) {
  // Needs a row swap (zero leading entry): the sign must follow.
  EXPECT_NEAR(hessian_determinant({{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 3}}), -6,
              1e-12);
  // The tridiagonal determinants follow D_n = 4·D_{n-1} - D_{n-2}: 1, 4, 15, 56, 209, then 780 for
  // size 5.
  EXPECT_NEAR(
      hessian_determinant(
          {{4, 1, 0, 0, 0}, {1, 4, 1, 0, 0}, {0, 1, 4, 1, 0}, {0, 0, 1, 4, 1}, {0, 0, 0, 1, 4}}),
      780, 1e-9);
  // Row 2 is twice row 1, so elimination produces an exact zero pivot and returns exactly 0.0.
  EXPECT_EQ(hessian_determinant({{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 0, 0, 0}, {0, 1, 0, 0}}), 0.0);
}

TEST(Hessian, CheckOrderParseThenCountThenEvaluation) {
  std::vector<VariablePoint> seven;
  for (const char* name : {"a", "b", "c", "d", "e2", "f", "g"}) seven.push_back({name, 0});
  // Seven variables fail the count check even though the expression "a" parses and evaluates.
  EXPECT_EQ(calculate_hessian(hessian_request("a", seven)).error().detail,
            "Hessian matrisi için maksimum 6 değişken desteklenir");
  EXPECT_EQ(calculate_hessian(hessian_request("x", {})).error().detail,
            "En az 1 değişken girilmelidir");
  // "(" with no variables reports Parse rather than the count error, so parsing is checked first.
  EXPECT_EQ(calculate_hessian(hessian_request("(", {})).error().kind, ErrorKind::Parse);
  // At x = 0 the sample at x - h with h = 1e-4 fails first, so the detail shows sqrt(-0.0001).
  EXPECT_EQ(calculate_hessian(hessian_request("sqrt(x)", {{"x", 0}})).error().detail,
            "Karekök negatif olamaz: sqrt(-0.0001)");
}

}  // namespace
}  // namespace norva::core
