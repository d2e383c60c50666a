// Analytic-geometry tools on curves y = f(x) over an x range: the tangents to a curve
// through an outside point, the common tangents of two curves, and the closest pair of
// points of two curves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct GraphGeometryRequest {
  std::string tool;  // "external_tangent", "common_tangent", "nearest_points"
  std::string expr1;
  std::optional<std::string> expr2;  // needed by the two-curve tools
  double ext_x = 0.0;                // the outside point of "external_tangent"
  double ext_y = 0.0;
  double x_min = 0.0;
  double x_max = 0.0;
};

struct GeometryLine {
  std::string label;
  double slope = 0.0;
  double intercept = 0.0;
  std::string equation;
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  std::optional<double> distance;
};

struct GraphGeometryResponse {
  std::vector<GeometryLine> lines;
  std::string summary;
};

Result<GraphGeometryResponse> compute_graph_geometry(const GraphGeometryRequest& request);

}  // namespace norva::core
