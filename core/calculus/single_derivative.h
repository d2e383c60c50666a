// The derivative of a one-variable formula at a point by finite differences, for orders 1
// to 4 at once, with the exact value beside each estimate, the symbolic text of each order
// and the tangent and normal lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct SingleDerivativeRequest {
  std::string expression;
  std::string variable;  // trimmed; "x" when blank
  double x0 = 0.0;
  std::uint64_t order = 1;  // 0 counts as 1, above 4 as 4
  std::optional<double> step_size;
  std::optional<std::string> method;            // "forward", "backward", else central
  std::optional<std::uint32_t> accuracy_order;  // 2, 4 (default) or 6
};

struct DerivativeOrderRow {
  unsigned order = 1;
  double value = 0.0;
  std::string symbolic;
  std::string formula_hint;
  // The derivative by automatic differentiation and the estimate's actual error
  // (value - exact); none where the derivative is undefined.
  std::optional<double> exact;
  std::optional<double> error;
};

struct SingleDerivativeResponse {
  unsigned order = 1;
  double value = 0.0;
  double y0 = 0.0;
  std::string symbolic_derivative;
  double tangent_slope = 0.0;
  double tangent_intercept = 0.0;
  std::string tangent_equation;
  std::optional<double> normal_slope;  // none for a vertical normal
  std::optional<double> normal_intercept;
  std::string normal_equation;
  std::vector<DerivativeOrderRow> orders_table;  // orders 1, 2, 3, 4
  std::string summary;
  std::optional<double> exact_value;  // row k's exact and error
  std::optional<double> error;
};

Result<SingleDerivativeResponse> calculate_single_derivative(
    const SingleDerivativeRequest& request);

}  // namespace norva::core
