#include "core/graph/curve_analysis.h"

#include <algorithm>
#include <cmath>

#include "core/graph/bisection.h"

namespace norva::core {

namespace {

constexpr double kLargestPlotted = 1e6;
constexpr double kStep = 1e-4;  // of the central differences

constexpr int kAnalysisIntervals = 300;
constexpr int kIntersectionIntervals = 250;

// Largest jump across an interval that still counts as a crossing rather than a pole.
constexpr double kRootJump = 15;
constexpr double kSlopeJump = 20;
constexpr double kCurvatureJump = 30;
constexpr double kDifferenceJump = 20;

// The second difference of f carries rounding noise of about 1e-7 |f|; a sign change of
// f'' counts only when its jump stands clear of that, or a straight line would show
// inflections at random.
constexpr double kCurvatureNoise = 1e-6;

struct Derivatives {
  const UnivariateFunction& f;

  std::optional<double> value(double x) const { return plot_value(f, x); }

  std::optional<double> slope(double x) const {
    const auto ahead = value(x + kStep);
    const auto behind = value(x - kStep);
    if (!ahead || !behind) return std::nullopt;
    return (*ahead - *behind) / 2e-4;
  }

  std::optional<double> curvature(double x) const {
    const auto ahead = value(x + kStep);
    const auto here = value(x);
    const auto behind = value(x - kStep);
    if (!ahead || !here || !behind) return std::nullopt;
    return (*ahead - 2 * *here + *behind) / 1e-8;
  }
};

bool has_point_near(const std::vector<CriticalPoint>& points, const char* type, double x,
                    double distance) {
  return std::any_of(points.begin(), points.end(), [&](const CriticalPoint& p) {
    return p.point_type == type && std::fabs(p.x - x) < distance;
  });
}

void find_root(const Derivatives& d, const AnalysedCurve& curve, double a, double b,
               std::vector<CriticalPoint>& out) {
  const auto fa = d.value(a);
  const auto fb = d.value(b);
  if (!fa || !fb || *fa * *fb > 0 || !(std::fabs(*fb - *fa) < kRootJump)) return;
  const double x = bisect([&](double t) { return d.value(t); }, a, *fa, b, 30);
  const auto fx = d.value(x);
  if (!fx || !(std::fabs(*fx) < 0.01) || has_point_near(out, kRootLabel, x, 0.01)) return;
  out.push_back({curve.index, curve.text, kRootLabel, x, 0.0, curve.index});
}

void find_extremum(const Derivatives& d, const AnalysedCurve& curve, double a, double b,
                   std::vector<CriticalPoint>& out) {
  const auto sa = d.slope(a);
  const auto sb = d.slope(b);
  if (!sa || !sb || *sa * *sb > 0 || !(std::fabs(*sb - *sa) < kSlopeJump)) return;
  const double x = bisect([&](double t) { return d.slope(t); }, a, *sa, b, 25);
  const auto fx = d.value(x);
  const auto sx = d.slope(x);
  const auto cx = d.curvature(x);
  if (!fx || !sx || !(std::fabs(*sx) < 0.01) || !cx || !(std::fabs(*cx) > 0.001)) return;
  const char* type = *cx < 0 ? kMaximumLabel : kMinimumLabel;
  if (has_point_near(out, type, x, 0.01)) return;
  out.push_back({curve.index, curve.text, type, x, *fx, curve.index});
}

void find_inflection(const Derivatives& d, const AnalysedCurve& curve, double a, double b,
                     std::vector<CriticalPoint>& out) {
  const auto ca = d.curvature(a);
  const auto cb = d.curvature(b);
  // A grid point exactly on the inflection (x^3 or sin(x) sampled at 0) has f'' = 0 there;
  // it still separates the two signs, so a zero end counts as a change. The jump test below
  // keeps a straight line, whose f'' is zero at both ends, out.
  if (!ca || !cb || !(*ca * *cb <= 0)) return;
  const double jump = std::fabs(*cb - *ca);
  // f(a) and f(b) are valid: the curvatures above needed them.
  const double noise = kCurvatureNoise * (1 + std::fabs(*d.value(a)) + std::fabs(*d.value(b)));
  if (!(jump < kCurvatureJump) || !(jump > noise)) return;
  const double x = a - *ca * (b - a) / (*cb - *ca);
  const auto fx = d.value(x);
  const auto cx = d.curvature(x);
  if (!fx || !cx || !(std::fabs(*cx) < 0.05)) return;
  if (has_point_near(out, kInflectionLabel, x, 0.02)) return;
  out.push_back({curve.index, curve.text, kInflectionLabel, x, *fx, curve.index});
}

}  // namespace

std::optional<double> plot_value(const UnivariateFunction& f, double x) {
  const auto value = f.finite(x);
  if (!value || !(std::fabs(*value) < kLargestPlotted)) return std::nullopt;
  return value;
}

std::vector<CriticalPoint> analyse_curve(const AnalysedCurve& curve, double x_min, double x_max) {
  const Derivatives d{*curve.function};
  const double step = (x_max - x_min) / kAnalysisIntervals;
  std::vector<CriticalPoint> points;
  for (int i = 0; i < kAnalysisIntervals; ++i) {
    const double a = x_min + i * step;
    const double b = a + step;
    find_root(d, curve, a, b, points);
    find_extremum(d, curve, a, b, points);
    find_inflection(d, curve, a, b, points);
  }
  return points;
}

std::vector<CriticalPoint> find_intersections(const std::vector<AnalysedCurve>& curves,
                                              double x_min, double x_max) {
  const double step = (x_max - x_min) / kIntersectionIntervals;
  std::vector<CriticalPoint> points;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    for (std::size_t j = i + 1; j < curves.size(); ++j) {
      const UnivariateFunction& fa = *curves[i].function;
      const UnivariateFunction& fb = *curves[j].function;
      const auto difference = [&](double x) -> std::optional<double> {
        const auto ya = fa.finite(x);
        if (!ya) return std::nullopt;
        const auto yb = fb.finite(x);
        if (!yb) return std::nullopt;
        return *ya - *yb;
      };
      const std::string label = curves[i].text + " ∩ " + curves[j].text;
      // Each pair keeps its own crossings: three curves through one point give three.
      const std::size_t pair_start = points.size();
      for (int k = 0; k < kIntersectionIntervals; ++k) {
        const double a = x_min + k * step;
        const double b = a + step;
        const auto da = difference(a);
        const auto db = difference(b);
        if (!da || !db || *da * *db > 0 || !(std::fabs(*db - *da) < kDifferenceJump)) continue;
        const double x = bisect(difference, a, *da, b, 25);
        const auto dx = difference(x);
        if (!dx || !(std::fabs(*dx) < 0.01)) continue;
        const bool seen =
            std::any_of(points.begin() + pair_start, points.end(),
                        [&](const CriticalPoint& p) { return std::fabs(p.x - x) < 0.01; });
        if (seen) continue;
        points.push_back(
            {curves[j].index, label, kIntersectionLabel, x, *fa.finite(x), curves[i].index});
      }
    }
  }
  return points;
}

}  // namespace norva::core
