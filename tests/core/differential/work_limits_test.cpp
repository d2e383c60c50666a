// The solvers refuse runs whose formula size times evaluation count, or whose stored answer,
// is beyond the work limits, before they start; the same formula on a smaller run is fine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/differential/ode_single.h"
#include "core/differential/ode_system.h"
#include "core/differential/pde_reaction_diffusion.h"

namespace norva::core {
namespace {

// A formula of exactly 2 * terms + 1 nodes.
std::string sum_of(const std::string& name, int terms) {
  std::string text = name;
  for (int i = 0; i < terms; ++i) text += "+" + name;
  return text;
}

const char* kWorkRefusal =
    "Hesaplama çok büyük: {} formül düğümü × {} değerlendirme = {} işlem; en fazla 100.000.000 "
    "işlem desteklenir (formülü kısaltın ya da adım veya nokta sayısını azaltın)";

std::string work_refusal(const std::string& nodes, const std::string& evaluations,
                         const std::string& work) {
  std::string text = kWorkRefusal;
  for (const std::string& piece : {nodes, evaluations, work}) {
    text.replace(text.find("{}"), 2, piece);
  }
  return text;
}

TEST(WorkLimits, SingleOdeCountsNodesTimesStagesTimesSteps) {
  // 201 nodes; RK8 evaluates 11 times per step: 201 × 11 × 100001 is beyond the limit.
  const std::string formula = sum_of("y", 100);
  const auto refused = solve_single_ode({formula, "t", "y", 0, 1, 1, 1e-5, "rk8"});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), make_error(ErrorKind::InvalidParameter,
                                        work_refusal("201", "1.100.011", "221.102.211")));
  EXPECT_TRUE(solve_single_ode({formula, "t", "y", 0, 1, 1, 1e-3, "rk8"}));
}

TEST(WorkLimits, SystemOdeBoundsStoredValuesAndWork) {
  OdeSystemRequest request;
  request.t_end = 1;
  request.step_size = 1e-5;  // 100000 steps
  // Ten equations keep 11 values per row: 1.100.011 in all.
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) names.push_back("v" + std::to_string(i));
  request.equations = names;
  request.var_names = names;
  request.initial_values = std::vector<double>(10, 1.0);
  const auto stored = solve_system_ode(request);
  ASSERT_FALSE(stored);
  EXPECT_EQ(stored.error(),
            make_error(ErrorKind::InvalidParameter,
                       "Saklanacak değer sayısı (denklem × adım) çok büyük (1.100.011); en fazla "
                       "500.000 değer desteklenir"));

  // Two equations of 301 nodes each under RK4: 602 × 4 × 100001 evaluations.
  request.equations = std::vector<std::string>{sum_of("x", 150), sum_of("y", 150)};
  request.var_names = std::vector<std::string>{"x", "y"};
  request.initial_values = std::vector<double>{0, 0};
  const auto heavy = solve_system_ode(request);
  ASSERT_FALSE(heavy);
  EXPECT_EQ(heavy.error(),
            make_error(ErrorKind::InvalidParameter, work_refusal("602", "400.004", "240.802.408")));
  request.step_size = 1e-3;
  EXPECT_TRUE(solve_system_ode(request));
}

TEST(WorkLimits, ReactionDiffusionCountsEveryPointOfEverySubstep) {
  // F and G of 501 nodes each on 200 points over 10000 steps without sub-steps.
  PdeReactionDiffusionRequest request{
      sum_of("u", 250), sum_of("v", 250), "0", "0", 0, 0, "neumann", 1, 1, 200, 10000};
  const auto refused = solve_pde_reaction_diffusion(request);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), make_error(ErrorKind::InvalidParameter,
                                        work_refusal("1.002", "2.000.000", "2.004.000.000")));
  request.nt = 20;
  EXPECT_TRUE(solve_pde_reaction_diffusion(request));
}

}  // namespace
}  // namespace norva::core
