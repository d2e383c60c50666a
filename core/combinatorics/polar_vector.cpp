#include "core/combinatorics/polar_vector.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/support/number_format.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

constexpr double kOrigin = 1e-12;

const char* quadrant_of(double x, double y, double r) {
  if (r < kOrigin) return "Orijin (0, 0)";
  if (x > 0 && y > 0) return "I. Bölge (+X, +Y)";
  if (x > 0 && y < 0) return "IV. Bölge (+X, -Y)";
  if (x < 0 && y > 0) return "II. Bölge (-X, +Y)";
  if (x < 0 && y < 0) return "III. Bölge (-X, -Y)";
  return x != 0 ? "X Ekseni Üzerinde" : "Y Ekseni Üzerinde";
}

}  // namespace

PolarVectorResponse convert_polar_vector(const PolarVectorRequest& request) {
  PolarVectorResponse v;
  if (to_lower_full(request.mode) == "to_cartesian") {
    const double length = request.val1;
    const double radians = request.val2 * std::numbers::pi / 180;
    v.x = length * std::cos(radians);
    v.y = length * std::sin(radians);
    v.r = std::fabs(length);
    v.theta_deg = request.val2;
    v.theta_rad = radians;
  } else {
    v.x = request.val1;
    v.y = request.val2;
    v.theta_rad = std::atan2(v.y, v.x);
    v.r = std::sqrt(v.x * v.x + v.y * v.y);
    v.theta_deg = v.theta_rad * 180 / std::numbers::pi;
  }
  if (v.theta_deg < 0) v.theta_deg += 360;
  if (v.r > kOrigin) {
    v.unit_x = v.x / v.r;
    v.unit_y = v.y / v.r;
  }
  v.quadrant = quadrant_of(v.x, v.y, v.r);
  v.complex_rect = fmt::format("{} {} {}i", format_fixed(v.x, 4), v.y >= 0 ? "+" : "-",
                               format_fixed(std::fabs(v.y), 4));
  v.complex_polar =
      fmt::format("{} · cis({}°)", format_fixed(v.r, 4), format_fixed(v.theta_deg, 2));
  v.euler_form = fmt::format("{} · e^({}i)", format_fixed(v.r, 4), format_fixed(v.theta_rad, 4));
  return v;
}

}  // namespace norva::core
