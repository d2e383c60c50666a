/*
 * Builds the Hessian of a parsed formula of one to six variables at a point, then its determinant
 * and a text verdict. calculate_hessian parses the formula, checks the variable count, evaluates f
 * at the base point and clamps the step. ShiftedEvaluator then re-evaluates f on a copy of the
 * base bindings with one or two coordinates moved. This gives each diagonal entry from three
 * samples and each upper off-diagonal entry from four corners, mirrored below the diagonal.
 * hessian_determinant and classify run last, on the finished matrix.
 */
#include "core/calculus/hessian.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// f at the base point with the listed entries moved, in the order given.
class ShiftedEvaluator {
 public:
  ShiftedEvaluator(const Expr& f, const VariableMap& base) : f_(f), base_(base) {}

  // Each call copies the base bindings, so shifts never accumulate between calls. A shift is added
  // to the entry's own value, and when two pairs name one variable the later one wins.
  Result<double> at(std::initializer_list<std::pair<const VariablePoint*, double>> shifts) const {
    VariableMap map = base_;
    for (const auto& [point, shift] : shifts) map.set(point->name, point->value + shift);
    return evaluate_expr(f_, map);
  }

 private:
  const Expr& f_;
  const VariableMap& base_;
};

// Only with two variables does the verdict use f_xx. The tests are exact, so D > 0 with f_xx
// exactly 0, or D exactly 0, falls to the indeterminate case.
std::string classify(std::size_t n, double d, double h00) {
  if (n == 2) {
    if (d > 0 && h00 > 0) return "Yerel Minimum (Hessian Pozitif Tanımlı: D > 0, f_xx > 0)";
    if (d > 0 && h00 < 0) return "Yerel Maksimum (Hessian Negatif Tanımlı: D > 0, f_xx < 0)";
    if (d < 0) return "Semer / Eyer Noktası (Saddle Point: D < 0)";
    return "Test Belirsiz (det(H) ≈ 0, İkinci Türev Testi Yetersiz)";
  }
  if (d > 0) return "det(H) > 0 (Pozitif Determinant)";
  if (d < 0) return "det(H) < 0 (Semer / Karışık İşaret)";
  return "det(H) ≈ 0 (Singüler / Dejeneratif)";
}

}  // namespace

// Takes the matrix by value because elimination overwrites it. Example: [[2, 1], [1, 3]] gives 2·3
// − 1·1 = 5, and an empty matrix gives 1.
double hessian_determinant(std::vector<std::vector<double>> a) {
  const std::size_t n = a.size();
  if (n == 0) return 1.0;
  if (n == 1) return a[0][0];
  if (n == 2) return a[0][0] * a[1][1] - a[0][1] * a[1][0];
  if (n == 3) {
    return ((a[1][1] * a[2][2] - a[2][1] * a[1][2]) * a[0][0] -
            (a[2][2] * a[1][0] - a[1][2] * a[2][0]) * a[0][1]) +
           (a[2][1] * a[1][0] - a[1][1] * a[2][0]) * a[0][2];
  }
  double d = 1.0;
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t pivot = j;
    for (std::size_t k = j + 1; k < n; ++k) {
      if (std::fabs(a[k][j]) > std::fabs(a[pivot][j])) pivot = k;
    }
    if (pivot != j) {
      std::swap(a[pivot], a[j]);
      // A row swap flips the sign of the determinant.
      d = -d;
    }
    if (std::fabs(a[j][j]) < 1e-15) return 0.0;
    for (std::size_t k = j + 1; k < n; ++k) {
      const double factor = a[k][j] / a[j][j];
      // Only columns right of j are updated. Column j below the pivot is never read again, so it
      // is left as is. d ends as the signed product of the pivots.
      for (std::size_t l = j + 1; l < n; ++l) a[k][l] -= a[j][l] * factor;
    }
    d *= a[j][j];
  }
  return d;
}

Result<HessianResponse> calculate_hessian(const HessianRequest& request) {
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  const std::size_t n = request.variables.size();
  if (n == 0) return make_error(ErrorKind::InvalidParameter, "En az 1 değişken girilmelidir");
  if (n > kMaxHessianVariables) {
    return make_error(ErrorKind::InvalidParameter,
                      "Hessian matrisi için maksimum 6 değişken desteklenir");
  }

  HessianResponse response;
  for (const VariablePoint& point : request.variables) response.var_names.push_back(point.name);
  const VariableMap base = bind_points(request.variables);
  Result<double> f0 = evaluate_expr(parsed->root, base);
  if (!f0) return std::move(f0).error();
  // The step is the requested value, or 1e-4, kept within [1e-8, 0.1]: 0.5 becomes 0.1 and 1e-12
  // becomes 1e-8.
  const double h = std::min(0.1, std::max(1e-8, request.step_size.value_or(1e-4)));

  const ShiftedEvaluator f(parsed->root, base);
  auto& H = response.matrix;
  H.assign(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) {
    const VariablePoint* xi = &request.variables[i];
    Result<double> plus = f.at({{xi, h}});
    if (!plus) return std::move(plus).error();
    Result<double> minus = f.at({{xi, -h}});
    if (!minus) return std::move(minus).error();
    // Three-point second difference. For f = x² it gives ((x+h)² − 2x² + (x−h)²)/h² = 2 for any h.
    H[i][i] = (*plus - 2 * *f0 + *minus) / (h * h);
    for (std::size_t j = i + 1; j < n; ++j) {
      const VariablePoint* xj = &request.variables[j];
      double corners[4];
      const double signs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
      for (int c = 0; c < 4; ++c) {
        Result<double> value = f.at({{xi, signs[c][0] * h}, {xj, signs[c][1] * h}});
        if (!value) return std::move(value).error();
        corners[c] = *value;
      }
      // For f = x·y the corners give 4h²/(4h²) = 1. Only j > i is sampled, so n variables cost 2n
      // + 2n(n−1) evaluations after f0.
      H[i][j] = H[j][i] = (corners[0] - corners[1] - corners[2] + corners[3]) / (4 * h * h);
    }
  }

  response.determinant = hessian_determinant(H);
  // H[0][0] exists because n == 0 was rejected above.
  response.classification = classify(n, response.determinant, H[0][0]);
  response.summary =
      fmt::format("{}x{} Hessian Matrisi hesaplandı. det(H) = {}. Karakterizasyon: {}", n, n,
                  format_fixed(response.determinant, 6), response.classification);
  return response;
}

}  // namespace norva::core
