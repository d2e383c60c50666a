// solve_pde_wave: u_tt = c^2 u_xx on [0, L] from an initial displacement and velocity typed
// in x, by the explicit leapfrog scheme with sub-steps when the Courant number is too large.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/differential/pde_grid.h"
#include "core/differential/pde_heat.h"
#include "core/support/result.h"

namespace norva::core {

struct PdeWaveRequest {
  std::string initial_pos;  // u(x, 0)
  std::string initial_vel;  // u_t(x, 0)
  double wave_speed = 0.0;
  double length = 0.0;
  double t_max = 0.0;
  std::uint64_t nx = 0;                     // clamped to [10, 250]
  std::uint64_t nt = 0;                     // clamped to [20, 20000]
  std::string boundary_type = "dirichlet";  // or "neumann", "periodic"
  double bc_left = 0.0;
  double bc_right = 0.0;
};

struct PdeWaveResponse {
  std::vector<double> x_coords;
  std::vector<double> time_snaps;
  std::vector<std::vector<double>> profiles;
  double cfl = 0.0;  // c dt / dx of the requested step
  std::uint64_t substeps_used = 1;
  std::string summary;
};

Result<PdeWaveResponse> solve_pde_wave(const PdeWaveRequest& request);

}  // namespace norva::core
