// solve_single_ode: one first-order initial-value problem y' = f(t, y) with a fixed step,
// f typed by the user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct OdeSingleRequest {
  std::string expression;  // f(t, y)
  std::string var_t;       // trimmed; blank means "t"
  std::string var_y;       // trimmed; blank means "y"
  double t0 = 0.0;
  double y0 = 0.0;
  double t_end = 0.0;
  double step_size = 0.0;
  std::string method;  // "euler", "heun", "rk8"; anything else runs RK4
};

struct OdePoint {
  double t = 0.0;
  double y = 0.0;
  double dydx = 0.0;  // f(t, y), or 0 where f cannot be evaluated
};

struct OdeSingleResponse {
  std::vector<OdePoint> points;
  std::string summary;
  double elapsed_ms = 0.0;
};

inline constexpr std::uint64_t kMaxSingleOdeSteps = 100'000;

Result<OdeSingleResponse> solve_single_ode(const OdeSingleRequest& request);

}  // namespace norva::core
