// Systems of n equations in n variables typed as text. The seven linear method keywords read a
// coefficient matrix off the equations by differencing at the origin and solve it directly or
// iteratively; any other keyword runs a multivariable Newton–Raphson iteration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct SystemSolverRequest {
  std::vector<std::string> equations;
  std::vector<std::string> variables;
  std::vector<double> initial_guesses;  // used only when it holds one value per equation
  std::string method;
  std::optional<double> tolerance;              // 1e-7 when absent; raised to at least 1e-14
  std::optional<std::uint64_t> max_iterations;  // 80 when absent; clamped to 5..500
};

struct SolutionValue {
  std::string name;
  double value = 0.0;
};

struct SolverStep {
  std::uint64_t iteration = 0;
  std::vector<double> values;
  double error_norm = 0.0;
};

struct SystemSolverResponse {
  bool converged = false;
  std::uint64_t iterations = 0;
  std::vector<SolutionValue> solutions;
  std::vector<SolverStep> steps;
  std::optional<std::vector<std::vector<double>>> extracted_matrix_a;
  std::optional<std::vector<double>> extracted_vector_b;
  std::optional<bool> diagonal_dominant;
  std::vector<double> residuals;
  std::string summary;
  // Newton–Raphson met its step test where the equations are not near zero (a jump, a pole):
  // not converged, and not for want of iterations either.
  bool stalled = false;
};

Result<SystemSolverResponse> solve_system(const SystemSolverRequest& request);

}  // namespace norva::core
