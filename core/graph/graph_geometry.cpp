/*
 * Answers three geometry questions about curves y = f(x) over an x range, selected by keyword:
 * tangents from an outside point, common tangents of two curves, and the closest pair of points
 * between two curves. Each expression is parsed into a Curve, which gives values, a first
 * derivative by its own finite difference and a second derivative from the shared numeric
 * derivative; any of these is missing when an evaluation fails. The tangent tools scan or seed a
 * grid, refine numerically, drop near-duplicate lines, and return a convergence error when nothing
 * is found. The nearest-point tool always returns one line.
 */
#include "core/graph/graph_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/calculus/numeric_derivative.h"
#include "core/graph/bisection.h"
#include "core/parser/parser.h"
#include "core/parser/univariate_function.h"
#include "core/support/keyword_table.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

constexpr const char* kVariable = "x";

// A curve with its derivatives; a value is missing where any evaluation it needs fails.
class Curve {
 public:
  // Every curve is bound to the fixed variable x.
  explicit Curve(ParsedExpression parsed) : f_(std::move(parsed), kVariable) {}

  std::optional<double> value(double x) const { return f_.available(x); }

  // Fourth-order central difference, h = 1e-5.
  std::optional<double> slope(double x) const {
    constexpr double h = 1e-5;
    const auto ahead = value(x + h);
    const auto behind = value(x - h);
    const auto far_ahead = value(x + 2 * h);
    const auto far_behind = value(x - 2 * h);
    if (!ahead || !behind || !far_ahead || !far_behind) return std::nullopt;
    // The weights 8, -8, -1 and 1 over 12h cancel the error terms through fourth order; if any of
    // the four probes is missing, the slope is missing.
    return (8 * *ahead - 8 * *behind - *far_ahead + *far_behind) / (12 * h);
  }

  // Fourth-order central difference, h = 1e-4: the engine's shared second derivative.
  std::optional<double> curvature(double x) const {
    // Order 2 requests the second derivative of the stored parsed expression; any error becomes a
    // missing value.
    const Result<double> d2 = numeric_derivative(f_.parsed(), kVariable, x, 2);
    if (!d2) return std::nullopt;
    return *d2;
  }

 private:
  UnivariateFunction f_;
};

Result<Curve> parse_curve(std::string_view text) {
  Result<ParsedExpression> parsed = parse_expression(text);
  if (!parsed) return std::move(parsed).error();
  return Curve(std::move(parsed).value());
}

// "y = 2.0000x - 1.0000": the sign before the intercept's magnitude.
std::string line_equation(double slope, double intercept) {
  return fmt::format("y = {}x {} {}", format_fixed(slope, 4), intercept >= 0 ? "+" : "-",
                     format_fixed(std::fabs(intercept), 4));
}

