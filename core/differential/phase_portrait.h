// The phase portrait of an ODE system: unit directions of F on a 14 x 14 grid around the
// trajectory's projection on two components.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "core/differential/ode_stepper.h"
#include "core/differential/ode_system.h"

namespace norva::core {

inline constexpr int kPhaseGridSize = 14;

// One axis of the grid: the trajectory's range widened by max(20 %, 1) on both sides,
// sampled at 14 values from its lower end (the upper end itself is never sampled).
struct PhaseAxis {
  double lo = 0.0;
  double step = 0.0;

  static PhaseAxis around(double min, double max) {
    const double pad = std::max(0.2 * (max - min), 1.0);
    const double lo = min - pad;
    return {lo, ((max + pad) - lo) / kPhaseGridSize};
  }
};

// Grid positions go x outer, y inner. Each evaluates F at t0 on a copy of `state` with
// component px set to the position's x and then py to its y. Positions where F fails or
// gives a non-finite direction are skipped.
template <OdeRightHandSide F>
std::vector<PhaseArrow> phase_portrait(F& f, double t0, std::span<const double> state,
                                       std::size_t px, std::size_t py,
                                       std::span<const TrajectoryPoint> trajectory) {
  double min_x = trajectory[0].x, max_x = min_x, min_y = trajectory[0].y, max_y = min_y;
  for (const TrajectoryPoint& p : trajectory) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const PhaseAxis x_axis = PhaseAxis::around(min_x, max_x);
  const PhaseAxis y_axis = PhaseAxis::around(min_y, max_y);

  std::vector<PhaseArrow> arrows;
  arrows.reserve(kPhaseGridSize * kPhaseGridSize);
  std::vector<double> probe(state.begin(), state.end());
  std::vector<double> slope(state.size());
  for (int i = 0; i < kPhaseGridSize; ++i) {
    const double gx = x_axis.lo + i * x_axis.step;
    for (int j = 0; j < kPhaseGridSize; ++j) {
      const double gy = y_axis.lo + j * y_axis.step;
      std::copy(state.begin(), state.end(), probe.begin());
      probe[px] = gx;
      probe[py] = gy;
      if (!f(t0, probe, slope)) continue;
      const double fx = slope[px];
      const double fy = slope[py];
      if (!std::isfinite(fx) || !std::isfinite(fy)) continue;
      const double m = std::sqrt(fx * fx + fy * fy);
      if (m > 1e-12) {
        arrows.push_back({gx, gy, fx / m, fy / m});
      } else {
        arrows.push_back({gx, gy, 0.0, 0.0});
      }
    }
  }
  return arrows;
}

}  // namespace norva::core
