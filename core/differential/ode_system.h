// solve_system_ode: a system s' = F(t, s) with a fixed step, with the data of a phase
// portrait. Planar mode: x' = expr_f, y' = expr_g. General mode (used when equations,
// var_names and initial_values are all given): one equation, name and initial value per
// component.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct OdeSystemRequest {
  std::string expr_f;
  std::string expr_g;
  std::string var_t;  // trimmed; blank means "t"
  std::string var_x;  // trimmed; blank means "x"
  std::string var_y;  // trimmed; blank means "y"
  double t0 = 0.0;
  double x0 = 0.0;
  double y0 = 0.0;
  double t_end = 0.0;
  double step_size = 0.0;
  std::optional<std::vector<std::string>> equations;
  std::optional<std::vector<std::string>> var_names;  // used as given, not trimmed
  std::optional<std::vector<double>> initial_values;
  std::optional<std::string> method;  // absent means "rk4"
  std::optional<std::uint64_t> phase_x_idx;
  std::optional<std::uint64_t> phase_y_idx;
};

struct TrajectoryPoint {
  double t = 0.0;
  double x = 0.0;  // component phase_x_idx
  double y = 0.0;  // component phase_y_idx
};

// A direction of the phase portrait at a grid position: unit length, or 0 and 0 where the
// field vanishes.
struct PhaseArrow {
  double x = 0.0;
  double y = 0.0;
  double dx = 0.0;
  double dy = 0.0;
};

struct OdeSystemResponse {
  std::vector<TrajectoryPoint> trajectory;
  std::vector<PhaseArrow> vector_field;
  std::vector<std::string> var_names;
  std::vector<std::vector<double>> multi_trajectory;  // rows [t, s[0], ..., s[d-1]]
  std::string summary;
  double elapsed_ms = 0.0;
};

inline constexpr std::uint64_t kMaxSystemOdeSteps = 100'000;

Result<OdeSystemResponse> solve_system_ode(const OdeSystemRequest& request);

}  // namespace norva::core
