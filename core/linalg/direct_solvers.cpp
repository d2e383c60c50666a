/*
 * Solves the square system A·x = b in five ways: Gauss-Jordan on an augmented copy, or through the
 * LU, QR or Cholesky factorisation, or through the inverse of A. The factor-based solvers wrap the
 * row lists as a Matrix2D and pass factorisation errors through unchanged. Where needed they add
 * their own singularity test before substituting. Each returns x as a plain vector with one entry
 * per row of A.
 */
#include "core/linalg/direct_solvers.h"

#include <cmath>
#include <utility>

#include "core/linalg/decompositions.h"
#include "core/linalg/matrix2d.h"

namespace norva::core {

namespace {

// The column count comes from the first row; empty input gives a 0 × 0 matrix.
Matrix2D as_matrix(const DenseRows& a) {
  return Matrix2D{a.size(), a.empty() ? 0 : a.front().size(), a};
}

}  // namespace

Result<std::vector<double>> solve_gauss_jordan(const DenseRows& a, const std::vector<double>& b) {
  const std::size_t n = a.size();
  DenseRows m(n);
  // Builds [A | b], so row operations act on b as well and column n ends up holding x.
  for (std::size_t i = 0; i < n; ++i) {
    m[i].reserve(n + 1);
    m[i] = a[i];
    m[i].push_back(b[i]);
  }
  for (std::size_t j = 0; j < n; ++j) {
    std::size_t pivot = j;
    double largest = std::abs(m[j][j]);
    for (std::size_t r = j + 1; r < n; ++r) {
      if (std::abs(m[r][j]) > largest) {
        largest = std::abs(m[r][j]);
        pivot = r;
      }
    }
    // The negated comparison also fails on NaN; 1e-15 is stricter than the 1e-14 used by the LU
    // path.
    if (!(largest >= 1e-15)) {
      return make_error(ErrorKind::Singular, "Tekil (singüler) matris — tek çözüm yok");
    }
    std::swap(m[j], m[pivot]);
    const double p = m[j][j];
    // Columns before j are already zero in this row, so scaling starts at j.
    for (std::size_t c = j; c <= n; ++c) m[j][c] /= p;
    // Eliminating above as well as below the pivot leaves the identity on the left, so no back
    // substitution is needed. For [[2,1],[1,3]] and b = [3,5], the last column becomes [0.8, 1.4].
    for (std::size_t l = 0; l < n; ++l) {
      if (l == j) continue;
      const double f = m[l][j];
      for (std::size_t c = j; c <= n; ++c) m[l][c] -= f * m[j][c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = m[i][n];
  return x;
}

Result<std::vector<double>> solve_by_lu(const DenseRows& a, const std::vector<double>& b) {
  Result<LuDecomposition> f = lu(as_matrix(a));
  if (!f) return std::move(f).error();
  // lu skips tiny pivots instead of failing, so singularity is detected here from the determinant.
  if (!(std::abs(f->det) >= 1e-14)) {
    return make_error(ErrorKind::Singular, "LU Ayrışımı: Matris tekildir (det ≈ 0)");
  }
  const std::size_t n = a.size();
  const auto& l = f->l.data;
  const auto& u = f->u.data;
  const auto& p = f->p.data;
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) {
    double pb = 0.0;  // (P·b)[i]: the entry P's row i selects
    for (std::size_t k = 0; k < n; ++k) {
      // Each row of P holds a single 1, so this loop picks b at that column.
      if (p[i][k] != 0.0) pb = b[k];
    }
    double sum = 0.0;
    for (std::size_t k = 0; k < i; ++k) sum += l[i][k] * y[k];
    // L has a unit diagonal, so forward substitution needs no division.
    y[i] = pb - sum;
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double sum = 0.0;
    for (std::size_t k = i + 1; k < n; ++k) sum += u[i][k] * x[k];
    // Back substitution on U·x = y, from the last row up.
    x[i] = (y[i] - sum) / u[i][i];
  }
  return x;
}

Result<std::vector<double>> solve_by_inverse(const DenseRows& a, const std::vector<double>& b) {
  Result<Matrix2D> inv = inverse(as_matrix(a));
  if (!inv) return std::move(inv).error();
  // b becomes an n × 1 column, so its product with the inverse is an ordinary matrix product.
  Matrix2D column = zero_matrix(b.size(), 1);
  for (std::size_t i = 0; i < b.size(); ++i) column.data[i][0] = b[i];
  Result<Matrix2D> product = multiply(*inv, column);
  if (!product) return std::move(product).error();
  std::vector<double> x(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) x[i] = product->data[i][0];
  return x;
}

Result<std::vector<double>> solve_by_qr(const DenseRows& a, const std::vector<double>& b) {
  Result<QrDecomposition> f = qr(as_matrix(a));
  if (!f) return std::move(f).error();
  const std::size_t n = a.size();
  const auto& q = f->q.data;
  const auto& r = f->r.data;
  std::vector<double> y(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    // y = Qᵀ·b, reading q[k][i] as Qᵀ[i][k]; orthonormal columns make R·x = y equivalent to A·x =
    // b.
    for (std::size_t k = 0; k < n; ++k) y[i] += q[k][i] * b[k];
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    // The check happens during back substitution because qr accepts rank-deficient input.
    if (!(std::abs(r[i][i]) >= 1e-14)) {
      return make_error(ErrorKind::Singular, "QR Çözümü: R matrisi köşegeni sıfır (tekil sistem)");
    }
    double sum = 0.0;
    for (std::size_t k = i + 1; k < n; ++k) sum += r[i][k] * x[k];
    x[i] = (y[i] - sum) / r[i][i];
  }
  return x;
}

Result<std::vector<double>> solve_by_cholesky(const DenseRows& a, const std::vector<double>& b) {
  Result<CholeskyDecomposition> f = cholesky(as_matrix(a));
  if (!f) return std::move(f).error();
  const std::size_t n = a.size();
  const auto& l = f->l.data;
  std::vector<double> y(n);
  for (std::size_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (std::size_t k = 0; k < i; ++k) sum += l[i][k] * y[k];
    // Forward substitution for L·y = b divides by l_ii, which cholesky guarantees is positive.
    y[i] = (b[i] - sum) / l[i][i];
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double sum = 0.0;
    // l[k][i] is Lᵀ[i][k], so this solves Lᵀ·x = y without forming the transpose.
    for (std::size_t k = i + 1; k < n; ++k) sum += l[k][i] * x[k];
    x[i] = (y[i] - sum) / l[i][i];
  }
  return x;
}

}  // namespace norva::core
