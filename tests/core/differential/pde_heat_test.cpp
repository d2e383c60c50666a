// The heat and advection solver: accuracy against the exact decay, the sub-step rule of
// each scheme, clamps, snapshots, boundaries and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/differential/pde_heat.h"

namespace norva::core {

using namespace std::string_literals;
namespace {

// nx 17 and nt 20 over t_max 0.625 give dx = 1/16 and dt = 1/32, both exact, so
// r = 8 alpha and the CFL number is alpha / 2.
PdeHeatRequest exact_grid(double alpha, std::string method = "ftcs") {
  // Fields not set here keep their defaults, including the boundary type and end values.
  PdeHeatRequest request;
  request.initial_profile = "sin(pi*x)"s;
  request.alpha = alpha;
  request.length = 1;
  request.nx = 17;
  request.t_max = 0.625;
  request.nt = 20;
  request.method = std::move(method);
  return request;
}

TEST(PdeHeat, SineDecaysLikeExpOfMinusPiSquaredTime) {
  // Here dx = 1/49 and dt = 0.0005 give r = 1.2005, so FTCS has to split each step.
  for (const char* method : {"ftcs", "cn"}) {
    PdeHeatRequest request = exact_grid(1, method);
    request.nx = 50;
    request.nt = 200;
    request.t_max = 0.1;
    const auto result = solve_pde_heat(request);
    ASSERT_TRUE(result) << result.error().display();
    // 200 steps give 201 snapshots, since every step is kept at this size.
    ASSERT_EQ(result->profiles.size(), 201u);
    const double pi = std::numbers::pi;
    for (std::size_t k = 0; k < result->profiles.size(); ++k) {
      // The exact solution is e^(-π² t) sin(πx), checked to 2e-3 for both schemes.
      const double decay = std::exp(-pi * pi * result->time_snaps[k]);
      for (std::size_t i = 0; i < result->x_coords.size(); ++i) {
        EXPECT_NEAR(result->profiles[k][i], decay * std::sin(pi * result->x_coords[i]), 2e-3)
            << method << " t=" << result->time_snaps[k] << " x=" << result->x_coords[i];
      }
    }
    // The last snapshot time reaches t_max to within rounding.
    EXPECT_NEAR(result->time_snaps.back(), 0.1, 1e-15);
  }
}

TEST(PdeHeat, SubStepsFollowEachSchemesStabilityNumber) {
  struct Case {
    const char* method;
    double alpha;
    double number;
    std::uint64_t substeps;
    bool unconditionally_stable;
    const char* summary;
  };
  // r = 8 alpha for FTCS and CN, and CFL = alpha/2 for upwind. An r of 0.48 runs one step, while
  // 0.5 already splits into two. A CFL of 0.9 runs one step, while 1.0 splits. Crank-Nicolson
  // never splits and is marked unconditionally stable. Keywords match regardless of case, with
  // advection an alias of upwind and Crank_Nicolson of cn.
  const Case cases[] = {
      {"ftcs", 0.06, 0.48, 1, false,
       "1D Isı Denklemi (FTCS Sonlu Farklar): r/CFL = 0.4800 (Alt-adım: 1x), 17 uzamsal nokta, "
       "20 zaman adımı."},
      {"FTCS", 0.0625, 0.5, 2, false,
       "1D Isı Denklemi (FTCS Sonlu Farklar): r/CFL = 0.5000 (Alt-adım: 2x), 17 uzamsal nokta, "
       "20 zaman adımı."},
      {"upwind", 1.8, 0.9, 1, false,
       "1D Adveksiyon (Upwind Şeması): r/CFL = 0.9000 (Alt-adım: 1x), 17 uzamsal nokta, 20 "
       "zaman adımı."},
      {"ADVECTION", 2, 1.0, 2, false,
       "1D Adveksiyon (Upwind Şeması): r/CFL = 1.0000 (Alt-adım: 2x), 17 uzamsal nokta, 20 "
       "zaman adımı."},
      {"Crank_Nicolson", 1000, 8000, 1, true,
       "Crank-Nicolson (Koşulsuz Kararlı Thomas Algoritması): r/CFL = 8000.0000 (Alt-adım: 1x), "
       "17 uzamsal nokta, 20 zaman adımı."},
  };
  for (const Case& c : cases) {
    const auto result = solve_pde_heat(exact_grid(c.alpha, c.method));
    ASSERT_TRUE(result) << c.method;
    // r_value holds r or the CFL number, whichever the scheme uses.
    EXPECT_EQ(result->r_value, c.number) << c.method;
    EXPECT_EQ(result->substeps_used, c.substeps) << c.method;
    EXPECT_EQ(result->summary, c.summary);
    EXPECT_EQ(result->is_unconditionally_stable, c.unconditionally_stable) << c.method;
  }
}

TEST(PdeHeat, CrankNicolsonStaysBoundedForLargeSteps) {
  // At r = 8000, CN still takes one step per time step, and every value stays within the initial
  // amplitude of 1.
  const auto result = solve_pde_heat(exact_grid(1000, "cn"));
  ASSERT_TRUE(result);
  for (const auto& profile : result->profiles) {
    for (double u : profile) EXPECT_LE(std::fabs(u), 1.0);
  }
}

TEST(PdeHeat, SizesAreClampedAndLengthDefaultsToOne) {
  PdeHeatRequest request = exact_grid(0.01);
  request.nx = 3;
  request.nt = 5;
  // nx 3 is raised to 10, nt 5 is raised to 20, and length 0 is replaced by 1.
  request.length = 0;
  const auto result = solve_pde_heat(request);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->x_coords.size(), 10u);
  EXPECT_EQ(result->x_coords.back(), 1.0);
  EXPECT_EQ(result->profiles.size(), 21u);
  EXPECT_NE(result->summary.find("10 uzamsal nokta, 20 zaman adımı."), std::string::npos);

