/*
 * generate_2d_graph checks the x range and clamps the sample count. It then parses each non-blank
 * expression into a CurveSpec, marked polar or Cartesian. Each spec becomes a function over the
 * request's parameters and is sampled into a GraphCurve, and every curve widens one shared Range
 * of heights. Only Cartesian curves go on to the root, extremum and inflection analysis and to the
 * pairwise intersection search. The y view is that Range clipped to ±1000, or ±10 when no height
 * was plotted.
 */
#include "core/graph/graph_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "core/graph/curve_analysis.h"
#include "core/parser/parser.h"
#include "core/parser/univariate_function.h"
#include "core/support/unicode.h"
#include "core/support/work_limits.h"

namespace norva::core {

namespace {

constexpr std::uint64_t kDefaultSamples = 500;
constexpr std::uint64_t kFewestSamples = 50;
constexpr std::uint64_t kMostSamples = 2500;
// The smallest jump between samples of opposite sign that is checked for an asymptote.
constexpr double kAsymptoteJump = 20;
constexpr double kViewLimit = 1000;

// Removes the first of `prefixes` the text starts with; false when none does.
bool strip_prefix(std::string_view& text, std::initializer_list<std::string_view> prefixes) {
  // Prefixes are tried in the given order and the first match wins. The remainder is trimmed, so
  // "y = x" leaves "x".
  for (const std::string_view prefix : prefixes) {
    if (text.starts_with(prefix)) {
      text = trim_white_space(text.substr(prefix.size()));
      return true;
    }
  }
  return false;
}

struct CurveSpec {
  std::uint64_t index = 0;
  std::string text;  // trimmed, as shown
  bool polar = false;
  ParsedExpression parsed;
};

Result<std::vector<CurveSpec>> parse_curves(const std::vector<std::string>& expressions) {
  // Non-blank entries are counted first, so an over-limit request fails before any formula is
  // parsed.
  const auto curves = std::count_if(expressions.begin(), expressions.end(), [](const auto& text) {
    return !trim_white_space(text).empty();
  });
  if (Status s = limits::check_limit("Eğri sayısı", static_cast<std::uint64_t>(curves),
                                     limits::kMaxGraphCurves, "eğri");
      !s) {
    return std::move(s).error();
  }
  std::vector<CurveSpec> specs;
  // j counts blank entries too, so a spec's index is its position in the request and indices may
  // skip.
  for (std::size_t j = 0; j < expressions.size(); ++j) {
    const std::string_view text = trim_white_space(expressions[j]);
    if (text.empty()) continue;
    std::string_view formula = text;
    // A curve is polar when it has an "r=" prefix or mentions theta or θ anywhere. Only non-polar
    // formulas have a "y=" prefix removed.
    bool polar = strip_prefix(formula, {"r=", "r ="});
    if (!polar) {
      polar = formula.find("theta") != std::string_view::npos ||
              formula.find("θ") != std::string_view::npos;
      if (!polar) strip_prefix(formula, {"y=", "y ="});
    }
    Result<ParsedExpression> parsed = parse_expression(formula);
    if (!parsed) return std::move(parsed).error();
    specs.push_back({j, std::string(text), polar, std::move(parsed).value()});
  }
  return specs;
}

// Running minimum and maximum of the plotted heights.
struct Range {
  // Both bounds start infinite so the first widen sets them. They stay infinite when nothing is
  // plotted.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void widen(double y) {
    low = std::min(low, y);
    high = std::max(high, y);
  }
};

GraphCurve sample_polar(const UnivariateFunction& r, std::string text, std::uint64_t n,
                        Range& range) {
  GraphCurve curve{std::move(text), {}, true, {}};
  curve.points.reserve(n);
  for (std::uint64_t k = 0; k < n; ++k) {
    // θ runs from 0 to 2π inclusive; n is at least 50, so n - 1 is never zero. For example, n =
    // 500 steps by 2π/499.
    const double theta = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n - 1);
    if (const auto radius = plot_value(r, theta)) {
      const double y = *radius * std::sin(theta);
      curve.points.push_back({*radius * std::cos(theta), y});
      range.widen(y);
    } else {
      // An unplottable radius leaves a point with no coordinates, which breaks the drawn line
      // there.
      curve.points.push_back({std::nullopt, std::nullopt});
    }
  }
  return curve;
}

