// Step counts, the sub-step rule and its bound, and the tridiagonal solve behind
// Crank–Nicolson.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/differential/step_count.h"
#include "core/differential/tridiagonal.h"

namespace norva::core {
namespace {

// Step counts are the span over the step size rounded to nearest: 1/0.3 ≈ 3.33 gives 3 and 1/3
// gives 0. A negative span gives 0, and a quotient beyond the integer range saturates at the
// uint64 maximum.
TEST(StepCount, RoundsHalvesAwayAndSaturates) {
  EXPECT_EQ(fixed_step_count(1, 0.4), 3u);  // 2.5
  EXPECT_EQ(fixed_step_count(1, 0.3), 3u);
  EXPECT_EQ(fixed_step_count(1, 3), 0u);
  EXPECT_EQ(fixed_step_count(-5, 1), 0u);
  EXPECT_EQ(fixed_step_count(1e300, 1e-300), std::numeric_limits<std::uint64_t>::max());
}

TEST(StepCount, SubStepsOnlyAboveTheThreshold) {
  // A value equal to the second argument keeps one sub-step. Above it, the ratio to the third
  // argument is rounded up: 0.5 / 0.45 ≈ 1.11 gives 2, and 4.5 / 0.45 = 10 gives 10.
  EXPECT_EQ(substep_count(0.48, 0.48, 0.45), 1u);
  EXPECT_EQ(substep_count(0.5, 0.48, 0.45), 2u);
  EXPECT_EQ(substep_count(4.5, 0.48, 0.45), 10u);
  EXPECT_EQ(substep_count(1e300, 0.48, 0.45), std::numeric_limits<std::uint64_t>::max());
}

TEST(StepCount, TotalIsBoundedAtAMillionAndReportedSaturated) {
  // 50000 × 20 is exactly 1000000, the largest total accepted.
  EXPECT_TRUE(check_total_substeps(50000, 20));
  EXPECT_EQ(check_total_substeps(50001, 20).error(),
            make_error(ErrorKind::InvalidParameter,
                       "Kararlılık için gereken toplam alt-adım sayısı çok yüksek (1000020), en "
                       "fazla 1.000.000 alt-adıma izin verilir"));
  // This product overflows, and the message reports the saturated uint64 maximum instead of a
  // wrapped value.
  EXPECT_EQ(
      check_total_substeps(std::numeric_limits<std::uint64_t>::max() / 2, 20000).error().detail,
      "Kararlılık için gereken toplam alt-adım sayısı çok yüksek (18446744073709551615), en "
      "fazla 1.000.000 alt-adıma izin verilir");
}

TEST(Tridiagonal, SolvesAndGuardsZeroPivots) {
  // [2 1 0; 1 3 1; 0 1 2] x = [3 5 3] has x = [1 1 1].
  TridiagonalSystem system{{0, 1, 1}, {2, 3, 2}, {1, 1, 0}};
  const std::vector<double> d{3, 5, 3};
  std::vector<double> x(3), scratch;
  // The system lists sub-, main and super-diagonal in that order; the unused first sub entry and
  // last super entry are 0.
  solve_tridiagonal(system, d, x, scratch);
  EXPECT_DOUBLE_EQ(x[0], 1.0);
  EXPECT_DOUBLE_EQ(x[1], 1.0);
  EXPECT_DOUBLE_EQ(x[2], 1.0);

  // A zero first pivot is replaced by 1e-15 instead of dividing by zero.
  TridiagonalSystem singular{{0, 1}, {0, 1}, {0, 0}};
  const std::vector<double> rhs{1e-15, 2};
  solve_tridiagonal(singular, rhs, x, scratch);
  // With the pivot set to 1e-15, x0 = 1e-15 / 1e-15 = 1, and the second row x0 + x1 = 2 then gives
  // x1 = 1.
  EXPECT_DOUBLE_EQ(x[0], 1.0);
  EXPECT_DOUBLE_EQ(x[1], 1.0);
}

}  // namespace
}  // namespace norva::core
