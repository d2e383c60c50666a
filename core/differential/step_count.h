// Step and sub-step counts of the fixed-step solvers.
#pragma once

#include <cstdint>

#include "core/support/result.h"

namespace norva::core {

// round(span / h), halves away from zero, as an unsigned count: negative or NaN gives 0,
// anything beyond the range the largest count.
std::uint64_t fixed_step_count(double span, double h);

// Sub-steps per time step of an explicit scheme: 1 while `number` (its stability number)
// is at most `threshold`, else ceil(number / `target`), saturating.
std::uint64_t substep_count(double number, double threshold, double target);

// Refuses a run of more than a million sub-steps in all (K per step over M steps), which
// would keep a worker busy for hours with no way to cancel it.
inline constexpr std::uint64_t kMaxTotalSubsteps = 1'000'000;
Status check_total_substeps(std::uint64_t substeps, std::uint64_t steps);

}  // namespace norva::core
