#include "core/linalg/decompositions.h"

#include <cmath>
#include <utility>

namespace norva::core {

namespace {

constexpr int kEigenRounds = 200;

double off_diagonal_sum(const Matrix2D& a) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) {
      if (i != j) s += std::abs(a.data[i][j]);
    }
  }
  return s;
}

double below_diagonal_sum(const Matrix2D& a) {
  double s = 0.0;
  for (std::size_t i = 1; i < a.rows; ++i) {
    for (std::size_t j = 0; j < i; ++j) s += std::abs(a.data[i][j]);
  }
  return s;
}

// For a non-symmetric A the accumulated V holds Schur vectors, not eigenvectors. When the
// iteration left T = VᵀAV upper triangular, eigenvector j is V·y with y solving
// (T - λ_j I)·y = 0, y_j = 1, found by back substitution.
Matrix2D eigenvectors_from_schur(const Matrix2D& t, const Matrix2D& v) {
  const std::size_t n = t.rows;
  Matrix2D vectors = zero_matrix(n, n);
  std::vector<double> y(n);
  for (std::size_t j = 0; j < n; ++j) {
    const double lambda = t.data[j][j];
    std::fill(y.begin(), y.end(), 0.0);
    y[j] = 1.0;
    const double smallest = 1e-14 * std::max(1.0, std::abs(lambda));
    for (std::size_t i = j; i-- > 0;) {
      double sum = 0.0;
      for (std::size_t k = i + 1; k <= j; ++k) sum += t.data[i][k] * y[k];
      double denominator = t.data[i][i] - lambda;
      // Repeated eigenvalues would divide by zero; keep the sign and bound the magnitude.
      if (std::abs(denominator) < smallest)
        denominator = std::signbit(denominator) ? -smallest : smallest;
      y[i] = -sum / denominator;
    }
    double length = 0.0;
    std::vector<double> column(n, 0.0);
    for (std::size_t r = 0; r < n; ++r) {
      for (std::size_t k = 0; k <= j; ++k) column[r] += v.data[r][k] * y[k];
      length += column[r] * column[r];
    }
    length = std::sqrt(length);
    for (std::size_t r = 0; r < n; ++r) {
      vectors.data[r][j] = length > 0.0 ? column[r] / length : column[r];
    }
  }
  return vectors;
}

}  // namespace

Result<LuDecomposition> lu(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxDirectMatrixSize); !s) {
    return std::move(s).error();
  }
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "LU Ayrışımı için kare matris gereklidir");
  }
  const std::size_t n = a.rows;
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
    if (largest < 1e-14) continue;
    if (pivot != k) {
      std::swap(u[k], u[pivot]);
      std::swap(out.p.data[k], out.p.data[pivot]);
      for (std::size_t c = 0; c < k; ++c) std::swap(l[k][c], l[pivot][c]);
      sign = -sign;
    }
    for (std::size_t j = k + 1; j < n; ++j) {
      l[j][k] = u[j][k] / u[k][k];
      u[j][k] = 0.0;
      for (std::size_t t = k + 1; t < n; ++t) u[j][t] -= u[k][t] * l[j][k];
    }
  }
  double det = sign;
  for (std::size_t i = 0; i < n; ++i) det *= u[i][i];
  out.det = det;
  return out;
}

Result<QrDecomposition> qr(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxDirectMatrixSize); !s) {
    return std::move(s).error();
  }
  if (a.rows < a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "QR Ayrışımı için satır >= sütun olmalıdır");
  }
  const std::size_t m = a.rows;
  const std::size_t n = a.cols;
  QrDecomposition out{zero_matrix(m, n), zero_matrix(n, n)};
  auto& q = out.q.data;
  auto& r = out.r.data;
  Matrix2D v = a;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Classical Gram–Schmidt: project the original column, not the partly reduced one.
      double dot = 0.0;
      for (std::size_t k = 0; k < m; ++k) dot += q[k][j] * a.data[k][i];
      r[j][i] = dot;
      for (std::size_t k = 0; k < m; ++k) v.data[k][i] -= dot * q[k][j];
    }
    double norm = 0.0;
    for (std::size_t k = 0; k < m; ++k) norm += v.data[k][i] * v.data[k][i];
    norm = std::sqrt(norm);
    r[i][i] = norm;
    if (norm > 1e-12) {
      for (std::size_t k = 0; k < m; ++k) q[k][i] = v.data[k][i] / norm;
    }
  }
  return out;
}

Result<CholeskyDecomposition> cholesky(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxDirectMatrixSize); !s) {
    return std::move(s).error();
  }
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

Result<EigenDecomposition> eigen(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxSpectralMatrixSize); !s) {
    return std::move(s).error();
  }
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "Özdeğerler için kare matris zorunludur");
  }
  const std::size_t n = a.rows;
  Matrix2D ak = a;
  Matrix2D v = identity(n);
  for (int round = 0; round < kEigenRounds; ++round) {
    Result<QrDecomposition> f = qr(ak);
    if (!f) return std::move(f).error();
    Result<Matrix2D> next = multiply(f->r, f->q);
    if (!next) return std::move(next).error();
    Result<Matrix2D> accumulated = multiply(v, f->q);
    if (!accumulated) return std::move(accumulated).error();
    ak = std::move(*next);
    v = std::move(*accumulated);
    if (off_diagonal_sum(ak) < 1e-10) break;
  }
  EigenDecomposition out;
  out.eigenvalues.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.eigenvalues.push_back(ak.data[i][i]);
  const bool triangular = below_diagonal_sum(ak) < 1e-10;
  out.eigenvectors =
      !is_symmetric_within(a, 1e-9) && triangular ? eigenvectors_from_schur(ak, v) : std::move(v);
  return out;
}

Result<SvdDecomposition> svd(const Matrix2D& a) {
  if (Status s = validate_within(a, limits::kMaxSpectralMatrixSize); !s) {
    return std::move(s).error();
  }
  if (Status s = check_derived_size(a.cols, a.cols); !s) return std::move(s).error();
  Result<Matrix2D> at = transpose(a);
  if (!at) return std::move(at).error();
  Result<Matrix2D> gram = multiply(*at, a);
  if (!gram) return std::move(gram).error();
  Result<EigenDecomposition> e = eigen(*gram);
  if (!e) return std::move(e).error();
  const std::size_t m = a.rows;
  const std::size_t n = a.cols;
  SvdDecomposition out;
  out.singular_values.reserve(n);
  for (double lambda : e->eigenvalues) {
    out.singular_values.push_back(lambda > 0.0 ? std::sqrt(lambda) : 0.0);
  }
  out.vt = *transpose(e->eigenvectors);
  out.u = zero_matrix(m, n);
  const auto& v = e->eigenvectors.data;
  for (std::size_t j = 0; j < n; ++j) {
    const double sigma = out.singular_values[j];
    if (!(sigma > 1e-12)) continue;
    for (std::size_t k = 0; k < m; ++k) {
      double sum = 0.0;
      for (std::size_t l = 0; l < n; ++l) sum += a.data[k][l] * v[l][j];
      out.u.data[k][j] = sum / sigma;
    }
  }
  return out;
}

}  // namespace norva::core
