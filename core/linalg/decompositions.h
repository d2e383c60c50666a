// The five factorisations of the matrix service. LU and Cholesky are small loops written out
// here (their pivot thresholds are part of the answers); QR, eigen and the SVD come from the
// linear-algebra library (Householder QR, symmetric and real Schur eigensolvers,
// divide-and-conquer SVD) and are converted to Matrix2D at the boundary.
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

// Eigenvalue j is eigenvalues[j] + i·eigenvalues_imag[j]. A complex pair a ± bi sits at j, j+1
// (b > 0 first); columns j and j+1 of `eigenvectors` then hold the real and imaginary parts of
// the eigenvector of a + bi (that of a − bi is its conjugate). Real eigenvectors have unit
// length, complex ones unit complex length; the leading entry (see leading_entry) is real and
// positive. Order: a triangular input keeps its diagonal order; any other input is sorted by
// descending modulus, then descending real part.
struct EigenDecomposition {
  std::vector<double> eigenvalues;
  Matrix2D eigenvectors;
  std::vector<double> eigenvalues_imag;
};

struct SvdDecomposition {
  Matrix2D u;                           // rows × cols; columns past min(rows, cols) are zero
  std::vector<double> singular_values;  // descending, padded with zeros to cols entries
  Matrix2D vt;                          // cols × cols
};

// Partial pivoting; a column whose largest candidate is below 1e-14 is skipped, not an error.
Result<LuDecomposition> lu(const Matrix2D& a);
// Householder with a non-negative diagonal of R; Q is orthonormal also for rank-deficient input.
Result<QrDecomposition> qr(const Matrix2D& a);
// Reads only the lower triangle.
Result<CholeskyDecomposition> cholesky(const Matrix2D& a);
// Symmetric input through the symmetric solver, any other through the real Schur form.
Result<EigenDecomposition> eigen(const Matrix2D& a);
Result<SvdDecomposition> svd(const Matrix2D& a);

// Validation plus every entry finite; QR, eigen and the SVD refuse NaN and infinities.
Status check_factorisable(const Matrix2D& a);

// The min(rows, cols) singular values, descending (no singular vectors).
Result<std::vector<double>> singular_values(const Matrix2D& a);
// Singular values at or below max(rows, cols)·σ₁·ε count as zero.
double rank_tolerance(std::size_t rows, std::size_t cols, double largest);

// Rank, 2-norm and 2-norm condition number (infinite for a rank-deficient matrix) from one SVD.
struct SpectralMeasures {
  std::size_t rank = 0;
  double norm_2 = 0.0;
  double condition = 0.0;
};
Result<SpectralMeasures> spectral_measures(const Matrix2D& a);

}  // namespace norva::core
