// What the 1D PDE solvers share: the boundary keywords, size clamps, the grid, the initial
// profiles and the bounded list of stored snapshots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/parser/expr.h"

namespace norva::core {

// Any keyword but the three known ones is Other; each solver says how Other behaves.
enum class BoundaryKind { Dirichlet, Neumann, Periodic, Other };

// The keyword is lower-cased before matching.
BoundaryKind boundary_kind(std::string_view keyword);

std::size_t clamp_count(std::uint64_t requested, std::size_t lo, std::size_t hi);

// x_i = i * dx for i = 0 ... n-1.
std::vector<double> grid_coordinates(std::size_t n, double dx);

// The formula at every x with x as its only variable; 0 where it cannot be evaluated.
std::vector<double> sample_profile(const Expr& formula, const std::vector<double>& xs);

// Profiles stored over a run of `steps` steps: the initial one, then every
// max(1, steps / 250)-th step and the last.
class SnapshotSchedule {
 public:
  explicit SnapshotSchedule(std::uint64_t steps)
      : steps_(steps), interval_(steps / 250 > 0 ? steps / 250 : 1) {}

  bool stores(std::uint64_t step) const { return step % interval_ == 0 || step == steps_; }
  std::size_t capacity() const { return static_cast<std::size_t>(steps_ / interval_ + 2); }

 private:
  std::uint64_t steps_;
  std::uint64_t interval_;
};

}  // namespace norva::core
