/*
 * Factorises square matrices with explicit loops: LU with partial pivoting, which also yields the
 * determinant, and Cholesky built from the lower triangle. Both validate the matrix and reject
 * non-square input before any arithmetic.
 */
#include "core/linalg/decompositions.h"

#include <cmath>
#include <utility>

namespace norva::core {

Result<LuDecomposition> lu(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "LU Ayrışımı için kare matris gereklidir");
  }
  const std::size_t n = a.rows;
  // U starts as a copy of A and both L and P as the identity; elimination then rewrites U in
  // place.
  LuDecomposition out{identity(n), a, identity(n), 0.0};
  auto& l = out.l.data;
  auto& u = out.u.data;
  double sign = 1.0;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    double largest = std::abs(u[k][k]);
    for (std::size_t r = k + 1; r < n; ++r) {
      if (std::abs(u[r][k]) > largest) {
        largest = std::abs(u[r][k]);
        pivot = r;
      }
    }
    // A column with no candidate of at least 1e-14 is left unreduced, so its tiny diagonal entry
    // makes det close to zero.
    if (largest < 1e-14) continue;
    if (pivot != k) {
      std::swap(u[k], u[pivot]);
      std::swap(out.p.data[k], out.p.data[pivot]);
      // Only the multipliers already stored left of column k move with the row swap; the unit
      // diagonal of L stays in place.
      for (std::size_t c = 0; c < k; ++c) std::swap(l[k][c], l[pivot][c]);
      sign = -sign;
    }
    for (std::size_t j = k + 1; j < n; ++j) {
      l[j][k] = u[j][k] / u[k][k];
      u[j][k] = 0.0;
      for (std::size_t t = k + 1; t < n; ++t) u[j][t] -= u[k][t] * l[j][k];
    }
  }
  // det(A) = sign·Πu_ii. For [[0,1],[2,3]] the rows swap (sign -1), U = [[2,3],[0,1]], and det =
  // -2.
  double det = sign;
  for (std::size_t i = 0; i < n; ++i) det *= u[i][i];
  out.det = det;
  return out;
}

Result<CholeskyDecomposition> cholesky(const Matrix2D& a) {
  if (Status s = validate(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch,
                      "Cholesky ayrışımı için kare matris gereklidir");
  }
  const std::size_t n = a.rows;
  CholeskyDecomposition out{zero_matrix(n, n)};
  auto& l = out.l.data;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      double s = 0.0;
      for (std::size_t k = 0; k < j; ++k) s += l[i][k] * l[j][k];
      if (j < i) {
        l[i][j] = (a.data[i][j] - s) / l[j][j];
      } else {
        const double d = a.data[i][i] - s;
        // The negated test also rejects a NaN pivot. For [[4,2],[2,3]]: l00 = 2, l10 = 1, d = 3 -
        // 1 = 2, and l11 = √2.
        if (!(d > 0.0)) {
          return make_error(ErrorKind::Domain,
                            "Matris pozitif tanımlı (positive definite) değil; Cholesky "
                            "uygulanamaz.");
        }
        l[i][i] = std::sqrt(d);
      }
    }
  }
  return out;
}

}  // namespace norva::core
