// Numerical analysis of Cartesian curves on a range: sign changes found on a fixed grid,
// refined by bisection, with central-difference derivatives (h = 1e-4).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/graph/graph_2d.h"
#include "core/parser/univariate_function.h"

namespace norva::core {

// A Cartesian curve as the analysis sees it.
struct AnalysedCurve {
  const UnivariateFunction* function = nullptr;
  std::uint64_t index = 0;  // position in the request
  std::string text;         // the curve's text as shown
};

// A value counts only when it evaluates, is finite and stays below 1e6 in magnitude.
std::optional<double> plot_value(const UnivariateFunction& f, double x);

// Roots, extrema and inflections of one curve on 300 intervals of [x_min, x_max], interval
// by interval, in that order within an interval.
std::vector<CriticalPoint> analyse_curve(const AnalysedCurve& curve, double x_min, double x_max);

// Intersections of every pair of curves (earlier curve first) on 250 intervals.
std::vector<CriticalPoint> find_intersections(const std::vector<AnalysedCurve>& curves,
                                              double x_min, double x_max);

}  // namespace norva::core
