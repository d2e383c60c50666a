// A·x = b for one right-hand side by Gaussian elimination with partial pivoting, with the
// residual so the user can judge the accuracy.
#pragma once

#include <vector>

#include "core/linalg/matrix2d.h"
#include "core/support/result.h"

namespace norva::core {

struct LinearSolveRequest {
  Matrix2D a;
  std::vector<double> b;
};

struct LinearSolveResponse {
  std::vector<double> solution;
  double residual_norm = 0.0;  // ‖A·x − b‖₂ with the A and b of the request
};

// A pivot below 1e-13 (last column included) is reported as a singular system.
Result<LinearSolveResponse> solve_linear(const LinearSolveRequest& request);

}  // namespace norva::core
