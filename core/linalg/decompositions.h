// The five factorisations of the matrix service. These particular small dense algorithms and
// their thresholds are part of the answers the interface shows, so they are written out here
// rather than taken from a library.
#pragma once

#include <vector>

#include "core/linalg/matrix2d.h"
#include "core/support/result.h"

namespace norva::core {

struct LuDecomposition {
  Matrix2D l;  // unit lower triangular
  Matrix2D u;  // upper triangular
  Matrix2D p;  // row permutation: P·A = L·U
  double det = 0.0;
};

struct QrDecomposition {
  Matrix2D q;  // rows × cols
  Matrix2D r;  // cols × cols, upper triangular
};

struct CholeskyDecomposition {
  Matrix2D l;
};

struct EigenDecomposition {
  std::vector<double> eigenvalues;  // in index order, not sorted
  Matrix2D eigenvectors;            // column j belongs to eigenvalue j
};

struct SvdDecomposition {
  Matrix2D u;                           // rows × cols
  std::vector<double> singular_values;  // in eigenvalue order, not sorted
  Matrix2D vt;                          // cols × cols
};

// Partial pivoting; a column whose largest candidate is below 1e-14 is skipped, not an error.
Result<LuDecomposition> lu(const Matrix2D& a);
// Classical Gram–Schmidt; a column of norm at most 1e-12 leaves a zero column in Q.
Result<QrDecomposition> qr(const Matrix2D& a);
// Reads only the lower triangle.
Result<CholeskyDecomposition> cholesky(const Matrix2D& a);
// Unshifted QR iteration, at most 200 rounds.
Result<EigenDecomposition> eigen(const Matrix2D& a);
// Through the eigen-decomposition of AᵀA.
Result<SvdDecomposition> svd(const Matrix2D& a);

// From the singular values: the largest (starting from 0), and the ratio of the largest to
// the smallest, infinite when the smallest is at most 1e-14.
double largest_singular_value(const std::vector<double>& singular_values);
double condition_from_singular_values(const std::vector<double>& singular_values);

}  // namespace norva::core
