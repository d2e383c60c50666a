// The fixed-step integration loops of both ODE solvers, over any right-hand side: the
// commands pass the user's compiled formulas, the benchmarks the same mathematics in C++.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "core/differential/ode_single.h"
#include "core/differential/ode_stepper.h"
#include "core/differential/ode_system.h"
#include "core/differential/phase_portrait.h"
#include "core/support/result.h"

namespace norva::core {

// "Diferansiyel denklem çözümü t=… noktasında ıraksadı (sonsuz değer)".
EngineError ode_divergence_error(double t);

// n steps of h from (t0, y0), one point per step after the initial one. The slope of a
// point where f fails is 0; the next step then fails with that error. A y that turns
// infinite or NaN ends the run with the divergence error.
template <OdeRightHandSide F>
Result<std::vector<OdePoint>> integrate_single_ode(F& f, OdeMethod method, double t0, double y0,
                                                   double h, std::uint64_t n) {
  std::vector<OdePoint> points;
  points.reserve(n + 1);
  OdeStepper stepper(method, 1);
  double t = t0;
  double y[1] = {y0};
  double slope[1] = {0.0};
  // The slope reported with a point is also the first stage of the step leaving it.
  Status at_point = f(t, y, slope);
  points.push_back({t, y[0], at_point ? slope[0] : 0.0});
  for (std::uint64_t k = 1; k <= n; ++k) {
    if (!at_point) return at_point.error();
    if (Status s = stepper.step(f, t, h, y, slope); !s) return s.error();
    t = t + h;
    if (!std::isfinite(y[0])) return ode_divergence_error(t);
    at_point = f(t, y, slope);
    points.push_back({t, y[0], at_point ? slope[0] : 0.0});
  }
  return points;
}

// A system's run: per recorded time the row [t, s[0], ..., s[d-1]], and the last state
// reached, which is the non-finite one when the run stopped on it.
struct OdeSystemRun {
  std::vector<std::vector<double>> rows;
  std::vector<double> last_state;
};

// n steps of h from (t0, s0). Evaluation failures end the run with that error; a state
// with an infinite or NaN component ends it silently, unrecorded.
template <OdeRightHandSide F>
Result<OdeSystemRun> integrate_ode_system(F& f, OdeMethod method, double t0,
                                          std::span<const double> s0, double h, std::uint64_t n) {
  const std::size_t d = s0.size();
  OdeSystemRun run;
  run.rows.reserve(n + 1);
  run.last_state.assign(s0.begin(), s0.end());
  std::vector<double>& s = run.last_state;
  std::vector<double> slope(d);
  OdeStepper stepper(method, d);
  const auto record = [&](double t) {
    std::vector<double>& row = run.rows.emplace_back(d + 1);
    row[0] = t;
    std::copy(s.begin(), s.end(), row.begin() + 1);
  };
  double t = t0;
  record(t);
  for (std::uint64_t k = 1; k <= n; ++k) {
    if (Status st = f(t, s, slope); !st) return st.error();
    if (Status st = stepper.step(f, t, h, s, slope); !st) return st.error();
    t = t + h;
    if (!std::all_of(s.begin(), s.end(), [](double v) { return std::isfinite(v); })) break;
    record(t);
  }
  return run;
}

struct OdeSystemSetup {
  OdeMethod method = OdeMethod::Rk4;
  double t0 = 0.0;
  std::vector<double> initial;
  double h = 0.0;
  std::uint64_t steps = 0;
  std::size_t px = 0;  // components on the phase axes
  std::size_t py = 0;
};

// The numerical part of solve_system_ode: fills trajectory, vector_field and
// multi_trajectory.
template <OdeRightHandSide F>
Result<OdeSystemResponse> run_ode_system(F& f, const OdeSystemSetup& setup) {
  Result<OdeSystemRun> run =
      integrate_ode_system(f, setup.method, setup.t0, setup.initial, setup.h, setup.steps);
  if (!run) return std::move(run).error();
  OdeSystemResponse response;
  response.trajectory.reserve(run->rows.size());
  for (const std::vector<double>& row : run->rows) {
    response.trajectory.push_back({row[0], row[setup.px + 1], row[setup.py + 1]});
  }
  response.vector_field =
      phase_portrait(f, setup.t0, run->last_state, setup.px, setup.py, response.trajectory);
  response.multi_trajectory = std::move(run->rows);
  return response;
}

}  // namespace norva::core
