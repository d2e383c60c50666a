/*
 * Tests 2D graphing of a list of formulas over an x range: sampling, dropping blank entries,
 * Cartesian versus polar curves, pole gaps, the view range, parameters, and the critical points
 * found on each Cartesian curve and between pairs of them. The graph helper builds each request
 * with variable x and records a test failure on error. of_type keeps the critical points of one
 * type text in their original order.
 */
#include "core/graph/graph_2d.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

using std::numbers::pi;

Graph2DResponse graph(std::vector<std::string> expressions, double x_min, double x_max,
                      std::optional<std::uint64_t> samples = std::nullopt,
                      std::vector<std::pair<std::string, double>> parameters = {}) {
  auto response = generate_2d_graph(
      {std::move(expressions), "x", x_min, x_max, samples, std::move(parameters)});
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

std::vector<CriticalPoint> of_type(const Graph2DResponse& g, std::string_view type) {
  std::vector<CriticalPoint> found;
  for (const CriticalPoint& p : g.critical_points) {
    if (p.point_type == type) found.push_back(p);
  }
  return found;
}

TEST(Graph2D, SampleCountIsClamped) {
  // Requested counts are clamped to 50..2500, and no count means 500. The first sample sits on
  // x_min and the last on x_max up to rounding.
  EXPECT_EQ(graph({"x"}, 0, 1, 10).curves[0].points.size(), 50u);
  EXPECT_EQ(graph({"x"}, 0, 1, 100000).curves[0].points.size(), 2500u);
  const Graph2DResponse plain = graph({"x"}, 0, 1);
  ASSERT_EQ(plain.curves[0].points.size(), 500u);
  EXPECT_EQ(plain.curves[0].points.front(), (PlotPoint{0.0, 0.0}));
  EXPECT_NEAR(*plain.curves[0].points.back()[0], 1.0, 1e-15);
}

TEST(Graph2D, AtMostTwentyCurvesBlankEntriesNotCounted) {
  std::vector<std::string> curves(20, "x");
  curves.push_back(" ");
  // The blank entry is dropped before the limit of 20 is checked.
  EXPECT_EQ(graph(curves, 0, 1).curves.size(), 20u);
  curves.push_back("x^2");
  // 21 is the count of non-blank entries once x^2 is added.
  const auto refused = generate_2d_graph({curves, "x", 0, 1, std::nullopt, {}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(),
            make_error(ErrorKind::InvalidParameter,
                       "Eğri sayısı çok büyük (21); en fazla 20 eğri desteklenir"));
}

TEST(Graph2D, PrefixesDecideTheKindButStayInTheText) {
  const Graph2DResponse g = graph({" y = x^2 ", "x^2", "r = 1", "sin(theta)", "r=t"}, -1, 1);
  ASSERT_EQ(g.curves.size(), 5u);
  // Surrounding spaces are trimmed, and the y = prefix stays in the text but not in what is
  // evaluated, so both curves have equal points.
  EXPECT_EQ(g.curves[0].expression, "y = x^2");
  EXPECT_EQ(g.curves[0].points, g.curves[1].points);
  EXPECT_FALSE(g.curves[0].is_polar);

  const GraphCurve& circle = g.curves[2];
  EXPECT_TRUE(circle.is_polar);
  EXPECT_EQ(circle.expression, "r = 1");
  // Polar curves take 500 samples of the angle from 0 to 2π whatever the x range. Sample k
  // therefore has angle 2πk/499 and lies at (r cos, r sin).
  ASSERT_EQ(circle.points.size(), 500u);
  EXPECT_EQ(*circle.points.front()[0], 1.0);
  EXPECT_NEAR(*circle.points.back()[0], 1.0, 1e-15);
  EXPECT_NEAR(*circle.points.back()[1], 0.0, 1e-15);
  EXPECT_NEAR(*circle.points[125][0], std::cos(2 * pi * 125 / 499), 1e-15);
  EXPECT_TRUE(circle.asymptotes.empty());
  // sin(theta) has no r = prefix yet is still treated as polar.
  EXPECT_TRUE(g.curves[3].is_polar);
  // The variable x names the polar angle as well: r = t is a spiral.
  EXPECT_NEAR(*g.curves[4].points[499][0], 2 * pi, 1e-12);

  // Polar curves take no part in the analysis.
  for (const CriticalPoint& p : g.critical_points) EXPECT_LT(p.curve_index, 2u);
}

TEST(Graph2D, PoleBecomesAnAsymptoteWithAGap) {
  const Graph2DResponse g = graph({"1/x"}, -1, 1);
  const GraphCurve& curve = g.curves[0];
  ASSERT_EQ(curve.asymptotes.size(), 1u);
  EXPECT_NEAR(curve.asymptotes[0], 0.0, 1e-12);
  // The 500 samples plus one inserted gap point make 501.
  ASSERT_EQ(curve.points.size(), 501u);
  // The gap sits between the last negative and the first positive sample.
  EXPECT_LT(*curve.points[249][0], 0.0);
  EXPECT_EQ(curve.points[250], (PlotPoint{curve.asymptotes[0], std::nullopt}));
  EXPECT_GT(*curve.points[251][0], 0.0);
  // The sign change across the pole is not taken for a root.
  EXPECT_TRUE(of_type(g, "Kök").empty());
}

TEST(Graph2D, RootsExtremaAndInflections) {
  const Graph2DResponse parabola = graph({"x^2 - 1"}, -2, 2);
  const auto roots = of_type(parabola, "Kök");
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_NEAR(roots[0].x, -1, 1e-6);
  EXPECT_NEAR(roots[1].x, 1, 1e-6);
  EXPECT_EQ(roots[0].y, 0);
  const auto minima = of_type(parabola, "Yerel Min");
  ASSERT_EQ(minima.size(), 1u);
  EXPECT_NEAR(minima[0].x, 0, 1e-6);
  EXPECT_NEAR(minima[0].y, -1, 1e-9);
  // The result is exactly two roots and one minimum. A root's y is exactly 0 even though its x is
  // only near ±1.
  EXPECT_EQ(parabola.critical_points.size(), 3u);

  const Graph2DResponse wave = graph({"sin(x)"}, -1, 7);
  const auto maxima = of_type(wave, "Yerel Max");
  ASSERT_EQ(maxima.size(), 1u);
  EXPECT_NEAR(maxima[0].x, pi / 2, 1e-5);
  // On [-1, 7], sin has one maximum at π/2, one minimum at 3π/2 and inflections at 0, π and 2π,
  // listed in increasing x.
  EXPECT_NEAR(of_type(wave, "Yerel Min").at(0).x, 3 * pi / 2, 1e-5);
  const auto bends = of_type(wave, "Büküm Noktası");
  ASSERT_EQ(bends.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(bends[k].x, k * pi, 1e-3);

  const auto cubic = of_type(graph({"x^3"}, -2, 2), "Büküm Noktası");
  ASSERT_EQ(cubic.size(), 1u);
  EXPECT_NEAR(cubic[0].x, 0, 1e-6);
}

TEST(Graph2D, InflectionOnAGridPointIsFound) {
  // Symmetric ranges put an analysis grid point exactly at 0, where f'' is exactly 0.
  const auto cubic = of_type(graph({"x^3"}, -3, 3), "Büküm Noktası");
  ASSERT_EQ(cubic.size(), 1u);
  EXPECT_NEAR(cubic[0].x, 0, 1e-9);

  const auto wave = of_type(graph({"sin(x)"}, -10, 10), "Büküm Noktası");
  // The inflections kπ for k = −3..3 lie inside [−10, 10]; 4π ≈ 12.6 does not.
  ASSERT_EQ(wave.size(), 7u);
  for (int k = -3; k <= 3; ++k) EXPECT_NEAR(wave[k + 3].x, k * pi, 1e-3);
}

TEST(Graph2D, StraightLinesHaveNoInflections) {
  // Rounding noise in the second difference used to change sign at random along a line.
  for (const char* line : {"2*x + 1", "1000*x - 3", "0.3*x + 7"}) {
    const Graph2DResponse g = graph({line}, -10, 10, 2500);
    EXPECT_TRUE(of_type(g, "Büküm Noktası").empty()) << line;
    // 2*x + 1 and 1000*x − 3 each have one root in range, and 0.3*x + 7 has none.
    EXPECT_LE(of_type(g, "Kök").size(), 1u) << line;
  }
}

TEST(Graph2D, IntersectionsKeepTheRequestIndices) {
  const Graph2DResponse g = graph({"  ", "sin(x)", "cos(x)", "r = 2"}, -4, 4);
  // The blank first entry is dropped and the polar r = 2 takes no part, but indices still count
  // from the request: sin(x) is 1 and cos(x) is 2.
  ASSERT_EQ(g.curves.size(), 3u);
  const auto crossings = of_type(g, "Kesişim");
  ASSERT_EQ(crossings.size(), 3u);
  for (const CriticalPoint& p : crossings) {
    // A crossing is stored under the later curve, with the earlier one as other_index.
    EXPECT_EQ(p.curve_index, 2u);
    EXPECT_EQ(p.other_index, 1u);
    EXPECT_EQ(p.expression, "sin(x) ∩ cos(x)");
    EXPECT_NEAR(p.y, std::sin(p.x), 1e-9);
  }
  // sin and cos cross at π/4 + kπ; in [−4, 4] that gives −3π/4, π/4 and 5π/4, in increasing x.
  EXPECT_NEAR(crossings[0].x, -3 * pi / 4, 1e-6);
  EXPECT_NEAR(crossings[1].x, pi / 4, 1e-6);
  EXPECT_NEAR(crossings[2].x, 5 * pi / 4, 1e-6);
  for (const CriticalPoint& p : g.critical_points) {
    if (p.point_type == "Kesişim") continue;
    EXPECT_EQ(p.curve_index, p.expression == "sin(x)" ? 1u : 2u);
    EXPECT_EQ(p.other_index, p.curve_index);
  }
  // Intersections come after every curve's own points.
  EXPECT_EQ(g.critical_points.back().point_type, "Kesişim");
  EXPECT_EQ(g.critical_points[g.critical_points.size() - 3].point_type, "Kesişim");
  EXPECT_NE(g.critical_points[g.critical_points.size() - 4].point_type, "Kesişim");
}

TEST(Graph2D, EveryPairKeepsACrossingSharedWithAnotherPair) {
  // All three lines meet at the origin: each pair reports it once.
  const Graph2DResponse g = graph({"x", "2*x", "-x"}, -3, 3.1);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (const CriticalPoint& p : of_type(g, "Kesişim")) {
    EXPECT_NEAR(p.x, 0, 1e-6);
    pairs.emplace_back(p.other_index, p.curve_index);
  }
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> expected{{0, 1}, {0, 2}, {1, 2}};
  // Pairs come in request order, with the earlier index first.
  EXPECT_EQ(pairs, expected);
}

TEST(Graph2D, ViewRange) {
  const Graph2DResponse nowhere = graph({"sqrt(-1 - x^2)"}, -1, 1);
  for (const PlotPoint& p : nowhere.curves[0].points) EXPECT_FALSE(p[1].has_value());
  // With no defined value at all, the view falls back to −10..10.
  EXPECT_EQ(nowhere.y_min, -10);
  EXPECT_EQ(nowhere.y_max, 10);

  const Graph2DResponse cubic = graph({"x^3"}, -20, 20);
  // x^3 reaches ±8000 over this range, yet the view stops at ±1000.
  EXPECT_EQ(cubic.y_min, -1000);
  EXPECT_EQ(cubic.y_max, 1000);

  // Polar points count too.
  const Graph2DResponse both = graph({"x/10", "r = 3"}, -1, 1);
  // x/10 alone spans only ±0.1, so the ±3 comes from the circle.
  EXPECT_NEAR(both.y_min, -3, 1e-3);
  EXPECT_NEAR(both.y_max, 3, 1e-3);
}

TEST(Graph2D, ParametersAndVariableName) {
  // " T " is trimmed and matched to t regardless of case, and parameter names match the same way;
  // of the two a entries, the later value 3 is used.
  auto response = generate_2d_graph({{"A*t + b"}, " T ", 0, 1, 50, {{"a", 1}, {"B", 2}, {"a", 3}}});
  ASSERT_TRUE(response.ok()) << response.error().display();
  // At t = 1: A·t + b = 3·1 + 2 = 5.
  EXPECT_NEAR(*response->curves[0].points.back()[1], 3 * 1.0 + 2, 1e-14);
}

TEST(Graph2D, RefusesBadRangesAndFormulas) {
  const auto reversed = generate_2d_graph({{"x"}, "x", 1, 1, std::nullopt, {}});
  ASSERT_FALSE(reversed.ok());
  EXPECT_EQ(reversed.error().kind, ErrorKind::InvalidParameter);
  // Equal bounds are refused, so x_max must be strictly greater than x_min.
  EXPECT_EQ(reversed.error().detail, "x_max değeri x_min değerinden büyük olmalıdır");

  const auto broken = generate_2d_graph({{"x", "(x"}, "x", 0, 1, std::nullopt, {}});
  ASSERT_FALSE(broken.ok());
  // A parse error in any one formula refuses the whole request.
  EXPECT_EQ(broken.error().kind, ErrorKind::Parse);
}

}  // namespace
}  // namespace norva::core
