// Plane vectors between Cartesian (x, y) and polar (r, angle in degrees) form, with the unit
// vector, the quadrant and three complex-number notations.
#pragma once

#include <string>

namespace norva::core {

struct PolarVectorRequest {
  std::string mode;  // "to_cartesian": val1 = r, val2 = angle in degrees; otherwise x and y
  double val1 = 0.0;
  double val2 = 0.0;
};

struct PolarVectorResponse {
  double x = 0.0;
  double y = 0.0;
  double r = 0.0;
  double theta_deg = 0.0;  // 360 added once when negative
  double theta_rad = 0.0;  // not normalised
  double unit_x = 0.0;
  double unit_y = 0.0;
  std::string quadrant;
  std::string complex_rect;
  std::string complex_polar;
  std::string euler_form;
};

PolarVectorResponse convert_polar_vector(const PolarVectorRequest& request);

}  // namespace norva::core
