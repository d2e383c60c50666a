// The ODE system solver: both modes, name bindings, the checks, the silent stop on a
// non-finite state and the phase portrait's grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/differential/ode_system.h"

namespace norva::core {
namespace {

// Fills only the planar fields, x' = f and y' = g from (x0, y0). Names, method, phase indices and
// lists stay at their defaults.
OdeSystemRequest planar(std::string f, std::string g, double x0, double y0, double t_end,
                        double h) {
  OdeSystemRequest request;
  request.expr_f = std::move(f);
  request.expr_g = std::move(g);
  request.x0 = x0;
  request.y0 = y0;
  request.t_end = t_end;
  request.step_size = h;
  return request;
}

// Starts from a planar request with placeholder right-hand sides, then adds the three lists that
// select the general mode.
OdeSystemRequest general(std::vector<std::string> equations, std::vector<std::string> names,
                         std::vector<double> initial, double t_end, double h) {
  OdeSystemRequest request = planar("0", "0", 0, 0, t_end, h);
  request.equations = std::move(equations);
  request.var_names = std::move(names);
  request.initial_values = std::move(initial);
  return request;
}

TEST(SystemOde, HarmonicOscillatorFollowsCosineAndSine) {
  // x' = y, y' = -x from (1, 0) has the solution x = cos t, y = -sin t.
  const auto result = solve_system_ode(planar("y", "-x", 1, 0, 6.25, 0.01));
  ASSERT_TRUE(result) << result.error().display();
  // 6.25 / 0.01 = 625 steps, plus the start.
  ASSERT_EQ(result->trajectory.size(), 626u);
  ASSERT_EQ(result->multi_trajectory.size(), 626u);
  for (std::size_t k = 0; k < result->trajectory.size(); ++k) {
    const TrajectoryPoint& p = result->trajectory[k];
    EXPECT_NEAR(p.x, std::cos(p.t), 1e-9);
    EXPECT_NEAR(p.y, -std::sin(p.t), 1e-9);
    // Each multi_trajectory row is t followed by every component, and it matches the planar point.
    EXPECT_EQ(result->multi_trajectory[k], (std::vector<double>{p.t, p.x, p.y}));
  }
  EXPECT_EQ(result->var_names, (std::vector<std::string>{"x", "y"}));
  // 196 arrows is the 14 × 14 phase grid.
  EXPECT_EQ(result->summary,
            "2 Boyutlu ODE Sistemi (RK4): 626 yörünge noktası, 196 faz oku "
            "oluşturuldu.");
}

TEST(SystemOde, MethodsAreThoseOfTheSingleSolverPerComponent) {
  // x' = x, y' = 2y over one step of 0.5: each component as its own scalar equation.
  struct Case {
    const char* method;
    double x, y;
  };
  const Case cases[] = {
      {"euler", 1.5, 2.0}, {"HEUN", 1.625, 2.5}, {"rk4", 1.6484375, 2.7083333333333335}};
  for (const Case& c : cases) {
    OdeSystemRequest request = planar("x", "2*y", 1, 1, 0.5, 0.5);
    request.method = c.method;
    const auto result = solve_system_ode(request);
    ASSERT_TRUE(result) << c.method;
    EXPECT_DOUBLE_EQ(result->trajectory[1].x, c.x) << c.method;
    EXPECT_DOUBLE_EQ(result->trajectory[1].y, c.y) << c.method;
  }
  // Ten steps of 0.1 reach t = 1, where x = e.
  OdeSystemRequest rk8 = planar("x", "y", 1, 1, 1, 0.1);
  rk8.method = "Rk8";
  const auto extrapolated = solve_system_ode(rk8);
  ASSERT_TRUE(extrapolated);
  // RK4 alone misses by about 2e-6 here.
  EXPECT_NEAR(extrapolated->trajectory.back().x, std::exp(1.0), 1e-8);
  // The summary names the method upper-cased.
  EXPECT_NE(extrapolated->summary.find("(RK8)"), std::string::npos);
}

TEST(SystemOde, GeneralModeBindsNamesNumberedAliasesAndXyz) {
  // Euler, one step of 1 from (1, 2, 3) at t = 0.
  auto request = general({"y1 + z", "x*y", "C - t"}, {"a", "b", "c"}, {1, 2, 3}, 1, 1);
  request.method = "euler";
  const auto result = solve_system_ode(request);
  ASSERT_TRUE(result) << result.error().display();
  ASSERT_EQ(result->multi_trajectory.size(), 2u);
  // The row is t = 1, then each component plus one step of its slope.
  EXPECT_EQ(result->multi_trajectory[1], (std::vector<double>{1, 1 + 4, 2 + 2, 3 + 3}));
  EXPECT_EQ(result->var_names, (std::vector<std::string>{"a", "b", "c"}));
  // The summary counts the components, names the method upper-cased and counts the two points.
  EXPECT_EQ(result->summary.rfind("3 Boyutlu ODE Sistemi (EULER): 2 yörünge noktası", 0), 0u);

  // Names already bound keep their meaning: here x is the second component, y the first.
  auto swapped = general({"x", "y"}, {"y", "x"}, {1, 2}, 1, 1);
  swapped.method = "euler";
  const auto named = solve_system_ode(swapped);
  ASSERT_TRUE(named);
  // The first component becomes 1 + x = 1 + 2, and the second becomes 2 + y = 2 + 1.
  EXPECT_EQ(named->multi_trajectory[1], (std::vector<double>{1, 3, 3}));
}

TEST(SystemOde, PlanarModeTakesTrimmedNamesAndIgnoresIncompleteLists) {
  // Q is q = 2 and y1 is p = 1, so p' = 3 and q' = p = 1.
  OdeSystemRequest request = planar("Q + y1", "p", 1, 2, 1, 1);
  request.var_x = " p ";
  request.var_y = "q";
  request.var_t = " ";
  request.method = "euler";
  // Without var_names the lists are ignored, so the unparsable equation never raises an error.
  request.equations = std::vector<std::string>{"garbage("};  // no var_names: planar mode
  request.initial_values = std::vector<double>{7};
  const auto result = solve_system_ode(request);
  ASSERT_TRUE(result) << result.error().display();
  // Names come back trimmed, so " p " becomes p.
  EXPECT_EQ(result->var_names, (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(result->multi_trajectory[1], (std::vector<double>{1, 1 + 3, 2 + 1}));
}

TEST(SystemOde, ChecksRunInOrder) {
  const EngineError lists{ErrorKind::InvalidParameter,
                          "Sistem denklem sayısı, değişken sayısı ve başlangıç değerleri eşit "
                          "olmalıdır"};
  const EngineError interval{ErrorKind::InvalidParameter,
                             "Geçersiz zaman aralığı veya adım boyutu"};
  struct Case {
    OdeSystemRequest request;
    EngineError error;
  };
  // The list mismatch is found before the zero interval, and empty lists fail the same check. A
  // parse failure also comes before the interval check. A t_end of 0 and a step of 0 give the same
  // interval text. The step-limit text differs from the single solver's. The unbound w fails only
  // once it is evaluated.
  const Case cases[] = {
      {general({"x", "y"}, {"x"}, {1, 2}, 0, 0), lists},
      {general({}, {}, {}, 1, 0.1), lists},
      {general({"x", "y +"}, {"x", "y"}, {1, 2}, 0, 0),
       {ErrorKind::Parse, "Beklenmeyen girdi sonu (ifade eksik)"}},
      {planar("x", "y", 0, 0, 0, 0.1), interval},
      {planar("x", "y", 0, 0, 1, 0), interval},
      {planar("x", "y", 0, 0, 100001, 1),
       {ErrorKind::InvalidParameter,
        "Hesaplanacak adım sayısı çok yüksek (100001), maksimum 100.000 adıma izin verilir"}},
      {planar("x", "w", 0, 0, 1, 0.5),
       {ErrorKind::InvalidParameter, "Tanımlanmamış değişken: 'w'"}},
  };
  for (const Case& c : cases) {
    const auto result = solve_system_ode(c.request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), c.error) << result.error().display();
  }
}

TEST(SystemOde, NonFiniteStateStopsSilentlyKeepingWhatWasRecorded) {
  OdeSystemRequest request = planar("x^2", "0", 1, 0, 20, 0.5);
  request.method = "euler";
  std::size_t finite_states = 1;
  // Counts the Euler states of x ← x + 0.5 x² that stay finite, including the starting x = 1.
  for (double x = 1; std::isfinite(x = x + 0.5 * (x * x));) ++finite_states;
  const auto result = solve_system_ode(request);
  ASSERT_TRUE(result) << result.error().display();
  // Forty steps of 0.5 would reach t = 20, but the state becomes infinite before that.
  EXPECT_LT(finite_states, 41u);
  // The solver still succeeds, keeping only the finite states, and the summary reports that count.
  EXPECT_EQ(result->trajectory.size(), finite_states);
  EXPECT_EQ(result->multi_trajectory.size(), finite_states);
  EXPECT_NE(result->summary.find(std::to_string(finite_states) + " yörünge noktası"),
            std::string::npos);
}

TEST(SystemOde, PortraitOfOnePointIsItsUnitBoxSampledFourteenTimesPerAxis) {
  // h beyond twice the interval: no step, one point (1, 2); the box is the point +- 1.
  const auto result = solve_system_ode(planar("y", "-x", 1, 2, 1, 3));
  ASSERT_TRUE(result) << result.error().display();
  ASSERT_EQ(result->trajectory.size(), 1u);
  const auto& field = result->vector_field;
  ASSERT_EQ(field.size(), 196u);
  // The box from 0 to 2 in x and 1 to 3 in y is split into 14 spans per axis. Samples start at the
  // lower corner and stop one span short of the upper one.
  const double step = 2.0 / 14;
  EXPECT_EQ(field[0].x, 0.0);
  // The grid index is 14·i + j, with j stepping along y.
  EXPECT_EQ(field[0].y, 1.0);
  EXPECT_EQ(field[1].x, 0.0);  // y inner
  EXPECT_DOUBLE_EQ(field[1].y, 1.0 + step);
  EXPECT_DOUBLE_EQ(field[14].x, step);
  EXPECT_DOUBLE_EQ(field[195].x, 13 * step);
  EXPECT_DOUBLE_EQ(field[195].y, 1.0 + 13 * step);
  // Each arrow is the field (y, -x) divided by its length.
  for (const PhaseArrow& a : field) {
    const double m = std::hypot(a.y, a.x);
    EXPECT_NEAR(a.dx, a.y / m, 1e-12);
    EXPECT_NEAR(a.dy, -a.x / m, 1e-12);
  }
}

TEST(SystemOde, PortraitDropsFailingPointsAndGivesZeroArrowsWhereTheFieldVanishes) {
  // The grid's first column lies on x = 0, where 1/x fails.
  const auto failing = solve_system_ode(planar("1/x", "1", 1, 2, 1, 3));
  ASSERT_TRUE(failing) << failing.error().display();
  // The x = 0 column of 14 points is dropped, leaving 182 arrows, and the summary counts those.
  EXPECT_EQ(failing->vector_field.size(), 196u - 14u);
  EXPECT_NE(failing->summary.find("182 faz oku"), std::string::npos);

  // A field that is zero everywhere gives zero arrows instead of dividing by a zero length.
  const auto still = solve_system_ode(planar("x - x", "0", 1, 2, 1, 0.5));
  ASSERT_TRUE(still);
  ASSERT_EQ(still->vector_field.size(), 196u);
  for (const PhaseArrow& a : still->vector_field) {
    EXPECT_EQ(a.dx, 0.0);
    EXPECT_EQ(a.dy, 0.0);
  }
}

TEST(SystemOde, PhaseIndicesDefaultClampAndCollapseForOneVariable) {
  auto three = general({"1", "2", "3"}, {"a", "b", "c"}, {0, 0, 0}, 1, 1);
  three.method = "euler";
  // Index 2 selects c, and index 9 is cut to 2, so both axes show c.
  three.phase_x_idx = 2;
  three.phase_y_idx = 9;  // clamped to the last component
  const auto clamped = solve_system_ode(three);
  ASSERT_TRUE(clamped);
  // c rises by 3 in one Euler step of 1.
  EXPECT_EQ(clamped->trajectory[1].x, 3.0);
  EXPECT_EQ(clamped->trajectory[1].y, 3.0);

  // One variable: both axes show it, the later write of the grid wins, so F = gy on both.
  auto one = general({"a"}, {"a"}, {1}, 1, 1);
  // With default indices and a single component, both axes map to that component.
  const auto single = solve_system_ode(one);
  ASSERT_TRUE(single);
  ASSERT_EQ(single->vector_field.size(), 196u);
  for (const PhaseArrow& a : single->vector_field) {
    EXPECT_EQ(a.dx, a.dy);
    // The arrow (gy, gy) once normalised has both parts equal to sign(gy)·√0.5, and is zero where
    // gy = 0.
    EXPECT_NEAR(a.dx, a.y == 0.0 ? 0.0 : std::copysign(std::sqrt(0.5), a.y), 1e-15);
  }
}

}  // namespace
}  // namespace norva::core