  // nx 1000 is cut to 250, and nt 100000 is cut to 20000.
  request.nx = 1000;
  request.nt = 100000;
  const auto large = solve_pde_heat(request);
  ASSERT_TRUE(large);
  EXPECT_EQ(large->x_coords.size(), 250u);
  EXPECT_NE(large->summary.find("250 uzamsal nokta, 20000 zaman adımı."), std::string::npos);
}

TEST(PdeHeat, SnapshotsAreBoundedAndIncludeTheLastStep) {
  struct Case {
    std::uint64_t nt;
    std::size_t profiles;
    std::uint64_t interval;
  };
  // Every case fits a snapshot interval of nt / 250 rounded down, with a minimum of 1. For
  // example, 600 gives 2 and 301 snapshots, while 1001 gives 4: the multiples of 4 up to 1000 plus
  // the final step, 252 snapshots.
  const Case cases[] = {
      {20, 21, 1}, {600, 301, 2}, {1000, 251, 4}, {1001, 252, 4}, {20000, 251, 80}};
  for (const Case& c : cases) {
    PdeHeatRequest request = exact_grid(0.001);
    request.nt = c.nt;
    const auto result = solve_pde_heat(request);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->profiles.size(), c.profiles) << c.nt;
    ASSERT_EQ(result->time_snaps.size(), c.profiles) << c.nt;
    const double dt = 0.625 / static_cast<double>(c.nt);
    EXPECT_EQ(result->time_snaps[0], 0.0);
    // Snapshot times are compared exactly against the step count times dt.
    EXPECT_EQ(result->time_snaps[1], static_cast<double>(c.interval) * dt) << c.nt;
    EXPECT_EQ(result->time_snaps.back(), static_cast<double>(c.nt) * dt) << c.nt;
  }
}

TEST(PdeHeat, BoundaryKeywordsSetTheEnds) {
  PdeHeatRequest request = exact_grid(0.05);
  request.initial_profile = "x"s;
  // The initial profile runs from 0 to 1, against end values 2 and 3.
  request.bc_left = 2;
  request.bc_right = 3;
  for (const char* method : {"ftcs", "cn"}) {
    request.method = method;
    request.boundary_type = "Dirichlet"s;
    const auto fixed = solve_pde_heat(request);
    ASSERT_TRUE(fixed);
    // Dirichlet overwrites even the initial profile's ends.
    EXPECT_EQ(fixed->profiles[0].front(), 2.0) << method;
    for (const auto& u : fixed->profiles) {
      EXPECT_EQ(u.front(), 2.0) << method;
      EXPECT_EQ(u.back(), 3.0) << method;
    }

    request.boundary_type = "neumann"s;
    const auto insulated = solve_pde_heat(request);
    ASSERT_TRUE(insulated);
    EXPECT_EQ(insulated->profiles[0].front(), 0.0) << method;  // initial ends untouched
    for (std::size_t k = 1; k < insulated->profiles.size(); ++k) {
      const auto& u = insulated->profiles[k];
      // After the start, each Neumann end copies its neighbour.
      EXPECT_EQ(u.front(), u[1]) << method;
      EXPECT_EQ(u.back(), u[u.size() - 2]) << method;
    }
  }
  request.method = "ftcs"s;
  request.boundary_type = "periodic"s;
  const auto periodic = solve_pde_heat(request);
  ASSERT_TRUE(periodic);
  for (std::size_t k = 1; k < periodic->profiles.size(); ++k) {
    const auto& u = periodic->profiles[k];
    // Periodic ends take the mean of the two interior neighbours, u[1] and u[n-2].
    EXPECT_EQ(u.front(), (u[1] + u[u.size() - 2]) / 2);
    EXPECT_EQ(u.back(), u.front());
  }
}

