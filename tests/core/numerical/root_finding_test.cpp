/*
 * Exercises find_root across Newton, bisection, secant, regula falsi and an interval scan that
 * lists every root. Tests check convergence flags, iteration counts, step records, summaries, and
 * clamping of the tolerance and iteration limit. Running out of iterations or stalling far from a
 * zero yields a successful response with converged false, while missing bounds, same-sign
 * brackets, flat tangents, unknown methods and empty scans yield errors. solved and failure wrap
 * find_root so a wrong outcome is recorded and the test still has a value to inspect.
 */
#include "core/numerical/root_finding.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace norva::core {
namespace {

// Tolerance and iteration limit are both left unset, so find_root applies its defaults.
RootFinderRequest request(std::string expression, std::string method, double a,
                          std::optional<double> b = std::nullopt) {
  return RootFinderRequest{std::move(expression), std::string("x"), std::move(method), a, b,
                           std::nullopt,          std::nullopt};
}

// On failure the EXPECT records the error and a default response is returned, so later checks run
// instead of touching an error result.
RootFinderResponse solved(const RootFinderRequest& r) {
  Result<RootFinderResponse> out = find_root(r);
  EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.error().display());
  return out.ok() ? std::move(out).value() : RootFinderResponse{};
}

// Mirror of solved: an unexpected success is recorded and a default EngineError returned.
EngineError failure(const RootFinderRequest& r) {
  Result<RootFinderResponse> out = find_root(r);
  EXPECT_FALSE(out.ok()) << r.expression;
  return out.ok() ? EngineError{} : out.error();
}

TEST(RootFinding, NewtonConvergesOnCosMinusXInFourIterations) {
  RootFinderRequest r = request("cos(x) - x", "NEWTON", 1.0, 99.0);  // b is ignored
  // A blank variable name still solves in x.
  r.variable = "  ";
  const RootFinderResponse out = solved(r);
  EXPECT_TRUE(out.converged);
  // Four steps from 1.0 reach the root to double precision, hence |f(x)| printing as 0.00e0.
  EXPECT_EQ(out.iterations_count, 4u);
  ASSERT_EQ(out.steps.size(), 4u);
  EXPECT_NEAR(out.root, 0.7390851332151607, 1e-15);
  EXPECT_EQ(out.all_roots, std::vector<double>{out.root});
  EXPECT_EQ(out.summary,
            "Newton-Raphson ile 4 iterasyonda kök x = 0.73908513 bulundu "
            "(|f(x)| = 0.00e0)");
  // Each step records the new estimate and the value there.
  EXPECT_NEAR(out.steps[0].x, 0.7503638678, 1e-9);
  // From x0 = 1: x1 = 1 − (cos 1 − 1)/(−sin 1 − 1) = 1 − 0.4597/1.8415 ≈ 0.75036.
  EXPECT_NEAR(out.steps[0].f_x, std::cos(out.steps[0].x) - out.steps[0].x, 1e-15);
}

TEST(RootFinding, TightToleranceIsRaisedToItsFloor) {
  RootFinderRequest r = request("cos(x) - x", "newton", 1.0);
  // Zero tolerance cannot be met; converging with |f| below 1e-15 shows it is raised to a floor.
  r.tolerance = 0.0;
  const RootFinderResponse out = solved(r);
  EXPECT_TRUE(out.converged);
  EXPECT_LT(std::abs(out.f_at_root), 1e-15);
}

TEST(RootFinding, IterationLimitIsClampedAndNonConvergenceIsNotAnError) {
  // x^2 + 1 has no real root: every Newton step is at least 1 long, so the run uses the
  // whole limit.
  struct Case {
    std::uint64_t requested;
    std::uint64_t used;
  };
  // Requests below 5 are raised to 5 and above 1000 cut to 1000; each iteration leaves one step
  // record.
  for (const Case c : {Case{2, 5}, Case{5000, 1000}}) {
    RootFinderRequest r = request("x^2 + 1", "newton", 0.5);
    r.max_iterations = c.requested;
    Result<RootFinderResponse> out = find_root(r);
    ASSERT_TRUE(out.ok()) << out.error().display();
    EXPECT_FALSE(out->converged);
    EXPECT_EQ(out->iterations_count, c.used);
    EXPECT_EQ(out->steps.size(), c.used);
    const std::string expected =
        fmt::format("Newton-Raphson {} adımda tam yakınsamadı. Yaklaşık kök x = ", c.used);
    // rfind(prefix, 0) == 0 checks that the summary starts with the prefix.
    EXPECT_EQ(out->summary.rfind(expected, 0), 0u) << out->summary;
  }
}

