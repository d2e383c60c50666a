/*
 * Tests the geometry tools: tangents from a point to a curve, common tangents of two curves, and
 * the nearest points between two curves. A request holds the tool name, one or two formulas, a
 * point and an x range, and tool names match regardless of case. run expects success. failure
 * expects an error and returns a default error if the call succeeded.
 */
#include "core/graph/graph_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

GraphGeometryResponse run(const GraphGeometryRequest& request) {
  auto response = compute_graph_geometry(request);
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

EngineError failure(const GraphGeometryRequest& request) {
  auto response = compute_graph_geometry(request);
  EXPECT_FALSE(response.ok());
  return response ? EngineError{} : response.error();
}

TEST(ExternalTangent, ParabolaFromBelow) {
  // A tangent to x^2 at a is y = 2a·x − a^2. For it to pass through (0, −1), a^2 must be 1, so a =
  // ±1; a = −1 gives slope −2 and intercept −1, listed first.
  const GraphGeometryResponse r = run({"external_tangent", "x^2", std::nullopt, 0, -1, -3, 3});
  ASSERT_EQ(r.lines.size(), 2u);
  const GeometryLine& left = r.lines[0];
  EXPECT_EQ(left.label, "Dış Teğet (x₀=-1.00)");
  EXPECT_EQ(left.equation, "y = -2.0000x - 1.0000 (Değme: (-1.000, 1.000))");
  EXPECT_NEAR(left.slope, -2, 1e-8);
  EXPECT_NEAR(left.intercept, -1, 1e-8);
  EXPECT_NEAR(left.x1, -1, 1e-8);
  // x1, y1 hold the touch point, and x2, y2 hold the given point P.
  EXPECT_EQ(left.x2, 0);
  EXPECT_EQ(left.y2, -1);
  // The distance runs from the touch point (−1, 1) to P (0, −1): √(1 + 4) = √5.
  EXPECT_NEAR(*left.distance, std::sqrt(5.0), 1e-8);
  EXPECT_EQ(r.lines[1].equation, "y = 2.0000x - 1.0000 (Değme: (1.000, 1.000))");
  EXPECT_EQ(r.summary, "P(0.00, -1.00) noktasından geçen 2 adet teğet doğrusu bulundu.");
}

TEST(ExternalTangent, DefaultsToTheOriginAndFailsWithoutTangents) {
  const GraphGeometryResponse r = run({"EXTERNAL_TANGENT", "x^2 + 1", std::nullopt, 0, 0, -3, 3});
  ASSERT_EQ(r.lines.size(), 2u);
  // Tangents to x^2 + 1 through the origin need 1 − a^2 = 0, giving slopes ±2 and intercept 0.
  EXPECT_NEAR(r.lines[1].slope, 2, 1e-8);
  EXPECT_NEAR(r.lines[1].intercept, 0, 1e-8);
  EXPECT_EQ(r.lines[1].x2, 0);
  EXPECT_EQ(r.lines[1].y2, 0);

  // P(0, 1) lies above x^2, so 1 = −a^2 has no solution.
  const EngineError none = failure({"external_tangent", "x^2", std::nullopt, 0, 1, -3, 3});
  EXPECT_EQ(none.kind, ErrorKind::Convergence);
  EXPECT_EQ(none.detail, "P(0.00, 1.00) dış noktasından eğriye çizilebilen teğet bulunamadı");
}

TEST(CommonTangent, TwoParabolas) {
  // y = x^2 and y = -(x - 3)^2 - 1 share two tangents, one through each gap between them.
  const GraphGeometryResponse r = run({"common_tangent", "x^2", "-(x-3)^2 - 1", 0, 0, -5, 5});
  ASSERT_EQ(r.lines.size(), 2u);
  for (const GeometryLine& line : r.lines) {
    // The line touches the first curve at x1 and the second at x2.
    EXPECT_NEAR(line.slope, 2 * line.x1, 1e-5);
    // The slope equals the first curve's derivative at x1 and the second curve's derivative at x2.
    EXPECT_NEAR(line.slope, -2 * (line.x2 - 3), 1e-5);
    EXPECT_NEAR(line.y1, line.x1 * line.x1, 1e-9);
    EXPECT_NEAR(line.slope * line.x2 + line.intercept, line.y2, 1e-5);
  }
  EXPECT_EQ(r.lines[0].label, "Ortak Teğet #1");
  EXPECT_EQ(r.lines[1].label, "Ortak Teğet #2");
  // The summary ends with the first line's equation.
  EXPECT_EQ(r.summary, "2 adet ortak teğet doğrusu bulundu. İlk teğet: " + r.lines[0].equation);
}

TEST(CommonTangent, ParallelLinesHaveNone) {
  // The only tangent line of y = x is the line itself, which never touches y = x + 1.
  const EngineError e = failure({"common_tangent", "x", "x + 1", 0, 0, -5, 5});
  EXPECT_EQ(e.kind, ErrorKind::Convergence);
  EXPECT_EQ(e.detail, "Verilen aralıkta iki eğri arasında ortak teğet doğrusu bulunamadı");
}

TEST(NearestPoints, CurvesApartAndCrossing) {
  const GraphGeometryResponse apart = run({"NEAREST_POINTS", "x^2 + 2", "x", 0, 0, -3, 3});
  ASSERT_EQ(apart.lines.size(), 1u);
  const GeometryLine& gap = apart.lines[0];
  // The closest distance of y = x^2 + 2 to y = x is 7/(4 sqrt 2) at x = 1/2 on the parabola.
  EXPECT_NEAR(*gap.distance, 7 / (4 * std::sqrt(2.0)), 1e-6);
  EXPECT_NEAR(gap.x1, 0.5, 1e-3);
  EXPECT_EQ(gap.label, "En Kısa Mesafe d = 1.2374");
  // P₂ is the foot of the perpendicular from (0.5, 2.25) to y = x, at (0.5 + 2.25)/2 = 1.375 on
  // both axes. The label rounds the distance to four decimals and the equation to five.
  EXPECT_EQ(gap.equation, "P₁(0.500, 2.250) ↔ P₂(1.375, 1.375) | Mesafe = 1.23744");
  EXPECT_EQ(apart.summary, gap.equation);

  const GeometryLine crossing = run({"nearest_points", "x", "2 - x", 0, 0, -3, 3}).lines[0];
  EXPECT_NEAR(*crossing.distance, 0, 1e-9);
  EXPECT_NEAR(crossing.x1, 1, 1e-6);
  // The lines cross at x = 1, where both points coincide and the distance is 0.
  EXPECT_EQ(crossing.x1, crossing.x2);
  EXPECT_EQ(crossing.slope, 0);
}

TEST(NearestPoints, CurvesThatNeverEvaluate) {
  const GeometryLine line = run({"nearest_points", "sqrt(-1-x^2)", "x", 0, 0, -1, 1}).lines[0];
  EXPECT_EQ(line.x1, 0);
  EXPECT_EQ(line.y1, 0);
  EXPECT_EQ(line.x2, 0);
  EXPECT_EQ(line.y2, 0);
  // The first formula is never defined on the range, so all four coordinates stay 0 and the
  // distance is infinite.
  EXPECT_TRUE(std::isinf(*line.distance));
}

TEST(GraphGeometry, RefusesWithTheTexts) {
  const struct {
    GraphGeometryRequest request;
    ErrorKind kind;
    const char* detail;
  } cases[] = {
      {{"Circle", "x", "x", 0, 0, -1, 1},
       ErrorKind::InvalidParameter,
       "Bilinmeyen geometri aracı: 'Circle'"},
      {{"common_tangent", "x", std::nullopt, 0, 0, -1, 1},
       ErrorKind::InvalidParameter,
       "Ortak teğet hesabı için 2. fonksiyon (f₂) gereklidir"},
      {{"nearest_points", "x", std::nullopt, 0, 0, -1, 1},
       ErrorKind::InvalidParameter,
       "En yakın nokta analizi için 2. fonksiyon (f₂) gereklidir"},
      {{"nearest_points", "x", "x^2", 0, 0, 1, -1},
       ErrorKind::InvalidParameter,
       "x_max değeri x_min değerinden büyük olmalıdır"},
      {{"Circle", "(x", "x", 0, 0, -1, 1}, ErrorKind::Parse, "Kapanış parantezi ')' eksik"},
      {{"nearest_points", "x", "(x", 0, 0, 1, -1}, ErrorKind::Parse, "Kapanış parantezi ')' eksik"},
  };
  // The last two cases show that formulas are parsed before the tool name and the range are
  // checked.
  for (const auto& c : cases) {
    const EngineError e = failure(c.request);
    EXPECT_EQ(e.kind, c.kind) << c.detail;
    EXPECT_EQ(e.detail, c.detail);
  }
}

}  // namespace
}  // namespace norva::core
