// Quick commands have a lane of their own: with the computation lane full and more
// computations queued, the calculator and the history still answer at once.
#include <atomic>
#include <latch>
#include <string>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;
using CommandLanes = norva::testing::AppFixture;

// An ODE at its work limit: 89 nodes × 11 RK8 evaluations × 100001 steps.
json heavy_ode() {
  std::string formula = "y";
  for (int i = 0; i < 44; ++i) formula += "+y";
  return {{"req",
           {{"expression", formula},
            {"var_t", "t"},
            {"var_y", "y"},
            {"t0", 0},
            {"y0", 1e-300},
            {"t_end", 1},
            {"step_size", 1e-5},
            {"method", "rk8"}}}};
}

TEST_F(CommandLanes, QuickCommandsAnswerWhileEveryComputationIsStillRunning) {
  // The fixture's computation lane has two threads: two run, two wait.
  constexpr int kComputations = 4;
  std::atomic<int> finished{0};
  std::latch all_finished(kComputations);
  for (int i = 0; i < kComputations; ++i) {
    table.invoke_async("solve_single_ode", heavy_ode(), [&](CommandReply reply) {
      EXPECT_TRUE(reply.ok) << reply.text().substr(0, 200);
      ++finished;
      all_finished.count_down();
    });
  }
  const CommandReply sum = table.invoke(
      "evaluate_expression", {{"req", {{"expression", "1+1"}, {"angle_mode", "radian"}}}});
  const CommandReply history = table.invoke("get_history", json::object());
  const int finished_before_quick_answers = finished.load();
  all_finished.wait();

  EXPECT_TRUE(sum.ok);
  EXPECT_TRUE(history.ok);
  // Sharing one queue, both would have waited for at least two computations.
  EXPECT_EQ(finished_before_quick_answers, 0);
  EXPECT_EQ(history_size(), 1u + kComputations);
}

}  // namespace
}  // namespace norva::app
