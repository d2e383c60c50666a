// QR and the singular value decomposition, through Householder reflections and the
// divide-and-conquer SVD of the linear-algebra library; the rank, the 2-norm and the condition
// number rest on the same singular values.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <Eigen/SVD>

#include "core/linalg/decompositions.h"
#include "core/linalg/eigen_bridge.h"

namespace norva::core {

namespace {

// Non-finite entries are reported as a domain error rather than being passed to the
// factorisations.
Status check_finite(const Matrix2D& a) {
  if (all_finite(a)) return ok_status();
  return make_error(ErrorKind::Domain, "Matris sonlu olmayan (NaN veya sonsuz) eleman içeriyor");
}

EngineError svd_failed() {
  return make_error(ErrorKind::Convergence, "Tekil değer ayrışımı yakınsamadı");
}

}  // namespace

// The shape is validated before finiteness, so all_finite only ever scans well-formed data.
Status check_factorisable(const Matrix2D& a) {
  if (Status s = validate(a); !s) return s;
  return check_finite(a);
}

Result<QrDecomposition> qr(const Matrix2D& a) {
  if (Status s = check_factorisable(a); !s) return std::move(s).error();
  // Only tall or square inputs are accepted, so the thin Q is rows × cols and R is cols × cols.
  if (a.rows < a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "QR Ayrışımı için satır >= sütun olmalıdır");
  }
  const auto m = static_cast<Eigen::Index>(a.rows);
  const auto n = static_cast<Eigen::Index>(a.cols);
  const Eigen::HouseholderQR<Eigen::MatrixXd> h(to_eigen(a));
  // Multiplying the implicit Householder Q by an m × n identity keeps its first n columns, which
  // form the thin Q.
  Eigen::MatrixXd q = h.householderQ() * Eigen::MatrixXd::Identity(m, n);
  // The upper triangle of the top n rows of the packed factor is R; the rows below it hold
  // reflector data.
  Eigen::MatrixXd r = h.matrixQR().topRows(n).triangularView<Eigen::Upper>();
  // A non-negative diagonal makes the factorisation unique for full-rank inputs.
  for (Eigen::Index i = 0; i < n; ++i) {
    // Flipping row i of R and column i of Q together leaves Q·R unchanged; for example r(0,0) = −3
    // becomes 3.
    if (r(i, i) < 0) {
      r.row(i).tail(n - i) *= -1;
      q.col(i) *= -1;
    }
  }
  return QrDecomposition{from_eigen(q), from_eigen(r)};
}

Result<SvdDecomposition> svd(const Matrix2D& a) {
  if (Status s = check_factorisable(a); !s) return std::move(s).error();
  // The full V is cols × cols, so that derived size is refused before the factorisation allocates
  // it.
  if (Status s = check_derived_size(a.cols, a.cols); !s) return std::move(s).error();
  const Eigen::BDCSVD<Eigen::MatrixXd> f(to_eigen(a), Eigen::ComputeThinU | Eigen::ComputeFullV);
  if (f.info() != Eigen::Success) return svd_failed();
  const auto n = static_cast<Eigen::Index>(a.cols);
  const Eigen::Index k = f.singularValues().size();  // min(rows, cols)
  // When rows < cols, the thin U has only k = rows columns, and the remaining columns are padded
  // with zeros to give a rows × cols U.
  Eigen::MatrixXd u = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(a.rows), n);
  u.leftCols(k) = f.matrixU();
  Eigen::MatrixXd v = f.matrixV();
  for (Eigen::Index j = 0; j < n; ++j) {
    // Each column of V is signed so that the entry chosen by leading_entry is non-negative.
    // Flipping the matching column of U keeps U·Σ·Vᵀ equal to A.
    const Eigen::Index lead = leading_entry(v.col(j));
    if (v(lead, j) < 0) {
      v.col(j) *= -1;
      u.col(j) *= -1;
    }
  }
  SvdDecomposition out;
  out.u = from_eigen(u);
  // The singular values are padded with zeros to length cols, to match the cols × cols V.
  out.singular_values.assign(static_cast<std::size_t>(n), 0.0);
  for (Eigen::Index j = 0; j < k; ++j) {
    out.singular_values[static_cast<std::size_t>(j)] = f.singularValues()(j);
  }
  out.vt = from_eigen(v.transpose());
  return out;
}

Result<std::vector<double>> singular_values(const Matrix2D& a) {
  if (Status s = check_factorisable(a); !s) return std::move(s).error();
  // Only the values are computed, with no U or V, so no derived-size check is needed.
  const Eigen::BDCSVD<Eigen::MatrixXd> f(to_eigen(a));
  if (f.info() != Eigen::Success) return svd_failed();
  const Eigen::VectorXd& s = f.singularValues();
  return std::vector<double>(s.data(), s.data() + s.size());
}

// Singular values at or below max(rows, cols) · σmax · machine epsilon count as zero.
double rank_tolerance(std::size_t rows, std::size_t cols, double largest) {
  return static_cast<double>(std::max(rows, cols)) * largest *
         std::numeric_limits<double>::epsilon();
}

}  // namespace norva::core
