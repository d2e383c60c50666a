// The time stepping of the reaction–diffusion solver over any reaction terms: the command
// passes the user's compiled formulas, the benchmarks the same terms in C++.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/differential/pde_grid.h"

namespace norva::core {

inline constexpr double kReactionDiffusionBound = 10000.0;

struct ReactionDiffusionSetup {
  BoundaryKind boundary = BoundaryKind::Neumann;
  std::uint64_t steps = 0;     // M
  double dt = 0.0;             // one step
  std::uint64_t substeps = 1;  // K
  double delta = 0.0;          // one sub-step
  double ru = 0.0;             // Du delta / dx^2
  double rv = 0.0;             // Dv delta / dx^2
};

struct ReactionDiffusionSnapshots {
  std::vector<double> times;
  std::vector<std::vector<double>> u;
  std::vector<std::vector<double>> v;
};

// Reaction: a callable (t, x, u, v, f, g) -> void that sets F and G at every interior
// point: x, u and v hold the interior points' values, f and g receive the terms. A term
// that cannot be evaluated at a point is 0 there.
template <class Reaction>
ReactionDiffusionSnapshots run_reaction_diffusion(const ReactionDiffusionSetup& setup,
                                                  const std::vector<double>& xs,
                                                  std::vector<double> u, std::vector<double> v,
                                                  Reaction& reaction) {
  const std::size_t n = xs.size();
  const SnapshotSchedule schedule(setup.steps);
  ReactionDiffusionSnapshots snapshots;
  snapshots.times.reserve(schedule.capacity());
  snapshots.u.reserve(schedule.capacity());
  snapshots.v.reserve(schedule.capacity());
  snapshots.times.push_back(0.0);
  snapshots.u.push_back(u);
  snapshots.v.push_back(v);

  const auto clamp = [](double value) {
    return std::clamp(value, -kReactionDiffusionBound, kReactionDiffusionBound);
  };
  std::vector<double> u_next(n), v_next(n);
  const std::size_t interior = n - 2;
  std::vector<double> f(interior), g(interior);
  const auto inner = [interior](const std::vector<double>& values) {
    return std::span<const double>(values).subspan(1, interior);
  };
  for (std::uint64_t k = 1; k <= setup.steps; ++k) {
    for (std::uint64_t s = 0; s < setup.substeps; ++s) {
      const double t = static_cast<double>(k - 1) * setup.dt + static_cast<double>(s) * setup.delta;
      reaction(t, inner(xs), inner(u), inner(v), std::span<double>(f), std::span<double>(g));
      for (std::size_t i = 1; i + 1 < n; ++i) {
        u_next[i] =
            clamp(u[i] + setup.ru * (u[i - 1] - 2 * u[i] + u[i + 1]) + setup.delta * f[i - 1]);
        v_next[i] =
            clamp(v[i] + setup.rv * (v[i - 1] - 2 * v[i] + v[i + 1]) + setup.delta * g[i - 1]);
      }
      const std::size_t last = n - 1;
      switch (setup.boundary) {
        case BoundaryKind::Periodic:
          u_next[0] = u_next[last] = (u_next[1] + u_next[last - 1]) / 2;
          v_next[0] = v_next[last] = (v_next[1] + v_next[last - 1]) / 2;
          break;
        case BoundaryKind::Dirichlet:
          u_next[0] = u[0];
          u_next[last] = u[last];
          v_next[0] = v[0];
          v_next[last] = v[last];
          break;
        default:  // zero flux
          u_next[0] = u_next[1];
          u_next[last] = u_next[last - 1];
          v_next[0] = v_next[1];
          v_next[last] = v_next[last - 1];
      }
      u.swap(u_next);
      v.swap(v_next);
    }
    if (schedule.stores(k)) {
      snapshots.times.push_back(static_cast<double>(k) * setup.dt);
      snapshots.u.push_back(u);
      snapshots.v.push_back(v);
    }
  }
  return snapshots;
}

}  // namespace norva::core
