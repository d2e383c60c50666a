// 2D graphs: sampling of Cartesian curves y = f(x) and polar curves r(theta) for plotting,
// with the numerical analysis of every Cartesian curve (asymptotes, roots, extrema,
// inflections, pairwise intersections) and a proposed y range for the view.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

// [x, y] of a plotted point; a missing coordinate is a gap in the line.
using PlotPoint = std::array<std::optional<double>, 2>;

struct Graph2DRequest {
  std::vector<std::string> expressions;  // blank entries are skipped but keep their index
  std::string variable;                  // blank means "x"
  double x_min = 0.0;
  double x_max = 0.0;
  std::optional<std::uint64_t> samples;                    // clamped to 50 .. 2500; 500
  std::vector<std::pair<std::string, double>> parameters;  // named constants
};

struct GraphCurve {
  std::string expression;  // trimmed, any "y=" or "r=" prefix kept
  std::vector<PlotPoint> points;
  bool is_polar = false;
  std::vector<double> asymptotes;
};

inline constexpr const char* kRootLabel = "Kök";
inline constexpr const char* kMinimumLabel = "Yerel Min";
inline constexpr const char* kMaximumLabel = "Yerel Max";
inline constexpr const char* kInflectionLabel = "Büküm Noktası";
inline constexpr const char* kIntersectionLabel = "Kesişim";

struct CriticalPoint {
  std::uint64_t curve_index = 0;  // position in the request's expressions
  std::string expression;         // for an intersection "{a} ∩ {b}"
  std::string point_type;         // one of the labels above
  double x = 0.0;
  double y = 0.0;
  // The other curve of an intersection (the earlier one in the request); for a curve's own
  // points the same as curve_index.
  std::uint64_t other_index = 0;
};

struct Graph2DResponse {
  std::vector<GraphCurve> curves;
  std::vector<CriticalPoint> critical_points;
  double x_min = 0.0;
  double x_max = 0.0;
  double y_min = 0.0;
  double y_max = 0.0;
};

Result<Graph2DResponse> generate_2d_graph(const Graph2DRequest& request);

}  // namespace norva::core
