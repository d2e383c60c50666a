// Bisection of a sign change, shared by the curve analyses and the geometry tools.
#pragma once

#include <optional>

namespace norva::core {

// Halves [left, right] `steps` times, keeping the half where g changes sign (g(left) is
// `g_left`; a zero product counts as a change). Stops early at a midpoint where g has no
// value and returns that midpoint; otherwise returns the midpoint of the last interval.
template <class G>
double bisect(const G& g, double left, double g_left, double right, int steps) {
  for (int i = 0; i < steps; ++i) {
    const double middle = (left + right) / 2;
    const std::optional<double> g_middle = g(middle);
    if (!g_middle) return middle;
    if (g_left * *g_middle <= 0) {
      right = middle;
    } else {
      left = middle;
      g_left = *g_middle;
    }
  }
  return (left + right) / 2;
}

}  // namespace norva::core