TEST(RootFinding, BisectionStopsOnTheValueTest) {
  // Bisection on [0, 2] stops once |f| falls below tolerance, here 6.85e-8 after 24 halvings.
  const RootFinderResponse out = solved(request("x^2 - 2", "bisection", 0, 2));
  EXPECT_TRUE(out.converged);
  EXPECT_EQ(out.iterations_count, 24u);
  EXPECT_EQ(out.summary,
            "Bisection ile 24 iterasyonda kök x = 1.41421354 bulundu "
            "(|f(x)| = 6.85e-8)");
  // The first step has no earlier estimate, so its relative error is reported as 100 %.
  EXPECT_EQ(out.steps.front().rel_error_pct, 100.0);
}

TEST(RootFinding, BisectionKeepsARootSittingOnTheLeftEnd) {
  // With f(a) = 0 the bracket must close on a, not drift to b.
  const RootFinderResponse out = solved(request("x - 1", "bisection", 1, 2));
  EXPECT_TRUE(out.converged);
  EXPECT_NEAR(out.root, 1.0, 1e-6);
  EXPECT_LT(std::abs(out.f_at_root), 1e-6);
}

TEST(RootFinding, SecantAndRegulaFalsiFindTheSquareRoot) {
  // "regula_falsi" and "False_Position" select the same method regardless of case, and "x^2 = 2"
  // is accepted as an equation.
  for (const char* method : {"secant", "regula_falsi", "False_Position"}) {
    const RootFinderResponse out = solved(request("x^2 = 2", method, 1, 2));
    EXPECT_TRUE(out.converged) << method;
    EXPECT_NEAR(out.root, std::sqrt(2.0), 1e-7) << method;
  }
  // Without b the secant starts from a and a + 0.1.
  const RootFinderResponse out = solved(request("x^2 - 4", "secant", 1));
  EXPECT_NEAR(out.root, 2.0, 1e-7);
  EXPECT_EQ(out.summary.rfind("Secant ile ", 0), 0u);
}

TEST(RootFinding, EquationIsSolvedAsLeftMinusRight) {
  // x² = 4 becomes x² − 4 = 0; on [0, 3] its only root is 2.
  const RootFinderResponse out = solved(request("x^2 = 4", "bisection", 0, 3));
  EXPECT_NEAR(out.root, 2.0, 1e-7);
}

