// Partial derivatives of a formula of several variables at a point: the partial derivative
// by one target variable, the gradient with its norm and, for a usable direction, the
// directional derivative. Five-point central differences throughout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/parser/variable_point.h"
#include "core/support/result.h"

namespace norva::core {

struct PartialDerivativeRequest {
  std::string expression;
  std::string target_var;
  std::vector<VariablePoint> variables;  // the point, in the order the gradient is reported
  std::optional<double> step_size;
  std::optional<std::vector<double>> direction;  // one component per variable
};

// ∂f/∂name at the point.
using GradientEntry = VariablePoint;

struct PartialDerivativeResponse {
  std::string target_var;  // as sent
  double value = 0.0;
  std::string symbolic_partial;
  std::vector<GradientEntry> gradient;
  double gradient_norm = 0.0;
  std::optional<double> directional_derivative;
  std::optional<std::vector<double>> unit_direction;
  std::string summary;
};

Result<PartialDerivativeResponse> calculate_partial_derivative(
    const PartialDerivativeRequest& request);

}  // namespace norva::core
