// The wave solver: a standing wave, the sub-step rule, the snapshot times, the ends and the
// checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/differential/pde_wave.h"

namespace norva::core {

using namespace std::string_literals;
namespace {

// nx 17 and nt 20 over t_max 0.625: dx = 1/16, dt = 1/32, so the Courant number is c / 2.
PdeWaveRequest exact_grid(double c) {
  PdeWaveRequest request;
  // sin(pi*x) is zero at both ends of the unit length, so it matches fixed zero ends as a single
  // standing mode.
  request.initial_pos = "sin(pi*x)"s;
  request.initial_vel = "0"s;
  request.wave_speed = c;
  request.length = 1;
  request.t_max = 0.625;
  request.nx = 17;
  request.nt = 20;
  return request;
}

TEST(PdeWave, StandingWaveOscillatesLikeCosine) {
  PdeWaveRequest request = exact_grid(1);
  // dx = 1/99 and dt = 2/400 = 1/200 give a Courant number of 99/200 ≈ 0.495, so no sub-steps are
  // needed; the exact solution is cos(pi t) sin(pi x).
  request.nx = 100;
  request.nt = 400;
  request.t_max = 2;
  const auto result = solve_pde_wave(request);
  ASSERT_TRUE(result) << result.error().display();
  const double pi = std::numbers::pi;
  for (std::size_t k = 0; k < result->profiles.size(); ++k) {
    const double phase = std::cos(pi * result->time_snaps[k]);
    for (std::size_t i = 0; i < result->x_coords.size(); ++i) {
      EXPECT_NEAR(result->profiles[k][i], phase * std::sin(pi * result->x_coords[i]), 1e-3);
    }
  }
  // The last snapshot lands on t_max itself.
  EXPECT_NEAR(result->time_snaps.back(), 2.0, 1e-12);
}

TEST(PdeWave, InitialVelocityStartsTheMotion) {
  PdeWaveRequest request = exact_grid(1);
  request.initial_pos = "0"s;
  request.initial_vel = "sin(pi*x)"s;
  request.nx = 100;
  request.nt = 400;
  // With a zero start and velocity sin(pi x), the exact solution is sin(pi t) sin(pi x) / pi; only
  // the midpoint column 50 is checked.
  request.t_max = 1;
  const auto result = solve_pde_wave(request);
  ASSERT_TRUE(result);
  const double pi = std::numbers::pi;
  for (std::size_t k = 0; k < result->profiles.size(); ++k) {
    const double amplitude = std::sin(pi * result->time_snaps[k]) / pi;
    EXPECT_NEAR(result->profiles[k][50], amplitude * std::sin(pi * result->x_coords[50]), 1e-3);
  }
}

TEST(PdeWave, CourantAboveLimitSplitsEveryStep) {
  const auto at_limit = solve_pde_wave(exact_grid(1.96));
  ASSERT_TRUE(at_limit);
  // cfl is c · dt / dx = 1.96 / 2, and at 0.98 the step is not split.
  EXPECT_EQ(at_limit->cfl, 0.98);
  EXPECT_EQ(at_limit->substeps_used, 1u);

  const auto split = solve_pde_wave(exact_grid(2));
  ASSERT_TRUE(split);
  // cfl reports the unsplit number 1.0 even though each step runs as two. This count and the ones
  // below all fit K = ceil(cfl / 0.9): 1.0 / 0.9 gives 2, and 45000 / 0.9 gives 50000.
  EXPECT_EQ(split->cfl, 1.0);
  EXPECT_EQ(split->substeps_used, 2u);
  // The summary shows the unsplit CFL to four decimals, the factor K, and the request's nx and nt,
  // not the 40 sub-steps.
  EXPECT_EQ(split->summary,
            "1D Dalga Denklemi (Leapfrog): CFL = 1.0000 (Alt-adım: 2x), 17 uzamsal nokta, 20 "
            "zaman adımı.");
  // T = 40 sub-steps, all stored but the first: 0, 2dt', 3dt', ..., 40dt'.
  ASSERT_EQ(split->time_snaps.size(), 40u);
  // Each of the 20 steps is split in two, so dt' = t_max / (nt · K) = 0.625 / 40.
  const double sub_dt = 0.625 / 40;
  EXPECT_EQ(split->time_snaps[0], 0.0);
  EXPECT_EQ(split->time_snaps[1], 2 * sub_dt);
  EXPECT_EQ(split->time_snaps.back(), 40 * sub_dt);
}

TEST(PdeWave, LongRunsStoreEveryIntervalAndTheLast) {
  PdeWaveRequest request = exact_grid(1);
  request.nt = 1001;  // S = 4: steps 4, 8, ..., 1000 and 1001
  const auto result = solve_pde_wave(request);
  ASSERT_TRUE(result);
  // The count is one initial profile, 250 multiples of 4 up to 1000, and step 1001: 1 + 250 + 1 =
  // 252.
  ASSERT_EQ(result->profiles.size(), 252u);
  const double dt = 0.625 / 1001;
  EXPECT_EQ(result->time_snaps[1], 4 * dt);
  EXPECT_EQ(result->time_snaps.back(), 1001 * dt);
}

TEST(PdeWave, EndsFollowTheBoundaryKeyword) {
  PdeWaveRequest request = exact_grid(1);  // rho = 1/4
  const auto fixed = solve_pde_wave(request);
  ASSERT_TRUE(fixed);
  for (const auto& u : fixed->profiles) {
    // Fixed ends hold exactly 0.0 in every stored profile, not merely a value near it.
    EXPECT_EQ(u.front(), 0.0);
    EXPECT_EQ(u.back(), 0.0);
  }

  // Periodic: the first sub-step takes the fixed values, later ones the neighbours' mean.
  request.initial_pos = "0"s;
  request.boundary_type = "PERIODIC"s;
  request.bc_left = 1;
  request.bc_right = 1;
  const auto periodic = solve_pde_wave(request);
  ASSERT_TRUE(periodic);
  const auto& second = periodic->profiles[1];
  // The values fit rho = 1/4 times the end value 1: u[1] and u[15] rise to 0.25. The midpoint is
  // out of reach and stays 0, and the ends then read 0.25.
  EXPECT_EQ(second[1], 0.25);
  EXPECT_EQ(second[second.size() - 2], 0.25);
  EXPECT_EQ(second[8], 0.0);
  EXPECT_EQ(second.front(), 0.25);
  EXPECT_EQ(second.back(), 0.25);

  request.initial_pos = "x"s;
  request.boundary_type = "neumann"s;
  const auto insulated = solve_pde_wave(request);
  ASSERT_TRUE(insulated);
  // The initial profile x is stored as given, with ends 0 and 1; the Neumann copying shows only
  // from the next stored profile on.
  EXPECT_EQ(insulated->profiles[0].front(), 0.0);
  EXPECT_EQ(insulated->profiles[0].back(), 1.0);
  for (std::size_t k = 1; k < insulated->profiles.size(); ++k) {
    const auto& u = insulated->profiles[k];
    EXPECT_EQ(u.front(), u[1]);
    EXPECT_EQ(u.back(), u[u.size() - 2]);
  }
}

TEST(PdeWave, ChecksRunInOrder) {
  const EngineError positive{ErrorKind::InvalidParameter,
                             "Dalga hızı (c), uzunluk ve t_max pozitif olmalıdır"};
  PdeWaveRequest request = exact_grid(0);
  request.initial_vel = "(1"s;
  // c is still 0 here, so the parse error is reported ahead of the positivity check.
  EXPECT_EQ(solve_pde_wave(request).error(),
            make_error(ErrorKind::Parse, "Kapanış parantezi ')' eksik"));
  request.initial_vel = "0"s;
  // A non-positive c, length or t_max each give this same message.
  EXPECT_EQ(solve_pde_wave(request).error(), positive);
  request.wave_speed = 1;
  request.length = 0;
  EXPECT_EQ(solve_pde_wave(request).error(), positive);
  request.length = 1;
  request.t_max = -1;
  EXPECT_EQ(solve_pde_wave(request).error(), positive);

  // c = 90000 needs K = 50000 sub-steps of each of the 20 steps: a million, still allowed.
  request.t_max = 0.625;
  request.wave_speed = 90000;
  const auto million = solve_pde_wave(request);
  ASSERT_TRUE(million) << million.error().display();
  EXPECT_EQ(million->substeps_used, 50000u);
  request.wave_speed = 90000.1;
  // c = 90000.1 gives cfl 45000.05 and K = 50001; 50001 × 20 = 1000020 is the count in the
  // message.
  EXPECT_EQ(solve_pde_wave(request).error(),
            make_error(ErrorKind::InvalidParameter,
                       "Kararlılık için gereken toplam alt-adım sayısı çok yüksek (1000020), en "
                       "fazla 1.000.000 alt-adıma izin verilir"));
}

}  // namespace
}  // namespace norva::core