// Euclidean distance between two points, stored as the distance of each line.
double length(double x1, double y1, double x2, double y2) {
  return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

Result<GraphGeometryResponse> external_tangents(const Curve& f, double x0, double y0, double x_min,
                                                double x_max) {
  // Zero where the tangent at x passes through (x0, y0).
  const auto miss = [&](double x) -> std::optional<double> {
    const auto y = f.value(x);
    const auto m = f.slope(x);
    if (!y || !m || !std::isfinite(*y) || !std::isfinite(*m)) return std::nullopt;
    // For f = x² and P(0, -1) this is -1 - x² + 2x² = x² - 1, which is zero at x = ±1 and gives
    // the tangents y = 2x - 1 and y = -2x - 1.
    return y0 - *y - *m * (x0 - x);
  };
  constexpr int kIntervals = 200;
  // The range is split into 200 equal intervals; reversed bounds give a negative step, and the
  // scan then runs downward from x_min.
  const double step = (x_max - x_min) / kIntervals;
  GraphGeometryResponse response;
  for (int i = 0; i < kIntervals; ++i) {
    const double a = x_min + i * step;
    const double b = a + step;
    const auto ga = miss(a);
    const auto gb = miss(b);
    // An interval is refined only when both ends exist and their signs differ (a product of zero
    // counts). An interval whose residual jumps by 50 or more is skipped, so a sign flip across a
    // large jump is not refined.
    if (!ga || !gb || *ga * *gb > 0 || !(std::fabs(*gb - *ga) < 50)) continue;
    const double x = bisect(miss, a, *ga, b, 30);
    const auto y = f.value(x);
    const auto m = f.slope(x);
    const auto gx = miss(x);
    // The refined point is kept only if its residual is under 0.01, so brackets whose result does
    // not nearly satisfy the tangency condition are dropped.
    if (!y || !m || !gx || !(std::fabs(*gx) < 0.01)) continue;
    const bool seen =
        std::any_of(response.lines.begin(), response.lines.end(),
                    [&](const GeometryLine& line) { return std::fabs(line.x1 - x) < 0.01; });
    if (seen) continue;
    // Intercept of y = m·x + q through the touch point (x, y).
    const double q = *y - *m * x;
    // Each line stores the touch point as (x1, y1) and the outside point as (x2, y2), with the
    // distance between them.
    response.lines.push_back({fmt::format("Dış Teğet (x₀={})", format_fixed(x, 2)), *m, q,
                              fmt::format("{} (Değme: ({}, {}))", line_equation(*m, q),
                                          format_fixed(x, 3), format_fixed(*y, 3)),
                              x, *y, x0, y0, length(x, *y, x0, y0)});
  }
  const std::string point = fmt::format("P({}, {})", format_fixed(x0, 2), format_fixed(y0, 2));
  // An empty list is reported as a convergence error, never as an empty response.
  if (response.lines.empty()) {
    return make_error(ErrorKind::Convergence,
                      point + " dış noktasından eğriye çizilebilen teğet bulunamadı");
  }
  response.summary = fmt::format("{} noktasından geçen {} adet teğet doğrusu bulundu.", point,
                                 response.lines.size());
  return response;
}

// Newton's method on the tangent at a (on f1) also touching f2 at b, from a 7 x 7 grid of
// starts.
Result<GraphGeometryResponse> common_tangents(const Curve& f1, const Curve& f2, double x_min,
                                              double x_max) {
  // The loop runs step 0 through 34, so the residuals are tested 35 times and at most 34 Newton
  // updates are made.
  constexpr int kMostSteps = 34;
  // Starts are the seven interior points of an eight-part split of the range, taken in every pair
  // (a, b), 49 starts in all; for the range 0..8 these points are 1, 2, ..., 7.
  const double w = (x_max - x_min) / 8;
  // An iterate that leaves the range, widened by 5 on each side, is abandoned.
  const double low = x_min - 5;
  const double high = x_max + 5;
  GraphGeometryResponse response;
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) {
      double a = x_min + i * w;
      double b = x_min + j * w;
      for (int step = 0;; ++step) {
        // When a and b come within 1e-4 of each other the start is dropped, so a common tangent
        // needs two distinct touch points; starts with i == j end here at once.
        if (std::fabs(b - a) < 1e-4) break;
        const auto y1 = f1.value(a);
        const auto m1 = f1.slope(a);
        const auto c1 = f1.curvature(a);
        const auto y2 = f2.value(b);
        const auto m2 = f2.slope(b);
        const auto c2 = f2.curvature(b);
        if (!y1 || !m1 || !c1 || !y2 || !m2 || !c2) break;
        // r1 is zero when f2(b) lies on the tangent to f1 at a, and r2 is zero when both slopes
        // agree; together they make the line touch f2 at b.
        const double r1 = *y2 - *y1 - (b - a) * *m1;
        const double r2 = *m1 - *m2;
        // Convergence needs both residuals under 1e-6. The line is recorded from the f1 side, and
        // the start ends whether or not the line was new.
        if (std::fabs(r2) < 1e-6 && std::fabs(r1) < 1e-6) {
          const double m = *m1;
          const double q = *y1 - m * a;
          const bool seen = std::any_of(
              response.lines.begin(), response.lines.end(), [&](const GeometryLine& line) {
                // Different starts often converge to the same line; slope and intercept both
                // within 0.01 count as a duplicate.
                return std::fabs(line.slope - m) < 0.01 && std::fabs(line.intercept - q) < 0.01;
              });
          if (!seen && std::isfinite(m) && std::isfinite(q)) {
            response.lines.push_back({fmt::format("Ortak Teğet #{}", response.lines.size() + 1), m,
                                      q, line_equation(m, q), a, *y1, b, *y2,
                                      length(a, *y1, b, *y2)});
          }
          break;
        }
        if (step == kMostSteps) break;
        // These are the partial derivatives of (r1, r2) with respect to (a, b). For dr1/da the two
        // m1 terms cancel, leaving -(b - a)·f1''(a); dr1/db = m2 - m1, dr2/da = f1''(a) and dr2/db
        // = -f2''(b).
        const double j11 = -(b - a) * *c1;
        const double j12 = *m2 - *m1;
        const double j21 = *c1;
        const double j22 = -*c2;
        const double det = j11 * j22 - j12 * j21;
        // The negated comparison stops on a near-singular Jacobian and also on a NaN determinant.
        if (!(std::fabs(det) >= 1e-12)) break;
        // Newton step by Cramer's rule: (Δa, Δb) = J⁻¹·(r1, r2), with J⁻¹ = [[j22, -j12], [-j21,
        // j11]] / det.
        a -= (j22 * r1 - j12 * r2) / det;
        b -= (j11 * r2 - j21 * r1) / det;
        if (!(a >= low && a <= high && b >= low && b <= high)) break;
      }
    }
  }
  if (response.lines.empty()) {
    return make_error(ErrorKind::Convergence,
                      "Verilen aralıkta iki eğri arasında ortak teğet doğrusu bulunamadı");
  }
  response.summary = fmt::format("{} adet ortak teğet doğrusu bulundu. İlk teğet: {}",
                                 response.lines.size(), response.lines.front().equation);
  return response;
}

