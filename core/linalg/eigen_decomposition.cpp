// Eigenvalues and eigenvectors: the symmetric solver for symmetric input, the real Schur
// (Francis double-shift) solver for any other; then one ordering and one normalisation rule.
#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include <Eigen/Eigenvalues>

#include "core/linalg/decompositions.h"
#include "core/linalg/eigen_bridge.h"

namespace norva::core {

namespace {

using Complex = std::complex<double>;

// One real eigenpair, or one complex pair a ± bi carried by its member a + bi.
struct Eigenpair {
  Complex value;
  Eigen::VectorXcd vector;
  bool is_pair() const { return value.imag() != 0.0; }
};

bool exactly_symmetric(const Matrix2D& a) {
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = i + 1; j < a.cols; ++j) {
      if (a.data[i][j] != a.data[j][i]) return false;
    }
  }
  return true;
}

bool triangular(const Matrix2D& a) {
  bool upper = true;
  bool lower = true;
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) {
      if (a.data[i][j] == 0.0) continue;
      if (j < i) upper = false;
      if (j > i) lower = false;
    }
  }
  return upper || lower;
}

// Unit length; the leading entry made real and positive.
Eigen::VectorXcd normalised(Eigen::VectorXcd v) {
  v.normalize();
  const Eigen::Index lead = leading_entry(v);
  const double size = std::abs(v(lead));
  if (size > 0) v *= std::conj(v(lead)) / size;
  for (Eigen::Index i = 0; i < v.size(); ++i) {
    if (v(i).imag() == 0.0) v(i) = v(i).real();  // no -0 imaginary parts
  }
  return v;
}

std::vector<Eigenpair> symmetric_pairs(const Eigen::MatrixXd& m) {
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(m);
  std::vector<Eigenpair> pairs;
  if (solver.info() != Eigen::Success) return pairs;
  for (Eigen::Index j = 0; j < m.cols(); ++j) {
    pairs.push_back({solver.eigenvalues()(j), solver.eigenvectors().col(j).cast<Complex>()});
  }
  return pairs;
}

// The library lists a complex pair as a + bi then a − bi (b > 0); only the first is kept.
std::vector<Eigenpair> general_pairs(const Eigen::MatrixXd& m) {
  const Eigen::EigenSolver<Eigen::MatrixXd> solver(m);
  std::vector<Eigenpair> pairs;
  if (solver.info() != Eigen::Success) return pairs;
  const Eigen::VectorXcd values = solver.eigenvalues();
  const Eigen::MatrixXcd vectors = solver.eigenvectors();
  for (Eigen::Index j = 0; j < m.cols(); ++j) {
    Complex value = values(j);
    if (value.imag() < 0) continue;
    pairs.push_back({value, vectors.col(j)});
  }
  return pairs;
}

// Descending modulus, then descending real part. Keys are rounded to 12 significant digits of
// the largest modulus so that values equal up to rounding (±1, a pair and a real of the same
// size) keep a stable order instead of one decided by the last bit.
void sort_by_modulus(std::vector<Eigenpair>& pairs) {
  double largest = 0.0;
  for (const Eigenpair& p : pairs) largest = std::max(largest, std::abs(p.value));
  if (largest == 0.0) return;
  const auto key = [largest](double x) { return std::round(x / largest * 1e12); };
  std::stable_sort(pairs.begin(), pairs.end(), [&](const Eigenpair& l, const Eigenpair& r) {
    const double lm = key(std::abs(l.value));
    const double rm = key(std::abs(r.value));
    if (lm != rm) return lm > rm;
    return key(l.value.real()) > key(r.value.real());
  });
}

// Triangular input: the eigenvalues are the diagonal, listed in its order; each diagonal
// entry takes the nearest computed eigenvalue not yet used, with the real part of its
// eigenvector (rounding can split a repeated real eigenvalue into a tiny complex pair).
std::vector<Eigenpair> in_diagonal_order(const Matrix2D& a, const std::vector<Eigenpair>& pairs) {
  std::vector<Eigenpair> single;
  for (const Eigenpair& p : pairs) {
    single.push_back({p.value, normalised(p.vector)});
    if (p.is_pair()) single.push_back({std::conj(p.value), normalised(p.vector.conjugate())});
  }
  std::vector<Eigenpair> ordered;
  std::vector<bool> used(single.size(), false);
  for (std::size_t i = 0; i < a.rows; ++i) {
    const double d = a.data[i][i];
    std::size_t best = single.size();
    for (std::size_t k = 0; k < single.size(); ++k) {
      if (used[k]) continue;
      if (best == single.size() ||
          std::abs(single[k].value - d) < std::abs(single[best].value - d)) {
        best = k;
      }
    }
    used[best] = true;
    ordered.push_back({d, single[best].vector.real().cast<Complex>()});
  }
  return ordered;
}

}  // namespace

Result<EigenDecomposition> eigen(const Matrix2D& a) {
  if (Status s = check_factorisable(a); !s) return std::move(s).error();
  if (a.rows != a.cols) {
    return make_error(ErrorKind::DimensionMismatch, "Özdeğerler için kare matris zorunludur");
  }
  const Eigen::MatrixXd m = to_eigen(a);
  std::vector<Eigenpair> pairs = exactly_symmetric(a) ? symmetric_pairs(m) : general_pairs(m);
  std::size_t count = 0;
  for (const Eigenpair& p : pairs) count += p.is_pair() ? 2 : 1;
  if (count != a.rows) {
    return make_error(ErrorKind::Convergence, "Özdeğer hesabı yakınsamadı");
  }
  if (triangular(a)) {
    pairs = in_diagonal_order(a, pairs);
  } else {
    sort_by_modulus(pairs);
  }

  const std::size_t n = a.rows;
  EigenDecomposition out;
  out.eigenvectors = zero_matrix(n, n);
  const auto put_column = [&](std::size_t j, const Eigen::VectorXd& column) {
    for (std::size_t i = 0; i < n; ++i)
      out.eigenvectors.data[i][j] = column(static_cast<Eigen::Index>(i));
  };
  for (const Eigenpair& p : pairs) {
    const Eigen::VectorXcd v = normalised(p.vector);
    const std::size_t j = out.eigenvalues.size();
    out.eigenvalues.push_back(p.value.real());
    out.eigenvalues_imag.push_back(p.is_pair() ? p.value.imag() : 0.0);
    put_column(j, v.real());
    if (p.is_pair()) {
      out.eigenvalues.push_back(p.value.real());
      out.eigenvalues_imag.push_back(-p.value.imag());
      put_column(j + 1, v.imag());
    }
  }
  return out;
}

}  // namespace norva::core
