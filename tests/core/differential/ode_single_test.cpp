// The single ODE solver: accuracy of each method, the step count and its limits, the
// checks in their order, names and the summary.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/differential/ode_single.h"

namespace norva::core {
namespace {

// Builds a request with the variables named t and y, using RK4 unless another method is given.
OdeSingleRequest request(std::string expression, double t0, double y0, double t_end, double h,
                         std::string method = "rk4") {
  return {std::move(expression), "t", "y", t0, y0, t_end, h, std::move(method)};
}

TEST(SingleOde, GrowthReachesEWithEveryMethodOrderedByAccuracy) {
  const double e = std::exp(1.0);
  struct Case {
    const char* method;
    double tolerance;
  };
  // Tolerances shrink from Euler to RK8, so each method must stay within a bound matching its
  // order.
  const Case cases[] = {{"euler", 2e-2}, {"heun", 1e-4}, {"rk4", 1e-9}, {"rk8", 1e-11}};
  for (const Case& c : cases) {
    const auto result = solve_single_ode(request("y", 0, 1, 1, 0.01, c.method));
    ASSERT_TRUE(result) << c.method << ": " << result.error().display();
    // One hundred steps of 0.01, plus the initial point.
    ASSERT_EQ(result->points.size(), 101u);
    EXPECT_NEAR(result->points.back().y, e, c.tolerance) << c.method;
    // A nonzero error shows the method really approximates and does not simply return e.
    EXPECT_GT(std::fabs(result->points.back().y - e), 0.0) << c.method;
  }
}

TEST(SingleOde, OneStepOfEachMethodFollowsItsFormula) {
  // y' = y from y = 1 over h = 0.5.
  struct Case {
    const char* method;
    double y;
  };
  // Taylor series of e^0.25 to fourth order, which is exactly one RK4 step of 0.25 for y' = y.
  const double rk4_half =
      1 + 0.25 + 0.25 * 0.25 / 2 + 0.25 * 0.25 * 0.25 / 6 + 0.25 * 0.25 * 0.25 * 0.25 / 24;
  // Two RK4 half-steps, corrected by one fifteenth of their difference from one full RK4 step,
  // which gives 1.6484375.
  const double rk8 = rk4_half * rk4_half + (rk4_half * rk4_half - 1.6484375) / 15;
  // Euler gives 1 + 0.5 = 1.5 and Heun gives 1 + 0.25 (1 + 1.5) = 1.625. The mixed-case names show
  // that method keywords match regardless of case.
  const Case cases[] = {{"EULER", 1.5}, {"Heun", 1.625}, {"rk4", 1.6484375}, {"rK8", rk8}};
  for (const Case& c : cases) {
    const auto result = solve_single_ode(request("y", 0, 1, 0.5, 0.5, c.method));
    ASSERT_TRUE(result) << c.method;
    ASSERT_EQ(result->points.size(), 2u);
    EXPECT_NEAR(result->points[1].y, c.y, 1e-14) << c.method;
    // The slope stored at the new point is f evaluated there, which equals y because f = y.
    EXPECT_EQ(result->points[1].dydx, result->points[1].y) << c.method;
  }
}

TEST(SingleOde, PointsCarryTimeValueAndSlope) {
  // y' = -2 t y, y(0) = 1: y = exp(-t^2).
  const auto result = solve_single_ode(request("-2*t*y", 0, 1, 2, 0.001));
  ASSERT_TRUE(result);
  // Two thousand steps of 0.001, plus the initial point.
  ASSERT_EQ(result->points.size(), 2001u);
  for (const OdePoint& p : result->points) {
    EXPECT_NEAR(p.y, std::exp(-p.t * p.t), 1e-10);
    // Each point's slope is the right-hand side evaluated at that point's own t and y.
    EXPECT_DOUBLE_EQ(p.dydx, -2 * p.t * p.y);
  }
  EXPECT_GE(result->elapsed_ms, 0.0);
}

TEST(SingleOde, StepCountRoundsAndTheLastTimeIsTheAccumulatedOne) {
  // (t_end - t0) / h = 2.5 runs 3 steps, ending past t_end.
  const auto result = solve_single_ode(request("1", 0, 0, 1, 0.4));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->points.size(), 4u);
  // Time is summed step by step, so the last point sits at 1.2 rather than at t_end.
  EXPECT_DOUBLE_EQ(result->points.back().t, 0.4 + 0.4 + 0.4);
  // The start shows t with two decimals and y with four; the end shows y with six.
  EXPECT_EQ(result->summary,
            "RK4 yöntemi ile 3 adımda çözüldü. Başlangıç: y(0.00) = 0.0000, "
            "Bitiş: y(1.20) = 1.200000");
}

TEST(SingleOde, SummaryShowsTheMethodTextUpperCased) {
  struct Case {
    const char* method;
    const char* prefix;
  };
  const Case cases[] = {
      {"rk8", "RK8 yöntemi"}, {"", " yöntemi"}, {"foo", "FOO yöntemi"}, {"Heun", "HEUN yöntemi"}};
  for (const Case& c : cases) {
    const auto result = solve_single_ode(request("y", 0, 1, 1, 0.5, c.method));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->summary.rfind(c.prefix, 0), 0u) << result->summary;
  }
  // Unknown keywords run RK4.
  const auto foo = solve_single_ode(request("y", 0, 1, 0.5, 0.5, "foo"));
  ASSERT_TRUE(foo);
  // One RK4 step of 0.5 for y' = y, the same value as in the formula test.
  EXPECT_EQ(foo->points[1].y, 1.6484375);
}