TEST(RootFinding, FailuresNameTheirCause) {
  struct Case {
    RootFinderRequest request;
    ErrorKind kind;
    const char* detail;
  };
  // f(2) = 2 and f(3) = 7 share a sign; x³ has derivative 3x² = 0 at the start; the constant 5
  // makes f(x1) − f(x0) zero; 1/x and tan(x) change sign only across a pole, so the scan reports
  // no root.
  const Case cases[] = {
      {request("x^2 - 2", "bisection", 0), ErrorKind::InvalidParameter,
       "Kiriş/Yarıya Bölme (Bisection) yöntemi için b üst sınırı zorunludur"},
      {request("x^2 - 2", "regula_falsi", 0), ErrorKind::InvalidParameter,
       "Regula Falsi (Yer Değiştirme) yöntemi için b üst sınırı zorunludur"},
      {request("x^2 - 2", "bisection", 2, 3), ErrorKind::InvalidParameter,
       "f(a) ve f(b) zıt işaretli olmalıdır. f(2.0000) = 2.0000, f(3.0000) = 7.0000"},
      {request("x^2 - 2", "regula_falsi", 2, 3), ErrorKind::InvalidParameter,
       "Regula Falsi için f(a) ve f(b) zıt işaretli olmalıdır. f(2.0000) = 2.0000, "
       "f(3.0000) = 7.0000"},
      {request("x^3", "newton", 0), ErrorKind::DivisionByZero,
       "Newton-Raphson: f'(0.0000) ~ 0 (sıfıra yakın türev, teğet yatay)"},
      {request("5", "secant", 0), ErrorKind::DivisionByZero,
       "Kesen (Secant): Payda f(x1) - f(x0) sıfıra çok yakın"},
      {request("x", "Halley", 0), ErrorKind::InvalidParameter,
       "Desteklenmeyen kök bulma yöntemi: 'Halley'. ('newton', 'bisection', 'secant', "
       "'regula_falsi', 'scan_all' seçin)"},
      {request("x", "scan_all", 1, 1), ErrorKind::InvalidParameter,
       "Kök taraması için üst sınır (b) alt sınırdan (a) büyük olmalıdır"},
      {request("x^2 + 1", "scan_all", -1, 1), ErrorKind::Convergence,
       "[-1.0000, 1.0000] aralığında hiçbir reel kök tespit edilemedi"},
      {request("1/x", "all", -1, 1), ErrorKind::Convergence,
       "[-1.0000, 1.0000] aralığında hiçbir reel kök tespit edilemedi"},
      {request("tan(x)", "scan_all", 1, 2), ErrorKind::Convergence,
       "[1.0000, 2.0000] aralığında hiçbir reel kök tespit edilemedi"},
  };
  for (const Case& c : cases) {
    const EngineError e = failure(c.request);
    EXPECT_EQ(e.kind, c.kind) << c.detail;
    EXPECT_EQ(e.detail, c.detail);
  }
  // An incomplete expression surfaces as a Parse error, not a method error.
  EXPECT_EQ(failure(request("2 +", "newton", 0)).kind, ErrorKind::Parse);
}

TEST(RootFinding, ScanListsEveryRootOfSineInOrder) {
  // sin vanishes at kπ for k = −3..3 inside [−10, 10], since 3π ≈ 9.42 < 10 < 4π.
  const RootFinderResponse out = solved(request("sin(x)", "scan_all", -10, 10));
  ASSERT_EQ(out.all_roots.size(), 7u);
  for (std::size_t k = 0; k < 7; ++k) {
    const double multiple = (static_cast<double>(k) - 3.0) * std::numbers::pi;
    EXPECT_NEAR(out.all_roots[k], multiple, 1e-7) << k;
    // Steps number from 1, each holding one root in ascending order.
    EXPECT_EQ(out.steps[k].iteration, k + 1);
    EXPECT_EQ(out.steps[k].x, out.all_roots[k]);
  }
  EXPECT_EQ(out.all_roots[3], 0.0);  // a grid point, stored exactly
  // The headline root is the leftmost one.
  EXPECT_EQ(out.root, out.all_roots.front());
  EXPECT_EQ(out.iterations_count, 7u);
  EXPECT_TRUE(out.converged);
  EXPECT_EQ(out.summary,
            "[-10.00, 10.00] aralığında toplam 7 adet kök bulundu: x = [-9.424778, "
            "-6.283185, -3.141593, 0.000000, 3.141593, 6.283185, 9.424778]");
}

TEST(RootFinding, ScanSkipsPointsWhereTheFunctionIsUndefined) {
  // sqrt(x) is undefined for x < 0, so half the interval gives no values, yet the single root at 1
  // is still found.
  const RootFinderResponse out = solved(request("sqrt(x) - 1", "scan_all", -5, 5));
  ASSERT_EQ(out.all_roots.size(), 1u);
  EXPECT_NEAR(out.root, 1.0, 1e-7);
  // Without b the scan covers [a, a + 10].
  const RootFinderResponse shifted = solved(request("x - 7", "all", 0));
  EXPECT_NEAR(shifted.root, 7.0, 1e-7);
}