// Samples y = f(x); between two valid samples of opposite sign with a large jump, a
// midpoint without a valid value (or with a larger one) marks a vertical asymptote and a gap.
GraphCurve sample_cartesian(const UnivariateFunction& f, std::string text, double x_min, double dx,
                            std::uint64_t n, Range& range) {
  GraphCurve curve{std::move(text), {}, false, {}};
  // The extra room is for the gap points inserted at asymptotes.
  curve.points.reserve(n + 16);
  std::optional<double> previous;
  double previous_x = x_min;
  for (std::uint64_t k = 0; k < n; ++k) {
    const double x = x_min + static_cast<double>(k) * dx;
    const std::optional<double> y = plot_value(f, x);
    // For example, previous 30 and y -25 have opposite signs and a jump of 55 > 20, so the
    // midpoint is probed.
    if (y && previous && *previous * *y < 0 && std::fabs(*y - *previous) > kAsymptoteJump) {
      const double middle = (previous_x + x) / 2;
      const std::optional<double> at_middle = plot_value(f, middle);
      // A valid midpoint no larger than both ends means a steep crossing rather than a pole, and
      // no gap is added.
      if (!at_middle || std::fabs(*at_middle) > std::max(std::fabs(*previous), std::fabs(*y))) {
        curve.asymptotes.push_back(middle);
        curve.points.push_back({middle, std::nullopt});
      }
    }
    curve.points.push_back({x, y});
    if (y) range.widen(*y);
    // An invalid sample clears previous, so no asymptote is looked for across it.
    previous = y;
    previous_x = x;
  }
  return curve;
}

}  // namespace

Result<Graph2DResponse> generate_2d_graph(const Graph2DRequest& request) {
  if (!(request.x_max > request.x_min)) {
    return make_error(ErrorKind::InvalidParameter, "x_max değeri x_min değerinden büyük olmalıdır");
  }
  // With no sample count, 500 are used. A request of 10 becomes 50, and 5000 becomes 2500.
  const std::uint64_t n =
      std::clamp(request.samples.value_or(kDefaultSamples), kFewestSamples, kMostSamples);
  // n - 1 gaps make the last sample fall on x_max.
  const double dx = (request.x_max - request.x_min) / static_cast<double>(n - 1);

  VariableMap parameters;
  for (const auto& [name, value] : request.parameters) parameters.set(name, value);
  const std::string_view trimmed_variable = trim_white_space(request.variable);
  const std::string variable = trimmed_variable.empty() ? "x" : std::string(trimmed_variable);
  const std::string cartesian_names[] = {variable};
  // Polar functions get these four free names instead of the variable alone.
  const std::string polar_names[] = {"theta", "θ", "t", variable};

  Result<std::vector<CurveSpec>> specs = parse_curves(request.expressions);
  if (!specs) return std::move(specs).error();

  Graph2DResponse response;
  response.x_min = request.x_min;
  response.x_max = request.x_max;
  Range range;
  // Owned here for the analysis below, which refers to them by pointer.
  std::vector<std::unique_ptr<UnivariateFunction>> functions;
  std::vector<AnalysedCurve> cartesian;
  for (CurveSpec& spec : *specs) {
    // unique_ptr keeps each function at a fixed address while the vector grows, because
    // AnalysedCurve stores &f.
    functions.push_back(std::make_unique<UnivariateFunction>(
        std::move(spec.parsed), parameters,
        spec.polar ? std::span<const std::string>(polar_names)
                   : std::span<const std::string>(cartesian_names)));
    const UnivariateFunction& f = *functions.back();
    if (spec.polar) {
      response.curves.push_back(sample_polar(f, spec.text, n, range));
    } else {
      response.curves.push_back(sample_cartesian(f, spec.text, request.x_min, dx, n, range));
      cartesian.push_back({&f, spec.index, spec.text});
    }
  }

  // Per-curve points come first, in curve order, and the pairwise intersections follow them.
  for (const AnalysedCurve& curve : cartesian) {
    auto points = analyse_curve(curve, request.x_min, request.x_max);
    response.critical_points.insert(response.critical_points.end(), points.begin(), points.end());
  }
  auto crossings = find_intersections(cartesian, request.x_min, request.x_max);
  response.critical_points.insert(response.critical_points.end(), crossings.begin(),
                                  crossings.end());

  // widen always sets both bounds together, so they are either both finite or both still infinite.
  if (std::isfinite(range.low) && std::isfinite(range.high)) {
    response.y_min = std::max(range.low, -kViewLimit);
    response.y_max = std::min(range.high, kViewLimit);
  } else {
    response.y_min = -10;
    response.y_max = 10;
  }
  return response;
}

}  // namespace norva::core
