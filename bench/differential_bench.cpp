// The differential equation solvers on typed formulas against the same schemes with the
// right-hand sides written in C++ (the "native twins"): the gap is the interpreter's cost.
// Each pair runs one whole request; ours goes through the command's core function (parse,
// compile, solve, summary), the twin through the same stepping code with a C++ function.
//
// At the end the program prints each pair's CPU-time ratio, ours over the twin's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "core/differential/ode_integration.h"
#include "core/differential/ode_single.h"
#include "core/differential/ode_system.h"
#include "core/differential/pde_heat.h"
#include "core/differential/pde_reaction_diffusion.h"
#include "core/differential/reaction_diffusion_scheme.h"
#include "core/support/result.h"

namespace {

using namespace norva::core;

// When the result holds an error, marks the run failed with the error's display text, which keeps
// that run out of the ratios. In every case it passes the result's address to DoNotOptimize so the
// computation is not discarded.
template <class T>
void keep_or_skip(benchmark::State& state, const Result<T>& result) {
  if (!result) state.SkipWithError(result.error().display().c_str());
  benchmark::DoNotOptimize(&result);
}

// ---- RK4, y' = -2 x y (x is the time), 100000 steps ---------------------------------

OdeSingleRequest single_ode_request() {
  return {"-2*x*y", "t", "y", 0.0, 1.0, 1.0, 1e-5, "rk4"};
}

void BM_SingleOde_Formula(benchmark::State& state) {
  const OdeSingleRequest request = single_ode_request();
  for (auto _ : state) keep_or_skip(state, solve_single_ode(request));
}

void BM_SingleOde_Native(benchmark::State& state) {
  const OdeSingleRequest request = single_ode_request();
  // The same right-hand side as "-2*x*y", written in C++: t is the time and s[0] is y. Returning
  // ok_status reports that evaluation succeeded.
  const auto f = [](double t, std::span<const double> s, std::span<double> out) {
    out[0] = -2 * t * s[0];
    return ok_status();
  };
  for (auto _ : state) {
    auto rhs = f;
    // The step count is passed directly as 100000, the count the section heading gives for the
    // formula run.
    keep_or_skip(state, integrate_single_ode(rhs, OdeMethod::Rk4, request.t0, request.y0,
                                             request.step_size, 100000));
  }
}

// ---- RK4 Lorenz system, 100000 steps, with its phase portrait ---------------------------

OdeSystemRequest lorenz_request() {
  OdeSystemRequest request;
  request.t0 = 0.0;
  request.t_end = 10.0;
  request.step_size = 1e-4;
  request.equations = {"10*(y - x)", "x*(28 - z) - y", "x*y - 8/3*z"};
  request.var_names = {"x", "y", "z"};
  request.initial_values = {1.0, 1.0, 1.0};
  request.method = "rk4";
  return request;
}

void BM_Lorenz_Formula(benchmark::State& state) {
  const OdeSystemRequest request = lorenz_request();
  for (auto _ : state) keep_or_skip(state, solve_system_ode(request));
}

void BM_Lorenz_Native(benchmark::State& state) {
  const auto f = [](double, std::span<const double> s, std::span<double> out) {
    out[0] = 10 * (s[1] - s[0]);
    out[1] = s[0] * (28 - s[2]) - s[1];
    out[2] = s[0] * s[1] - 8.0 / 3.0 * s[2];
    return ok_status();
  };
  // px = 0 and py = 1 select state components x and y.
  OdeSystemSetup setup;
  setup.t0 = 0.0;
  setup.initial = {1.0, 1.0, 1.0};
  // h = 1e-4 times 100000 steps spans t from 0 to 10, the same range as lorenz_request.
  setup.h = 1e-4;
  setup.steps = 100000;
  setup.px = 0;
  setup.py = 1;
  for (auto _ : state) {
    auto rhs = f;
    keep_or_skip(state, run_ode_system(rhs, setup));
  }
}

// ---- FTCS heat, 250 points, 20000 steps -------------------------------------------------

PdeHeatRequest heat_request() {
  PdeHeatRequest request;
  request.initial_profile = "sin(pi*x)";
  request.alpha = 0.01;
  request.length = 1.0;
  request.nx = 250;
  request.t_max = 10.0;
  request.nt = 20000;
  return request;
}

void BM_Heat_Formula(benchmark::State& state) {
  const PdeHeatRequest request = heat_request();
  for (auto _ : state) keep_or_skip(state, solve_pde_heat(request));
}

void BM_Heat_Native(benchmark::State& state) {
  const PdeHeatRequest request = heat_request();
  // 250 points over length 1 make 249 intervals, so dx = 1/249.
  const double dx = 1.0 / 249;
  // dt = 10 / 20000 = 5e-4.
  const double dt = request.t_max / 20000;
  HeatSetup setup;
  setup.steps = 20000;
  setup.dt = dt;
  // alpha·dt/dx² = 0.01 × 5e-4 × 249² ≈ 0.31. This is below the 0.5 that the explicit FTCS scheme
  // needs for stability.
  setup.number = request.alpha * dt / (dx * dx);
  for (auto _ : state) {
    // The profile is rebuilt every iteration because run_heat_scheme takes the vector by move.
    std::vector<double> u(250);
    for (std::size_t i = 0; i < u.size(); ++i)
      u[i] = std::sin(M_PI * (static_cast<double>(i) * dx));
    // sin(π·249·dx) is only close to zero in floating point, so both ends are set to exactly zero.
    u.front() = u.back() = 0.0;
    PdeSnapshots snapshots = run_heat_scheme(setup, std::move(u));
    benchmark::DoNotOptimize(snapshots.profiles.data());
  }
}

// ---- Reaction–diffusion (Gray–Scott terms) ----------------------------------------------

PdeReactionDiffusionRequest reaction_diffusion_request(std::uint64_t nx, std::uint64_t nt) {
  // Gray–Scott terms with feed 0.03 and kill 0.062, Gaussian bumps centred at 0.5 for the two
  // initial profiles, and the point and step counts from the benchmark arguments last.
  return {"-u*v^2 + 0.03*(1 - u)",
          "u*v^2 - (0.03 + 0.062)*v",
          "1 - exp(-120*(x-0.5)^2)",
          "exp(-120*(x-0.5)^2)",
          2e-5,
          1e-5,
          "neumann",
          1.0,
          60.0,
          nx,
          nt};
}

void BM_ReactionDiffusion_Formula(benchmark::State& state) {
  // range(0) is the number of points and range(1) the number of steps, as set by Args.
  const auto request = reaction_diffusion_request(state.range(0), state.range(1));
  for (auto _ : state) keep_or_skip(state, solve_pde_reaction_diffusion(request));
}

void BM_ReactionDiffusion_Native(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const auto m = static_cast<std::uint64_t>(state.range(1));
  // n points over length 1: dx = 1/(n − 1), which is 1/49 for 50 points.
  const double dx = 1.0 / static_cast<double>(n - 1);
  ReactionDiffusionSetup setup;
  setup.steps = m;
  // dt = 60 / m: 0.24 for 250 steps and 0.006 for 10000 steps.
  setup.dt = 60.0 / static_cast<double>(m);
  setup.delta = setup.dt;
  // For 50 points and 250 steps, ru = 2e-5 × 0.24 × 49² ≈ 0.0115. For 200 points and 10000 steps,
  // ru = 2e-5 × 0.006 × 199² ≈ 0.0048. rv is half of ru in both cases.
  setup.ru = 2e-5 * setup.delta / (dx * dx);
  setup.rv = 1e-5 * setup.delta / (dx * dx);
  // Evaluates both reaction terms for a whole row into f and g in one call. The leading time and
  // span arguments are unused.
  const auto reaction = [](double, std::span<const double>, std::span<const double> u,
                           std::span<const double> v, std::span<double> f, std::span<double> g) {
    for (std::size_t i = 0; i < u.size(); ++i) {
      f[i] = -u[i] * (v[i] * v[i]) + 0.03 * (1 - u[i]);
      g[i] = u[i] * (v[i] * v[i]) - (0.03 + 0.062) * v[i];
    }
  };
  for (auto _ : state) {
    // The arrays are rebuilt each iteration because u and v are moved into the scheme.
    std::vector<double> xs(n), u(n), v(n);
    for (std::size_t i = 0; i < n; ++i) {
      xs[i] = static_cast<double>(i) * dx;
      const double bump = std::exp(-120 * ((xs[i] - 0.5) * (xs[i] - 0.5)));
      u[i] = 1 - bump;
      v[i] = bump;
    }
    auto terms = reaction;
    ReactionDiffusionSnapshots snapshots =
        run_reaction_diffusion(setup, xs, std::move(u), std::move(v), terms);
    benchmark::DoNotOptimize(snapshots.u.data());
  }
}

BENCHMARK(BM_SingleOde_Formula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SingleOde_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lorenz_Formula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lorenz_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat_Formula)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat_Native)->Unit(benchmark::kMillisecond);
// The interface's default request, then a 200-point, 10000-step run.
BENCHMARK(BM_ReactionDiffusion_Formula)
    ->Args({50, 250})
    ->Args({200, 10000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReactionDiffusion_Native)
    ->Args({50, 250})
    ->Args({200, 10000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// After the table, the CPU-time ratio of each formula run over its native twin.
int main(int argc, char** argv) {
  return norva::bench::run_and_print_ratios(argc, argv,
                                            [](const norva::bench::CpuTimeReporter& reporter) {
                                              // names() lists only runs that reported a time, in
                                              // name order. Names without "_Formula" are skipped,
                                              // so each pair prints once.
                                              for (const std::string& name : reporter.names()) {
                                                const std::size_t at = name.find("_Formula");
                                                if (at == std::string::npos) continue;
                                                std::string twin = name;
                                                // 8 is the length of "_Formula", so
                                                // "BM_Lorenz_Formula" becomes "BM_Lorenz_Native".
                                                // With Args, the suffix after it (such as "/50/250")
                                                // is kept, so each size pairs with the twin of the
                                                // same size.
                                                twin.replace(at, 8, "_Native");
                                                norva::bench::print_ratio(reporter, name, twin, 2);
                                              }
                                            });
}
