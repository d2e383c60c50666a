// The Hessian of a formula of one to six variables at a point by central differences, its
// determinant and the classification of the point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/parser/variable_point.h"
#include "core/support/result.h"

namespace norva::core {

struct HessianRequest {
  std::string expression;
  std::vector<VariablePoint> variables;  // their order is the row and column order
  std::optional<double> step_size;
};

struct HessianResponse {
  std::vector<std::string> var_names;
  std::vector<std::vector<double>> matrix;  // matrix[i][j] = ∂²f/∂xi∂xj
  double determinant = 0.0;
  std::string classification;
  std::string summary;
};

inline constexpr std::size_t kMaxHessianVariables = 6;

Result<HessianResponse> calculate_hessian(const HessianRequest& request);

// The determinant as the Hessian reports it: closed forms up to 3×3, elimination with
// partial pivoting above (a pivot below 1e-15 in magnitude makes it exactly 0).
double hessian_determinant(std::vector<std::vector<double>> a);

}  // namespace norva::core
