#include "core/combinatorics/polar_vector.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

// Only the exact origin is the origin: a vector of length 1e-200 still points somewhere.
// Without a finite angle there is no position to name.
const char* quadrant_of(double x, double y, double theta_rad) {
  if (!std::isfinite(theta_rad) || std::isnan(x) || std::isnan(y)) return "Tanımsız";
  if (x == 0 && y == 0) return "Orijin (0, 0)";
  if (x > 0 && y > 0) return "I. Bölge (+X, +Y)";
  if (x > 0 && y < 0) return "IV. Bölge (+X, -Y)";
  if (x < 0 && y > 0) return "II. Bölge (-X, +Y)";
  if (x < 0 && y < 0) return "III. Bölge (-X, -Y)";
  return x != 0 ? "X Ekseni Üzerinde" : "Y Ekseni Üzerinde";
}

enum class PolarMode { ToCartesian, FromCartesian };

// Any other keyword reads the two values as Cartesian x and y.
constexpr std::array<Keyword<PolarMode>, 1> kPolarModes{{
    {"to_cartesian", PolarMode::ToCartesian},
}};

}  // namespace

PolarVectorResponse convert_polar_vector(const PolarVectorRequest& request) {
  PolarVectorResponse v;
  const PolarMode mode = keyword_or<PolarMode>(kPolarModes, request.mode, PolarMode::FromCartesian);
  if (mode == PolarMode::ToCartesian) {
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
    v.r = std::hypot(v.x, v.y);
    v.theta_deg = v.theta_rad * 180 / std::numbers::pi;
  }
  if (v.theta_deg < 0) v.theta_deg += 360;
  // Scaled by the larger component first, so that neither overflow nor underflow of the
  // length spoils the direction.
  const double larger = std::fmax(std::fabs(v.x), std::fabs(v.y));
  if (larger > 0 && std::isfinite(larger)) {
    const double sx = v.x / larger;
    const double sy = v.y / larger;
    const double length = std::hypot(sx, sy);
    v.unit_x = sx / length;
    v.unit_y = sy / length;
  }
  v.quadrant = quadrant_of(v.x, v.y, v.theta_rad);
  v.complex_rect = fmt::format("{} {} {}i", format_fixed(v.x, 4), v.y >= 0 ? "+" : "-",
                               format_fixed(std::fabs(v.y), 4));
  v.complex_polar =
      fmt::format("{} · cis({}°)", format_fixed(v.r, 4), format_fixed(v.theta_deg, 2));
  v.euler_form = fmt::format("{} · e^({}i)", format_fixed(v.r, 4), format_fixed(v.theta_rad, 4));
  return v;
}

}  // namespace norva::core
