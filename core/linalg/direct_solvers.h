// Direct solvers of a square system A·x = b (A given as n rows of n numbers), as the
// equation-system solver offers them. Each keeps its own singularity threshold: the thresholds
// are absolute, not scaled to the matrix.
#pragma once

#include <vector>

#include "core/support/result.h"

namespace norva::core {

using DenseRows = std::vector<std::vector<double>>;

// Gauss–Jordan on [A | b]; a pivot below 1e-15 is singular.
Result<std::vector<double>> solve_gauss_jordan(const DenseRows& a, const std::vector<double>& b);
// Through the LU factorisation; |det| below 1e-14 is singular.
Result<std::vector<double>> solve_by_lu(const DenseRows& a, const std::vector<double>& b);
// x = A⁻¹·b with the matrix inverse.
Result<std::vector<double>> solve_by_inverse(const DenseRows& a, const std::vector<double>& b);
// Through the QR factorisation; a diagonal entry of R below 1e-14 is singular.
Result<std::vector<double>> solve_by_qr(const DenseRows& a, const std::vector<double>& b);
// Through the Cholesky factorisation (lower triangle of A only).
Result<std::vector<double>> solve_by_cholesky(const DenseRows& a, const std::vector<double>& b);

}  // namespace norva::core