// Coarse search over a 121 x 121 grid of point pairs, then a shrinking pattern search.
GraphGeometryResponse nearest_points(const Curve& f1, const Curve& f2, double x_min, double x_max) {
  constexpr int kSamples = 120;
  // 121 x values with both ends included; for the range 0..12, s = 0.1.
  const double s = (x_max - x_min) / kSamples;
  struct Sample {
    double x, y;
  };
  const auto finite_samples = [&](const Curve& f) {
    std::vector<Sample> samples;
    for (int i = 0; i <= kSamples; ++i) {
      const double x = x_min + i * s;
      const auto y = f.value(x);
      // Only finite values enter the coarse search, so the two sample lists can differ in length.
      if (y && std::isfinite(*y)) samples.push_back({x, *y});
    }
    return samples;
  };
  const auto squared = [](Sample p, Sample q) {
    return (p.y - q.y) * (p.y - q.y) + (p.x - q.x) * (p.x - q.x);
  };

  double best = std::numeric_limits<double>::infinity();
  Sample p1{0, 0}, p2{0, 0};
  const std::vector<Sample> on1 = finite_samples(f1);
  const std::vector<Sample> on2 = finite_samples(f2);
  // Every pair is compared, up to 121 × 121 squared distances; the square root is taken only once,
  // at the end.
  for (const Sample& a : on1) {
    for (const Sample& b : on2) {
      const double d = squared(a, b);
      if (d < best) {
        best = d;
        p1 = a;
        p2 = b;
      }
    }
  }

  double h = s;
  // Each round tries 25 offset pairs around the current best and then shrinks h by 0.4, so the
  // last round uses 0.4⁷·s, about 0.0016·s. The points move only when the distance drops.
  for (int round = 0; round < 8; ++round, h *= 0.4) {
    const std::array<double, 5> offsets = {-h, -h / 2, 0, h / 2, h};
    for (const double d1 : offsets) {
      for (const double d2 : offsets) {
        // Clamping keeps every probe, and so the result, inside [x_min, x_max].
        const double x1 = std::clamp(p1.x + d1, x_min, x_max);
        const double x2 = std::clamp(p2.x + d2, x_min, x_max);
        const auto y1 = f1.value(x1);
        const auto y2 = f2.value(x2);
        if (!y1 || !y2) continue;
        const double d = squared({x1, *y1}, {x2, *y2});
        if (d < best) {
          best = d;
          p1 = {x1, *y1};
          p2 = {x2, *y2};
        }
      }
    }
  }

  const double distance = std::sqrt(best);
  // A vertical connecting segment gets slope 0 instead of a division by zero.
  const double slope = std::fabs(p2.x - p1.x) > 1e-9 ? (p2.y - p1.y) / (p2.x - p1.x) : 0.0;
  const std::string equation = fmt::format(
      "P₁({}, {}) ↔ P₂({}, {}) | Mesafe = {}", format_fixed(p1.x, 3), format_fixed(p1.y, 3),
      format_fixed(p2.x, 3), format_fixed(p2.y, 3), format_fixed(distance, 5));
  GraphGeometryResponse response;
  // The intercept p1.y - slope·p1.x makes the stored line pass through P₁.
  response.lines.push_back({fmt::format("En Kısa Mesafe d = {}", format_fixed(distance, 4)), slope,
                            p1.y - slope * p1.x, equation, p1.x, p1.y, p2.x, p2.y, distance});
  response.summary = equation;
  return response;
}

