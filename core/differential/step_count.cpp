/*
 * Turns the real-valued step counts of the fixed-step solvers into saturating unsigned integers,
 * and bounds the product of sub-steps and steps.
 */
#include "core/differential/step_count.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/support/number_format.h"

namespace norva::core {
namespace {

std::uint64_t saturating_to_uint64(double x) {
  // Written as a negated comparison so that NaN, zero and negatives all give 0.
  if (!(x > 0.0)) return 0;
  // 2^64 is exact as a double; everything from there on saturates.
  if (x >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(x);
}

}  // namespace

std::uint64_t fixed_step_count(double span, double h) {
  // For example, span 1 and h 0.3 give 3.33, which rounds to 3 steps.
  return saturating_to_uint64(round_half_away(span / h));
}

std::uint64_t substep_count(double number, double threshold, double target) {
  // A NaN number fails the comparison and gives 1 sub-step.
  if (!(number > threshold)) return 1;
  // For example, number 2.0 and target 0.9 give ceil(2.22) = 3.
  return saturating_to_uint64(std::ceil(number / target));
}

Status check_total_substeps(std::uint64_t substeps, std::uint64_t steps) {
  std::uint64_t total = 0;
  // On overflow the total saturates to the maximum, which always fails the bound, and the message
  // shows that maximum.
  if (__builtin_mul_overflow(substeps, steps, &total)) {
    total = std::numeric_limits<std::uint64_t>::max();
  }
  if (total <= kMaxTotalSubsteps) return ok_status();
  return make_error(ErrorKind::InvalidParameter,
                    fmt::format("Kararlılık için gereken toplam alt-adım sayısı çok yüksek ({}), "
                                "en fazla 1.000.000 alt-adıma izin verilir",
                                total));
}

}  // namespace norva::core
