// Matrix2D: the one dense matrix of the engine and of its JSON answers, with its validation and
// the element-wise and algebraic operations. Every operation validates its operands before it
// allocates anything from their declared sizes, because matrices arrive from outside.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/support/result.h"
#include "core/support/work_limits.h"

namespace norva::core {

struct Matrix2D {
  std::size_t rows = 0;
  std::size_t cols = 0;
  std::vector<std::vector<double>> data;  // data[i][j]: row i, column j

  friend bool operator==(const Matrix2D&, const Matrix2D&) = default;
};

// rows and cols at least 1, `data` holding exactly rows rows of cols entries each.
Status validate(const Matrix2D& a);

// The most entries a matrix the engine builds beyond its inputs' sizes may hold (a product of
// a column by a row, AᵀA of a wide matrix, the coefficients of n equations).
using limits::kMaxDerivedEntries;

// validate, then both dimensions at most `largest`: for operations whose work grows as n³
// (limits::kMaxDirectMatrixSize, limits::kMaxSpectralMatrixSize).
Status validate_within(const Matrix2D& a, std::size_t largest);

// Refuses a derived rows × cols matrix above kMaxDerivedEntries before it is allocated.
Status check_derived_size(std::size_t rows, std::size_t cols);

// Unchecked builders for sizes the caller already trusts.
Matrix2D zero_matrix(std::size_t rows, std::size_t cols);
Matrix2D identity(std::size_t n);

Result<Matrix2D> add(const Matrix2D& a, const Matrix2D& b);
Result<Matrix2D> subtract(const Matrix2D& a, const Matrix2D& b);
// Entries of A with magnitude at most 1e-15 contribute nothing.
Result<Matrix2D> multiply(const Matrix2D& a, const Matrix2D& b);
Result<Matrix2D> scale(const Matrix2D& a, double factor);
Result<Matrix2D> transpose(const Matrix2D& a);
Result<Matrix2D> hadamard_multiply(const Matrix2D& a, const Matrix2D& b);
Result<Matrix2D> hadamard_divide(const Matrix2D& a, const Matrix2D& b);

Result<double> trace(const Matrix2D& a);
Result<double> determinant(const Matrix2D& a);
Result<std::size_t> rank(const Matrix2D& a);
Result<double> norm_1(const Matrix2D& a);
Result<double> norm_inf(const Matrix2D& a);
Result<double> norm_frobenius(const Matrix2D& a);
Result<double> norm_2(const Matrix2D& a);
Result<double> condition_number(const Matrix2D& a);

Result<Matrix2D> rref(const Matrix2D& a);
Result<Matrix2D> inverse(const Matrix2D& a);
// X with A·X = B, or Aᵀ·X = B when `transposed`.
Result<Matrix2D> solve(const Matrix2D& a, const Matrix2D& b, bool transposed);

// For a square matrix: no pair j < k differs from its mirror by more than `tolerance`.
bool is_symmetric_within(const Matrix2D& a, double tolerance);

// The bmatrix form; never fails and does not validate.
std::string latex_bmatrix(const Matrix2D& a);

}  // namespace norva::core
