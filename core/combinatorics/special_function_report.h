// The special-function calculator: one selected function at x, and beside it a fixed table
// of seventeen elementary and special function values at the same x.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct SpecialFunctionRequest {
  std::string function_name;  // "gamma", "beta", "erf", "bessel_j0", "bessel_j1", ...
  double x = 0.0;
  std::optional<double> y;         // second argument of beta, base of log_b (default 2)
  std::optional<std::uint32_t> n;  // Legendre degree (default 2)
};

struct SpecialFunctionResponse {
  std::string function_name;  // display name, not the keyword
  double value = 0.0;
  std::string description;
  std::vector<std::pair<std::string, std::string>> report_lines;  // label, text
};

Result<SpecialFunctionResponse> calculate_special_function(const SpecialFunctionRequest& request);

// The report table at x with logarithm base b; the Gamma line is left out where Gamma fails.
std::vector<std::pair<std::string, std::string>> special_function_report(double x, double base);

}  // namespace norva::core
