// Conversions between Matrix2D and the dense matrices of the linear-algebra library, used only
// at the boundary of the factorisations; the engine's records stay Matrix2D.
#pragma once

#include <cmath>

#include <Eigen/Dense>

#include "core/linalg/matrix2d.h"

namespace norva::core {

inline Eigen::MatrixXd to_eigen(const Matrix2D& a) {
  Eigen::MatrixXd m(static_cast<Eigen::Index>(a.rows), static_cast<Eigen::Index>(a.cols));
  for (std::size_t i = 0; i < a.rows; ++i) {
    for (std::size_t j = 0; j < a.cols; ++j) {
      m(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = a.data[i][j];
    }
  }
  return m;
}

template <class Derived>
Matrix2D from_eigen(const Eigen::MatrixBase<Derived>& m) {
  Matrix2D out =
      zero_matrix(static_cast<std::size_t>(m.rows()), static_cast<std::size_t>(m.cols()));
  for (Eigen::Index i = 0; i < m.rows(); ++i) {
    for (Eigen::Index j = 0; j < m.cols(); ++j) {
      out.data[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = m(i, j);
    }
  }
  return out;
}

// Every entry finite: the factorisations give no meaningful answer otherwise.
inline bool all_finite(const Matrix2D& a) {
  for (const auto& row : a.data) {
    for (double x : row) {
      if (!std::isfinite(x)) return false;
    }
  }
  return true;
}

// The entry that fixes the sign (or phase) of a singular vector or eigenvector: the one of
// largest magnitude, the first among entries within 1e-9 of it in relative terms, so that
// vectors like (1, -1)/√2 get the same orientation whatever the last bit of rounding says.
template <class Vector>
Eigen::Index leading_entry(const Vector& v) {
  const double largest = v.cwiseAbs().maxCoeff();
  for (Eigen::Index i = 0; i < v.size(); ++i) {
    if (std::abs(v(i)) >= largest * (1 - 1e-9)) return i;
  }
  return 0;
}

}  // namespace norva::core
