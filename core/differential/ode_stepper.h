// The fixed-step methods of both ODE solvers, written once over a state of any number of
// components: explicit Euler, Heun, classical fourth-order Runge–Kutta, and "rk8", which
// extrapolates one RK4 step against two half steps (Richardson, factor 1/15).
//
// Every method starts with the slope F(t, s) at the current point. The caller passes it in,
// because it usually has it already (the single-equation solver reports it with each point),
// so no method evaluates it twice.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

enum class OdeMethod { Euler, Heun, Rk4, Rk8 };

// `keyword` already lower-cased; every keyword but "euler", "heun" and "rk8" is RK4.
OdeMethod ode_method_from_keyword(std::string_view keyword);

// Right-hand-side evaluations per step, the slope at the start included (RK8 is two half
// RK4 steps and a full one, sharing that slope).
constexpr std::uint64_t evaluations_per_step(OdeMethod method) {
  switch (method) {
    case OdeMethod::Euler:
      return 1;
    case OdeMethod::Heun:
      return 2;
    case OdeMethod::Rk4:
      return 4;
    case OdeMethod::Rk8:
      return 11;
  }
  return 11;
}

// F(t, s): writes the derivative of every component into `out`, or returns the first
// evaluation error.
template <class F>
concept OdeRightHandSide = requires(F& f, double t, std::span<const double> s,
                                    std::span<double> out) {
  { f(t, s, out) } -> std::same_as<Status>;
};

class OdeStepper {
 public:
  OdeStepper(OdeMethod method, std::size_t components)
      : method_(method),
        k1_(components),
        k2_(components),
        k3_(components),
        k4_(components),
        probe_(components),
        full_(components),
        half_(components) {}

  // Advances `state` from t by h in place. `slope` holds F(t, state). On an evaluation
  // error `state` is left unspecified.
  template <OdeRightHandSide F>
  Status step(F& f, double t, double h, std::span<double> state, std::span<const double> slope) {
    switch (method_) {
      case OdeMethod::Euler:
        for (std::size_t i = 0; i < state.size(); ++i) state[i] = state[i] + h * slope[i];
        return ok_status();
      case OdeMethod::Heun: {
        for (std::size_t i = 0; i < state.size(); ++i) probe_[i] = state[i] + h * slope[i];
        if (Status s = f(t + h, probe_, k2_); !s) return s;
        const double half_h = 0.5 * h;
        for (std::size_t i = 0; i < state.size(); ++i) {
          state[i] = state[i] + (slope[i] + k2_[i]) * half_h;
        }
        return ok_status();
      }
      case OdeMethod::Rk4:
        return rk4(f, t, h, state, slope, state);
      case OdeMethod::Rk8: {
        if (Status s = rk4(f, t, h, state, slope, full_); !s) return s;
        const double half_h = h / 2;
        if (Status s = rk4(f, t, half_h, state, slope, half_); !s) return s;
        if (Status s = f(t + half_h, half_, k1_); !s) return s;
        if (Status s = rk4(f, t + half_h, half_h, half_, k1_, half_); !s) return s;
        for (std::size_t i = 0; i < state.size(); ++i) {
          state[i] = half_[i] + (half_[i] - full_[i]) / 15;
        }
        return ok_status();
      }
    }
    return ok_status();
  }

 private:
  // One RK4 step from (t, from) with k1 = F(t, from) given; `to` may be `from`.
  template <OdeRightHandSide F>
  Status rk4(F& f, double t, double h, std::span<const double> from, std::span<const double> k1,
             std::span<double> to) {
    const std::size_t n = from.size();
    const double half_h = h / 2;
    for (std::size_t i = 0; i < n; ++i) probe_[i] = from[i] + half_h * k1[i];
    if (Status s = f(t + half_h, probe_, k2_); !s) return s;
    for (std::size_t i = 0; i < n; ++i) probe_[i] = from[i] + half_h * k2_[i];
    if (Status s = f(t + half_h, probe_, k3_); !s) return s;
    for (std::size_t i = 0; i < n; ++i) probe_[i] = from[i] + h * k3_[i];
    if (Status s = f(t + h, probe_, k4_); !s) return s;
    const double sixth_h = h / 6;
    for (std::size_t i = 0; i < n; ++i) {
      to[i] = from[i] + (k1[i] + 2 * k2_[i] + 2 * k3_[i] + k4_[i]) * sixth_h;
    }
    return ok_status();
  }

  OdeMethod method_;
  std::vector<double> k1_, k2_, k3_, k4_, probe_, full_, half_;
};

}  // namespace norva::core
