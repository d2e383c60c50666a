// Definite integrals of a one-variable formula: four composite rules always computed together
// and compared against the Gauss–Legendre value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct IntegrationRequest {
  std::string expression;
  std::string variable;  // blank means x
  double a = 0.0;
  double b = 0.0;
  std::optional<std::uint64_t> intervals;  // 200 when absent; clamped to 6..100000
  std::string method;                      // trapezoid, simpson13, simpson38 or gauss
};

struct IntegrationComparison {
  std::string method_name;
  double value = 0.0;
  std::uint64_t intervals_used = 0;
  double diff_from_gauss = 0.0;
};

struct IntegrationResponse {
  double value = 0.0;
  std::string method;
  std::uint64_t intervals_used = 0;
  std::vector<IntegrationComparison> comparison;
  std::string summary;
};

Result<IntegrationResponse> integrate(const IntegrationRequest& request);

}  // namespace norva::core
