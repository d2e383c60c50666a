// solve_pde_heat: u_t = alpha u_xx on [0, L] by FTCS or Crank–Nicolson, or the advection
// u_t + alpha u_x = 0 by first-order upwind, from an initial profile typed in x.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/differential/pde_grid.h"
#include "core/support/result.h"

namespace norva::core {

struct PdeHeatRequest {
  std::string initial_profile;  // u(x, 0)
  double alpha = 0.0;           // diffusivity, or the advection speed
  double length = 0.0;          // <= 0 means 1
  std::uint64_t nx = 0;         // clamped to [10, 250]
  double t_max = 0.0;
  std::uint64_t nt = 0;                     // clamped to [20, 20000]
  std::string method = "ftcs";              // "cn"/"crank_nicolson", "upwind"/"advection"
  std::string boundary_type = "dirichlet";  // or "neumann", "periodic"
  double bc_left = 0.0;
  double bc_right = 0.0;
};

struct PdeHeatResponse {
  std::vector<double> x_coords;
  std::vector<double> time_snaps;
  std::vector<std::vector<double>> profiles;
  double r_value = 0.0;  // r (heat) or the CFL number (upwind) of the full step
  std::uint64_t substeps_used = 1;
  bool is_unconditionally_stable = false;
  std::string summary;
};

Result<PdeHeatResponse> solve_pde_heat(const PdeHeatRequest& request);

// The time-stepping part, from an initial profile already on the grid.
enum class HeatScheme { Ftcs, Upwind, CrankNicolson };

struct HeatSetup {
  HeatScheme scheme = HeatScheme::Ftcs;
  BoundaryKind boundary = BoundaryKind::Dirichlet;
  double bc_left = 0.0;
  double bc_right = 0.0;
  std::uint64_t steps = 0;     // M
  double dt = 0.0;             // one step
  std::uint64_t substeps = 1;  // K
  double number = 0.0;         // r' (FTCS), lambda' (upwind) of one sub-step; r (CN)
};

struct PdeSnapshots {
  std::vector<double> times;
  std::vector<std::vector<double>> profiles;
};

PdeSnapshots run_heat_scheme(const HeatSetup& setup, std::vector<double> u);

}  // namespace norva::core
