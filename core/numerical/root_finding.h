// Root finding for one-variable formulas: four iterative methods and a scan of an interval
// for every sign change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct RootFinderRequest {
  std::string expression;  // may be an equation "lhs = rhs"
  std::string variable;    // blank means x
  std::string method;      // newton, secant, bisection, regula_falsi/false_position, scan_all/all
  double a = 0.0;
  std::optional<double> b;
  std::optional<double> tolerance;              // 1e-7 when absent; at least 1e-15
  std::optional<std::uint64_t> max_iterations;  // 100 when absent; clamped to 5..1000
};

struct RootStep {
  std::uint64_t iteration = 0;
  double x = 0.0;
  double f_x = 0.0;
  double error_estimate = 0.0;
  double rel_error_pct = 0.0;
};

struct RootFinderResponse {
  double root = 0.0;
  double f_at_root = 0.0;
  std::uint64_t iterations_count = 0;
  bool converged = false;
  std::vector<RootStep> steps;
  std::vector<double> all_roots;
  std::string summary;
};

Result<RootFinderResponse> find_root(const RootFinderRequest& request);

}  // namespace norva::core
