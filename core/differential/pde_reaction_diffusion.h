// solve_pde_reaction_diffusion: two species on [0, L],
//   u_t = Du u_xx + F(u, v, x, t),  v_t = Dv v_xx + G(u, v, x, t),
// with F, G and the initial profiles typed by the user; explicit Euler sub-steps, both
// fields clamped to +-10000.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct PdeReactionDiffusionRequest {
  std::string expr_f;  // F(u, v, x, t)
  std::string expr_g;  // G(u, v, x, t)
  std::string init_u;  // u(x, 0)
  std::string init_v;  // v(x, 0)
  double du = 0.0;
  double dv = 0.0;
  std::string boundary_type = "neumann";  // or "dirichlet", "periodic"
  double length = 0.0;
  double t_max = 0.0;
  std::uint64_t nx = 0;  // clamped to [15, 200]
  std::uint64_t nt = 0;  // clamped to [20, 10000]
};

struct PdeReactionDiffusionResponse {
  std::vector<double> x_coords;
  std::vector<double> time_snaps;
  std::vector<std::vector<double>> u_profiles;
  std::vector<std::vector<double>> v_profiles;
  double cfl = 0.0;  // r_max of the full step
  std::uint64_t substeps_used = 1;
  std::string summary;
};

Result<PdeReactionDiffusionResponse> solve_pde_reaction_diffusion(
    const PdeReactionDiffusionRequest& request);

}  // namespace norva::core
