// The Taylor expansion of a two-variable formula about a centre up to the third order, by
// central differences with fixed steps, with the tangent plane, the quadratic form, the
// gradient and Hessian, the classification of the centre and the error at a test point.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct MultivariableTaylorRequest {
  std::string expression;
  std::string var_x;  // trimmed; "x" when blank
  std::string var_y;  // trimmed; "y" when blank
  double center_x = 0.0;
  double center_y = 0.0;
  std::uint32_t degree = 1;      // 0 and 1: first order; 2: second; 3 and more: third
  std::optional<double> test_x;  // center_x + 0.2
  std::optional<double> test_y;  // center_y + 0.2
};

struct PartialDerivativeEntry {
  std::string symbol;
  unsigned order_x = 0;
  unsigned order_y = 0;
  double value = 0.0;
  double coefficient = 0.0;
  std::string fraction;
};

struct MultivariableTaylorResponse {
  std::string expansion_plain;
  std::string expansion_fraction;
  std::string linear_tangent_plane;
  std::string quadratic_form;
  double value_at_center = 0.0;
  std::array<double, 2> gradient{};
  std::array<std::array<double, 2>, 2> hessian{};
  double hessian_det = 0.0;
  std::string extrema_classification;
  std::vector<PartialDerivativeEntry> partial_derivatives;
  std::optional<double> test_exact;  // none when f cannot be evaluated at the test point
  double test_approx = 0.0;
  std::optional<double> test_error;
};

Result<MultivariableTaylorResponse> calculate_multivariable_taylor(
    const MultivariableTaylorRequest& request);

}  // namespace norva::core