TEST(SingleOde, NamesDefaultWhenBlankAndTheDependentNameWins) {
  OdeSingleRequest blank = request("x + y", 0, 1, 1, 1, "euler");
  // Names that are only whitespace and names that are empty both fall back to t and y.
  blank.var_t = "   ";
  blank.var_y = "";
  const auto defaults = solve_single_ode(blank);
  ASSERT_TRUE(defaults) << defaults.error().display();
  EXPECT_EQ(defaults->points[0].dydx, 1.0);  // x = t = 0, y = 1

  OdeSingleRequest named = request("Time * U + t", 2, 3, 3, 1, "euler");
  // Names are trimmed and matched regardless of case, and t keeps its meaning of time alongside
  // the custom name.
  named.var_t = " time ";
  named.var_y = "u";
  const auto custom = solve_single_ode(named);
  ASSERT_TRUE(custom) << custom.error().display();
  // Time * U + t at t = 2 and u = 3 gives 2·3 + 2 = 8.
  EXPECT_EQ(custom->points[0].dydx, 2 * 3 + 2);

  // With the dependent variable named t, t means y.
  OdeSingleRequest clash = request("t", 5, 7, 6, 1, "euler");
  clash.var_y = "T";
  const auto clashing = solve_single_ode(clash);
  ASSERT_TRUE(clashing);
  // The slope equals y0 = 7, not t0 = 5.
  EXPECT_EQ(clashing->points[0].dydx, 7.0);
}

TEST(SingleOde, StepLimitAllowsExactlyOneHundredThousand) {
  // 1 / 1e-5 gives 100000 steps, the largest count accepted, so there are 100001 points.
  const auto at_limit = solve_single_ode(request("0", 0, 0, 1, 1e-5));
  ASSERT_TRUE(at_limit);
  EXPECT_EQ(at_limit->points.size(), 100001u);

  // 100001 steps of 1 are refused before any step is taken.
  const auto beyond = solve_single_ode(request("0", 0, 0, 100001, 1));
  ASSERT_FALSE(beyond);
  EXPECT_EQ(beyond.error(),
            make_error(ErrorKind::InvalidParameter,
                       "Hesaplanacak adım sayısı çok yüksek (100001), bellek taşmasını önlemek "
                       "için maksimum 100.000 adıma izin verilir"));
}

TEST(SingleOde, ChecksRunInOrder) {
  struct Case {
    OdeSingleRequest request;
    EngineError error;
  };
  const EngineError interval{ErrorKind::InvalidParameter,
                             "t_end değeri t0 başlangıç değerinden büyük olmalıdır"};
  const EngineError step{ErrorKind::InvalidParameter, "Geçersiz adım boyutu (step_size)"};
  // A t_end equal to t0 fails the interval check. A negative step with t_end below t0 reports the
  // interval first. A step of 0, or one longer than the interval of 1, fails the step check. The
  // last two expressions parse, but fail once a step evaluates them: ln(0) at y = 0, and the
  // unbound q.
  const Case cases[] = {
      // A parse failure comes before the interval check.
      {request("y +", 1, 0, 0, 0.1), {ErrorKind::Parse, "Beklenmeyen girdi sonu (ifade eksik)"}},
      {request("y", 1, 0, 1, 0.1), interval},
      {request("y", 1, 0, 0, -1), interval},
      {request("y", 0, 0, 1, 0), step},
      {request("y", 0, 0, 1, 1.5), step},
      // An evaluation failure inside a step ends the command.
      {request("ln(y)", 0, 0, 2, 1, "euler"),
       {ErrorKind::Domain, "Logaritma argümanı pozitif olmalıdır: ln(0)"}},
      {request("y + q", 0, 1, 1, 0.5),
       {ErrorKind::InvalidParameter, "Tanımlanmamış değişken: 'q'"}},
  };
  for (const Case& c : cases) {
    const auto result = solve_single_ode(c.request);
    ASSERT_FALSE(result) << c.request.expression;
    EXPECT_EQ(result.error(), c.error) << result.error().display();
  }
}

TEST(SingleOde, NonFiniteValueFailsNamingTheTimeReached) {
  // The slope overflows to infinity without failing, so the first step's y is infinite.
  const auto result = solve_single_ode(request("y*1e300", 0, 1e10, 1, 0.25, "euler"));
  ASSERT_FALSE(result);
  // The failing time is printed with four decimals.
  EXPECT_EQ(result.error(),
            make_error(ErrorKind::Convergence,
                       "Diferansiyel denklem çözümü t=0.2500 noktasında ıraksadı (sonsuz değer)"));
}

TEST(SingleOde, SlopeIsZeroWhereOnlyTheLastPointIsUndefined) {
  // 1/(t-1) cannot be evaluated at t = 1, the last point; the steps before never touch it.
  const auto result = solve_single_ode(request("1/(t-1)", 0, 0, 1, 1, "euler"));
  ASSERT_TRUE(result) << result.error().display();
  ASSERT_EQ(result->points.size(), 2u);
  // The slope at t = 0 is 1/(0 - 1) = -1, so one Euler step of 1 gives y = -1.
  EXPECT_EQ(result->points[0].dydx, -1.0);
  // At t = 1 the division fails, and the recorded slope is 0 instead of an error.
  EXPECT_EQ(result->points[1].dydx, 0.0);
  EXPECT_EQ(result->points[1].y, -1.0);

  // The same failure at the first point gives slope 0 there, then fails the first step.
  const auto first = solve_single_ode(request("1/t", 0, 0, 1, 0.5, "euler"));
  ASSERT_FALSE(first);
  // The Euler step evaluates 1/t at t = 0 itself, and that failure is returned.
  EXPECT_EQ(first.error().kind, ErrorKind::DivisionByZero);
}

}  // namespace
}  // namespace norva::core