TEST(PdeHeat, UpwindWrapsTheRightEndIntoTheLeftWhateverTheBoundary) {
  PdeHeatRequest request = exact_grid(1, "upwind");
  request.initial_profile = "x"s;
  request.bc_left = 5;
  request.bc_right = 7;
  const auto result = solve_pde_heat(request);
  ASSERT_TRUE(result);
  // The initial ends take bc_left and bc_right even with the boundary type left at its default.
  EXPECT_EQ(result->profiles[0].front(), 5.0);
  EXPECT_EQ(result->profiles[0].back(), 7.0);
  const auto& first = result->profiles[1];
  // After one step, the left end equals the right end.
  EXPECT_EQ(first.front(), first.back());
  // v_i = u_i - lambda (u_i - u_{i-1}) with lambda = 1/2.
  EXPECT_EQ(first[1], 1.0 / 16 - 0.5 * (1.0 / 16 - 5));
}

TEST(PdeHeat, UnevaluablePointsStartAtZeroUnlessADirichletValueOverrides) {
  PdeHeatRequest request = exact_grid(0.01);
  request.initial_profile = "1/x + 1/(x - 1)"s;
  request.boundary_type = "neumann"s;
  const auto open = solve_pde_heat(request);
  ASSERT_TRUE(open) << open.error().display();
  // 1/x fails at x = 0 and 1/(x - 1) fails at x = 1, so those points start at 0.
  EXPECT_EQ(open->profiles[0].front(), 0.0);
  EXPECT_EQ(open->profiles[0].back(), 0.0);
  // x = 4/16 = 0.25 evaluates normally.
  EXPECT_EQ(open->profiles[0][4], 1 / 0.25 + 1 / (0.25 - 1));

  request.boundary_type = "dirichlet"s;
  request.bc_left = 4;
  const auto fixed = solve_pde_heat(request);
  ASSERT_TRUE(fixed);
  // A Dirichlet bc_left replaces the failing left value.
  EXPECT_EQ(fixed->profiles[0].front(), 4.0);
}

TEST(PdeHeat, ChecksRunInOrder) {
  const EngineError positive{ErrorKind::InvalidParameter,
                             "t_max ve alpha parametreleri 0'dan büyük pozitif sayılar olmalıdır"};
  PdeHeatRequest request = exact_grid(1);
  request.initial_profile = "sin("s;
  request.t_max = 0;
  // t_max 0 is refused before the unparsable profile is looked at.
  EXPECT_EQ(solve_pde_heat(request).error(), positive);
  request.t_max = 1;
  request.alpha = -1;
  EXPECT_EQ(solve_pde_heat(request).error(), positive);
  request.alpha = 1e9;
  // Once the parameters are valid, parsing runs, and its failure comes before the sub-step limit.
  EXPECT_EQ(solve_pde_heat(request).error().kind, ErrorKind::Parse);
  request.initial_profile = "x"s;
  // alpha 1e9 with dt = 1/20 and dx = 1/16 gives r = 1.28e10, far beyond the sub-step limit.
  const auto bounded = solve_pde_heat(request);
  ASSERT_FALSE(bounded);
  EXPECT_EQ(bounded.error().kind, ErrorKind::InvalidParameter);
  EXPECT_EQ(bounded.error().detail.rfind("Kararlılık için gereken toplam alt-adım sayısı çok "
                                         "yüksek (",
                                         0),
            0u);
}

}  // namespace
}  // namespace norva::core