enum class GeometryTool { ExternalTangent, CommonTangent, NearestPoints };

// Any other keyword is refused.
constexpr std::array<Keyword<GeometryTool>, 3> kGeometryTools{{
    {"external_tangent", GeometryTool::ExternalTangent},
    {"common_tangent", GeometryTool::CommonTangent},
    {"nearest_points", GeometryTool::NearestPoints},
}};

Result<Curve> second_curve(const GraphGeometryRequest& request, const char* missing) {
  // A missing second expression fails with the caller's tool-specific message; a present one is
  // parsed like the first.
  if (!request.expr2) return make_error(ErrorKind::InvalidParameter, missing);
  return parse_curve(*request.expr2);
}

}  // namespace

Result<GraphGeometryResponse> compute_graph_geometry(const GraphGeometryRequest& request) {
  // The first curve is parsed before the tool is looked up, so a bad expression is reported even
  // when the tool name is unknown.
  Result<Curve> f1 = parse_curve(request.expr1);
  if (!f1) return std::move(f1).error();
  const std::optional<GeometryTool> tool = find_keyword<GeometryTool>(kGeometryTools, request.tool);
  if (!tool) {
    return make_error(ErrorKind::InvalidParameter,
                      fmt::format("Bilinmeyen geometri aracı: '{}'", request.tool));
  }
  switch (*tool) {
    case GeometryTool::ExternalTangent:
      // The bounds are passed on in whatever order they arrive.
      return external_tangents(*f1, request.ext_x, request.ext_y, request.x_min, request.x_max);
    case GeometryTool::CommonTangent: {
      Result<Curve> f2 =
          second_curve(request, "Ortak teğet hesabı için 2. fonksiyon (f₂) gereklidir");
      if (!f2) return std::move(f2).error();
      return common_tangents(*f1, *f2, request.x_min, request.x_max);
    }
    case GeometryTool::NearestPoints: {
      Result<Curve> f2 =
          second_curve(request, "En yakın nokta analizi için 2. fonksiyon (f₂) gereklidir");
      if (!f2) return std::move(f2).error();
      // The probes are clamped into [x_min, x_max], which needs the two in order.
      if (request.x_min > request.x_max) {
        return make_error(ErrorKind::InvalidParameter,
                          "x_max değeri x_min değerinden büyük olmalıdır");
      }
      return nearest_points(*f1, *f2, request.x_min, request.x_max);
    }
  }
  // Reached only if the switch matches none of the three enumerators.
  return make_error(ErrorKind::InvalidParameter,
                    fmt::format("Bilinmeyen geometri aracı: '{}'", request.tool));
}

}  // namespace norva::core