TEST(RootFinding, AStallFarFromAZeroIsNotConvergence) {
  struct Case {
    RootFinderRequest request;
    const char* summary_start;
  };
  RootFinderRequest secant = request("x^10 - 1", "secant", 0.5, 1.5);
  // The screen's default: the tangent at a point where sin(x) = -1 throws the iterate far away.
  RootFinderRequest newton = request("cos(x) - x", "newton", -3);
  // A sign change across a pole: the bracket closes on π/2, where |f| grows without bound.
  RootFinderRequest pole = request("tan(x)", "bisection", 1, 2);
  RootFinderRequest pole_rf = request("tan(x)", "regula_falsi", 1, 2);
  // Each run must end unconverged, with no root listed, one step per iteration and |f| still large
  // at the last estimate.
  for (const RootFinderRequest& r : {secant, newton, pole, pole_rf}) {
    const RootFinderResponse out = solved(r);
    EXPECT_FALSE(out.converged) << r.expression << " " << r.method;
    EXPECT_TRUE(out.all_roots.empty()) << r.expression << " " << r.method;
    EXPECT_EQ(out.iterations_count, out.steps.size()) << r.method;
    EXPECT_GT(std::abs(out.f_at_root), 1e-3) << r.method;
    EXPECT_EQ(out.summary.find("bulundu"), std::string::npos) << out.summary;
  }
  const RootFinderResponse stalled = solved(pole);
  EXPECT_EQ(stalled.summary.rfind("Bisection ", 0), 0u) << stalled.summary;
  // The stop message reports the step count and the remaining |f| rather than a root.
  EXPECT_NE(stalled.summary.find("adımda durdu, ancak |f(x)| = "), std::string::npos);
}

TEST(RootFinding, SteepAndMultipleRootsStillConverge) {
  // |f| stays above the tolerance at the last estimate, yet the zero lies within the step.
  const struct {
    const char* expression;
    const char* method;
    double a, b, root, accuracy;
  } cases[] = {
      {"exp(x) - 1e6", "bisection", 0, 20, std::log(1e6), 1e-7},
      {"exp(x) - 1e6", "regula_falsi", 10, 15, std::log(1e6), 1e-7},
      // A double root is only determined to about the square root of the tolerance.
      {"(x - 1)^2", "newton", 3, 0, 1, 1e-3},
      {"1e6*(x - 2)", "secant", 0, 1, 2, 1e-7},
  };
  for (const auto& c : cases) {
    const RootFinderResponse out = solved(request(c.expression, c.method, c.a, c.b));
    EXPECT_TRUE(out.converged) << c.expression << " " << c.method << ": " << out.summary;
    EXPECT_NEAR(out.root, c.root, c.accuracy) << c.expression << " " << c.method;
    // A single-root method lists its converged root as the only entry of all_roots.
    EXPECT_EQ(out.all_roots, std::vector<double>{out.root});
  }
}

TEST(RootFinding, ScanFindsZerosThatDoNotChangeSign) {
  // (x − 1)² touches zero without a sign change, so a sign test alone would miss it.
  const RootFinderResponse touching = solved(request("(x - 1)^2", "scan_all", 0, 3));
  ASSERT_EQ(touching.all_roots.size(), 1u);
  EXPECT_NEAR(touching.root, 1.0, 1e-6);

  // A double root beside a simple one, and a root on the right end of the interval.
  const RootFinderResponse mixed = solved(request("(x - 1)^2*(x + 2)", "scan_all", -3, 2));
  ASSERT_EQ(mixed.all_roots.size(), 2u);
  EXPECT_NEAR(mixed.all_roots[0], -2.0, 1e-7);
  EXPECT_NEAR(mixed.all_roots[1], 1.0, 1e-6);
  // Roots on both ends of [−2, 2] are each reported once.
  EXPECT_EQ(solved(request("x^2 - 4", "scan_all", -2, 2)).all_roots, (std::vector<double>{-2, 2}));

  // A minimum of |f| that stays away from zero is not a root.
  EXPECT_EQ(failure(request("(x - 1)^2 + 0.01", "scan_all", 0, 3)).kind, ErrorKind::Convergence);
}

}  // namespace
}  // namespace norva::core
