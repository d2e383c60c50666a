// 3D surfaces: z = f(x, y) sampled on a square grid over a rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct Graph3DRequest {
  std::string expression;
  std::string var_x;  // blank means "x"
  std::string var_y;  // blank means "y"
  double x_min = 0.0;
  double x_max = 0.0;
  double y_min = 0.0;
  double y_max = 0.0;
  std::optional<std::uint64_t> grid_size;  // points per axis, clamped to 10 .. 80; 36
};

struct Graph3DResponse {
  std::uint64_t grid_size = 0;
  std::vector<double> x_coords;
  std::vector<double> y_coords;
  // z_matrix[i][j] = f(x_i, y_j); missing where f fails or |z| >= 1e6.
  std::vector<std::vector<std::optional<double>>> z_matrix;
  double z_min = 0.0;
  double z_max = 0.0;
};

Result<Graph3DResponse> generate_3d_graph(const Graph3DRequest& request);

}  // namespace norva::core
