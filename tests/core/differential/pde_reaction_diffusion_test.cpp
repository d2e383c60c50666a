// The reaction–diffusion solver: pure reaction and pure diffusion against exact solutions,
// the sub-step rule, the clamp, the ends and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/differential/pde_reaction_diffusion.h"

namespace norva::core {
namespace {

using namespace std::string_literals;

// nx 17 and nt 20 over t_max 0.625: dx = 1/16, dt = 1/32, so r_max = 8 max(Du, Dv).
PdeReactionDiffusionRequest exact_grid(double du, double dv) {
  // Two zero reaction terms, then initial u = 1 and v = 2 everywhere, the coefficients, neumann
  // ends, length 1, t_max 0.625, nx 17 and nt 20.
  return {"0", "0", "1", "2", du, dv, "neumann", 1, 0.625, 17, 20};
}

TEST(PdeReactionDiffusion, PureReactionTakesEulerStepsOfTheTerms) {
  PdeReactionDiffusionRequest request = exact_grid(0, 0);
  request.expr_f = "-u"s;
  request.expr_g = "u*v + t"s;
  const auto result = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(result) << result.error().display();
  // With no diffusion, r_max is 0 and a single sub-step runs.
  EXPECT_EQ(result->cfl, 0.0);
  EXPECT_EQ(result->substeps_used, 1u);
  double u = 1, v = 2;
  const double dt = 1.0 / 32;
  for (int k = 1; k <= 20; ++k) {
    const double t = (k - 1) * dt;
    // Both terms use the values from before the step and the time at its start. next_u is held
    // aside so that v's update still sees the old u.
    const double next_u = u + dt * -u;
    v = v + dt * (u * v + t);
    u = next_u;
    // With no diffusion and uniform initial values, every point stays equal.
    for (std::size_t i = 0; i < 17; ++i) {
      EXPECT_DOUBLE_EQ(result->u_profiles[k][i], u) << k;
      EXPECT_DOUBLE_EQ(result->v_profiles[k][i], v) << k;
    }
  }
}

TEST(PdeReactionDiffusion, PureDiffusionDecaysLikeTheHeatEquation) {
  PdeReactionDiffusionRequest request{"0",         "0", "sin(pi*x)", "0", 1,  0,
                                      "dirichlet", 1,   0.1,         50,  200};
  const auto result = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(result) << result.error().display();
  EXPECT_EQ(result->substeps_used, 4u);  // r_max = 1.2005
  const double pi = std::numbers::pi;
  // The same exact decay as the heat equation, checked to 2e-3.
  for (std::size_t k = 0; k < result->u_profiles.size(); ++k) {
    const double decay = std::exp(-pi * pi * result->time_snaps[k]);
    for (std::size_t i = 0; i < result->x_coords.size(); ++i) {
      EXPECT_NEAR(result->u_profiles[k][i], decay * std::sin(pi * result->x_coords[i]), 2e-3);
    }
  }
}

TEST(PdeReactionDiffusion, SubStepsStartAboveFourTenths) {
  const auto at_limit = solve_pde_reaction_diffusion(exact_grid(0.05, 0.01));
  ASSERT_TRUE(at_limit);
  // 8 × 0.05 = 0.4 still runs a single sub-step.
  EXPECT_EQ(at_limit->cfl, 0.4);
  EXPECT_EQ(at_limit->substeps_used, 1u);
  // 21 time slices: the start plus each of the 20 steps.
  EXPECT_EQ(at_limit->summary,
            "1D Reaksiyon-Difüzyon (Turing Sistemi): r_max = 0.4000 (Alt-adım: 1x), 17 nokta, 21 "
            "zaman dilimi.");

  const auto split = solve_pde_reaction_diffusion(exact_grid(0.01, 0.0625));
  ASSERT_TRUE(split);
  // r_max uses the larger coefficient, so 8 × 0.0625 = 0.5 splits into two.
  EXPECT_EQ(split->cfl, 0.5);
  EXPECT_EQ(split->substeps_used, 2u);
}

TEST(PdeReactionDiffusion, SizesAreClampedAndSnapshotsCounted) {
  PdeReactionDiffusionRequest request = exact_grid(0.001, 0.001);
  request.nx = 5;
  request.nt = 50000;
  const auto result = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(result);
  // nx 5 is raised to 15, and nt 50000 is cut to 10000.
  EXPECT_EQ(result->x_coords.size(), 15u);
  ASSERT_EQ(result->time_snaps.size(), 251u);
  EXPECT_EQ(result->u_profiles.size(), 251u);
  EXPECT_EQ(result->v_profiles.size(), 251u);
  // Snapshots fall every 40 steps of dt = 0.625 / 10000, giving 251 in all.
  EXPECT_EQ(result->time_snaps[1], 40 * (0.625 / 10000));
  EXPECT_NE(result->summary.find("15 nokta, 251 zaman dilimi."), std::string::npos);
}

TEST(PdeReactionDiffusion, RunawayTermsAreClampedAndFailingTermsCountAsZero) {
  PdeReactionDiffusionRequest request = exact_grid(0, 0);
  request.expr_f = "exp(u*100)"s;
  request.expr_g = "1/(x - x)"s;
  const auto result = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(result) << result.error().display();
  // exp(100u) drives u upward, and u itself is held at 10000.
  for (double u : result->u_profiles.back()) EXPECT_EQ(u, 10000.0);
  // 1/(x - x) fails at every point and counts as zero, so v keeps its initial 2.
  for (double v : result->v_profiles.back()) EXPECT_EQ(v, 2.0);

  request.expr_f = "-1e9"s;
  const auto negative = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(negative);
  // 1 + dt·(-1e9) falls far below -10000, so after one step it is clamped there.
  EXPECT_EQ(negative->u_profiles[1][3], -10000.0);
}

TEST(PdeReactionDiffusion, EndsFollowTheBoundaryKeyword) {
  PdeReactionDiffusionRequest request = exact_grid(0.01, 0.02);
  request.init_u = "x"s;
  request.init_v = "x^2"s;
  request.expr_f = "x"s;
  request.expr_g = "1"s;

  request.boundary_type = "Dirichlet"s;
  const auto fixed = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(fixed);
  for (std::size_t k = 0; k < fixed->u_profiles.size(); ++k) {
    // Dirichlet ends keep their initial values: u = x gives 0 and 1, and v = x^2 gives 1 at the
    // right.
    EXPECT_EQ(fixed->u_profiles[k].front(), 0.0);
    EXPECT_EQ(fixed->u_profiles[k].back(), 1.0);
    EXPECT_EQ(fixed->v_profiles[k].back(), 1.0);
  }

  // An unknown keyword behaves like neumann.
  for (const char* keyword : {"neumann", "anything"}) {
    request.boundary_type = keyword;
    const auto insulated = solve_pde_reaction_diffusion(request);
    ASSERT_TRUE(insulated);
    for (std::size_t k = 1; k < insulated->u_profiles.size(); ++k) {
      const auto& u = insulated->u_profiles[k];
      const auto& v = insulated->v_profiles[k];
      EXPECT_EQ(u.front(), u[1]) << keyword;
      // Index 15 is the second-to-last of the 17 points.
      EXPECT_EQ(u.back(), u[15]) << keyword;
      EXPECT_EQ(v.front(), v[1]) << keyword;
    }
  }

  request.boundary_type = "periodic"s;
  const auto periodic = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(periodic);
  const auto& u = periodic->u_profiles.back();
  // Periodic ends take the mean of u[1] and u[15].
  EXPECT_EQ(u.front(), (u[1] + u[15]) / 2);
  EXPECT_EQ(u.back(), u.front());
}

TEST(PdeReactionDiffusion, ChecksRunInOrder) {
  const EngineError invalid{ErrorKind::InvalidParameter,
                            "Uzunluk (L > 0), t_max > 0 ve difüzyon katsayıları (Du, Dv >= 0) "
                            "geçerli olmalıdır"};
  PdeReactionDiffusionRequest request = exact_grid(-1, 0);
  request.expr_f = "(1"s;
  // The parameter check runs before the unparsable f is parsed.
  EXPECT_EQ(solve_pde_reaction_diffusion(request).error(), invalid);
  for (auto broken : {&PdeReactionDiffusionRequest::dv, &PdeReactionDiffusionRequest::length,
                      &PdeReactionDiffusionRequest::t_max}) {
    PdeReactionDiffusionRequest other = exact_grid(0, 0);
    // Du = 0 passes, but a negative Dv, a zero length and a zero t_max each fail.
    other.*broken = broken == &PdeReactionDiffusionRequest::dv ? -0.1 : 0.0;
    EXPECT_EQ(solve_pde_reaction_diffusion(other).error(), invalid);
  }

  request.du = 1;
  EXPECT_EQ(solve_pde_reaction_diffusion(request).error(),
            make_error(ErrorKind::Parse, "Kapanış parantezi ')' eksik"));
  request.expr_f = "0"s;
  request.init_v = "2 3 )"s;
  // The initial v is parsed as well.
  EXPECT_EQ(solve_pde_reaction_diffusion(request).error().kind, ErrorKind::Parse);

  // r_max = 8 Du: Du = 875 asks for K = 20000 per step, 400000 in all; ten times that is
  // refused.
  request.init_v = "0"s;
  request.du = 875;
  const auto allowed = solve_pde_reaction_diffusion(request);
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->substeps_used, 20000u);
  request.du = 8750;
  // The refusal names the total: 200000 sub-steps per step over 20 steps.
  EXPECT_EQ(solve_pde_reaction_diffusion(request).error(),
            make_error(ErrorKind::InvalidParameter,
                       "Kararlılık için gereken toplam alt-adım sayısı çok yüksek (4000000), en "
                       "fazla 1.000.000 alt-adıma izin verilir"));
}

}  // namespace
}  // namespace norva::core
