/*
 * Samples a surface z = f(x, y) for plotting. The expression is parsed once, compiled against the
 * two variable names, and evaluated at every pair of evenly spaced x and y coordinates. Points
 * where evaluation fails or the height is too large stay empty. The smallest and largest kept
 * heights become the z range, with -5..5 when no point is kept. The bounds must be strictly
 * increasing, and the grid size is clamped, before any evaluation.
 */
#include "core/graph/graph_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/parser/compiled_expression.h"
#include "core/parser/parser.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

constexpr std::uint64_t kDefaultGrid = 36;
constexpr std::uint64_t kSmallestGrid = 10;
constexpr std::uint64_t kLargestGrid = 80;
constexpr double kLargestHeight = 1e6;

std::string name_or(std::string_view name, const char* fallback) {
  const std::string_view trimmed = trim_white_space(name);
  return trimmed.empty() ? fallback : std::string(trimmed);
}

// Spaces n values evenly from low to high, both ends included; for 0..1 with n = 11 the step is
// 0.1. The division by n - 1 needs n >= 2, which the clamp to at least 10 provides.
std::vector<double> axis(double low, double high, std::uint64_t n) {
  std::vector<double> coords(n);
  const double width = high - low;
  for (std::uint64_t i = 0; i < n; ++i) {
    coords[i] = low + static_cast<double>(i) * width / static_cast<double>(n - 1);
  }
  return coords;
}

}  // namespace

Result<Graph3DResponse> generate_3d_graph(const Graph3DRequest& request) {
  Result<ParsedExpression> parsed = parse_expression(request.expression);
  if (!parsed) return std::move(parsed).error();
  // The y binding comes second, so it wins when both names are the same.
  const std::array<std::string, 2> names = {name_or(request.var_x, "x"),
                                            name_or(request.var_y, "y")};
  if (request.x_min >= request.x_max || request.y_min >= request.y_max) {
    return make_error(ErrorKind::InvalidParameter,
                      "Maksimum sınırlar minimum sınırlardan büyük olmalıdır");
  }
  const std::uint64_t n =
      std::clamp(request.grid_size.value_or(kDefaultGrid), kSmallestGrid, kLargestGrid);
  const CompiledExpression f = compile(parsed->root, names);

  Graph3DResponse response;
  response.grid_size = n;
  response.x_coords = axis(request.x_min, request.x_max, n);
  response.y_coords = axis(request.y_min, request.y_max, n);
  // Every cell starts empty, so a skipped evaluation leaves a gap in the surface rather than a
  // zero.
  response.z_matrix.assign(n, std::vector<std::optional<double>>(n));
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  for (std::uint64_t i = 0; i < n; ++i) {
    for (std::uint64_t j = 0; j < n; ++j) {
      const Result<double> z = f.evaluate({response.x_coords[i], response.y_coords[j]});
      // The negated comparison drops NaN and infinities, for which the test is false, along with
      // heights of 1e6 or more.
      if (!z || !(std::fabs(*z) < kLargestHeight)) continue;
      response.z_matrix[i][j] = *z;
      low = std::min(low, *z);
      high = std::max(high, *z);
    }
  }
  // Both bounds stay infinite only when no grid point was kept.
  if (std::isfinite(low) && std::isfinite(high)) {
    response.z_min = low;
    response.z_max = high;
  } else {
    response.z_min = -5;
    response.z_max = 5;
  }
  return response;
}

}  // namespace norva::core
