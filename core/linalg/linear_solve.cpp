/*
 * Solves one square system by copying A and b into augmented rows, reducing them to
 * upper-triangular form with partial pivoting, then back-substituting; the residual is recomputed
 * afterwards from the request's untouched A and b.
 */
#include "core/linalg/linear_solve.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace norva::core {

Result<LinearSolveResponse> solve_linear(const LinearSolveRequest& request) {
  const Matrix2D& a = request.a;
  const std::vector<double>& b = request.b;
  if (Status s = validate_within(a, limits::kMaxDirectMatrixSize); !s) {
    return std::move(s).error();
  }
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "A matrisi kare olmalıdır (n x n)");
  }
  const std::size_t n = a.rows;
  if (b.size() != n) {
    return make_error(
        ErrorKind::DimensionMismatch,
        fmt::format("b vektörü boyutu ({}) ile A satır sayısı ({}) eşleşmiyor", b.size(), n));
  }
  // Each working row is A's row with b_i appended, so column n carries the right-hand side through
  // every row operation.
  std::vector<std::vector<double>> m(n);
  for (std::size_t i = 0; i < n; ++i) {
    m[i].reserve(n + 1);
    m[i] = a.data[i];
    m[i].push_back(b[i]);
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    double largest = std::abs(m[k][k]);
    for (std::size_t r = k + 1; r < n; ++r) {
      if (std::abs(m[r][k]) > largest) {
        largest = std::abs(m[r][k]);
        pivot = r;
      }
    }
    // Written negated so that a column whose entries are NaN is also reported as singular.
    if (!(largest >= 1e-13)) {
      return make_error(ErrorKind::Singular,
                        "Denklem sistemi tekil veya bağımlı (çözümsüz veya sonsuz çözüm)");
    }
    std::swap(m[k], m[pivot]);
    for (std::size_t r = k + 1; r < n; ++r) {
      const double f = m[r][k] / m[k][k];
      for (std::size_t c = k; c <= n; ++c) m[r][c] -= f * m[k][c];
    }
  }
  LinearSolveResponse out;
  out.solution.assign(n, 0.0);
  // Runs i from n−1 down to 0; the i-- > 0 form stops cleanly at zero with an unsigned index.
  for (std::size_t i = n; i-- > 0;) {
    double sum = 0.0;
    for (std::size_t j = i + 1; j < n; ++j) sum += m[i][j] * out.solution[j];
    out.solution[i] = (m[i][n] - sum) / m[i][i];
  }
  // Uses the request's matrix, not the reduced rows, so the norm measures the answer against the
  // system as given.
  double squares = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    double row = 0.0;
    for (std::size_t j = 0; j < n; ++j) row += a.data[i][j] * out.solution[j];
    const double r = row - b[i];
    squares += r * r;
  }
  out.residual_norm = std::sqrt(squares);
  return out;
}

}  // namespace norva::core
