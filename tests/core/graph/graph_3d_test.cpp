/*
 * Tests 3D surfaces z = f(x, y) on a square grid: clamping the grid size, the [x][y] layout of
 * z_matrix, naming the variables, missing heights and the order of checks. The surface helper uses
 * the same bounds for x and y and records a test failure on error. missing counts the empty cells
 * of z_matrix.
 */
#include "core/graph/graph_3d.h"

#include <cmath>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

Graph3DResponse surface(std::string expression, double low, double high,
                        std::optional<std::uint64_t> grid = std::nullopt, std::string var_x = "",
                        std::string var_y = "") {
  auto response = generate_3d_graph(
      {std::move(expression), std::move(var_x), std::move(var_y), low, high, low, high, grid});
  EXPECT_TRUE(response.ok()) << response.error().display();
  return std::move(response).value();
}

std::size_t missing(const Graph3DResponse& s) {
  std::size_t count = 0;
  for (const auto& row : s.z_matrix) {
    for (const auto& z : row) count += z ? 0 : 1;
  }
  return count;
}

TEST(Graph3D, GridSizeIsClampedAndCoordinatesSpanTheRange) {
  // Grid sizes are clamped to 10..80, and no size means 36.
  EXPECT_EQ(surface("x", 0, 1, 5).grid_size, 10u);
  EXPECT_EQ(surface("x", 0, 1, 500).grid_size, 80u);
  const Graph3DResponse s = surface("x", -2, 3);
  EXPECT_EQ(s.grid_size, 36u);
  ASSERT_EQ(s.x_coords.size(), 36u);
  EXPECT_EQ(s.x_coords.front(), -2);
  EXPECT_EQ(s.x_coords.back(), 3);
  EXPECT_EQ(s.z_matrix.size(), 36u);
  EXPECT_EQ(s.z_matrix[0].size(), 36u);
}

TEST(Graph3D, MatrixIsIndexedByXThenY) {
  auto response = generate_3d_graph({"x - 10*y", "", "", 0, 1, 5, 6, 10});
  ASSERT_TRUE(response.ok());
  const Graph3DResponse& s = *response;
  EXPECT_EQ(*s.z_matrix[0][9], 0 - 10 * 6.0);  // f(x_min, y_max)
  EXPECT_EQ(*s.z_matrix[9][0], 1 - 10 * 5.0);  // f(x_max, y_min)
  // z_min and z_max are the extremes of the data: −60 at (0, 6) and −49 at (1, 5).
  EXPECT_EQ(s.z_min, -60);
  EXPECT_EQ(s.z_max, -49);
}

TEST(Graph3D, NamedVariablesLaterNameWins) {
  // " U " is trimmed and matched to u regardless of case, so cell [9][0] has u = 2 and v = 1,
  // giving 2.
  EXPECT_EQ(*surface("u*v", 1, 2, 10, " U ", "v").z_matrix[9][0], 2.0);
  // Both names "a": the second binding, y, is the one read.
  EXPECT_EQ(*surface("a", 0, 1, 10, "a", "A").z_matrix[9][0], 0.0);
}

TEST(Graph3D, InvalidHeightsAreMissing) {
  EXPECT_EQ(missing(surface("1/(x*y)", -1, 1, 10)), 0u);  // an even grid never meets 0
  // 11 points from −1 in steps of 0.2 put index 5 at 0. The whole x = 0 row and y = 0 column then
  // fail: 11 + 11 − 1 = 21 cells.
  EXPECT_EQ(missing(surface("1/(x*y)", -1, 1, 11)), 21u);

  const Graph3DResponse nowhere = surface("sqrt(-1 - x^2)", -1, 1);
  EXPECT_EQ(missing(nowhere), 36u * 36u);
  EXPECT_EQ(nowhere.z_min, -5);
  // With no heights at all, the z range falls back to −5..5.
  EXPECT_EQ(nowhere.z_max, 5);

  const Graph3DResponse steep = surface("exp(x*y)", -10, 10);
  EXPECT_GT(missing(steep), 0u);
  // exp(x*y) reaches e^100 at the corners; heights that large are left missing, so z_max stays
  // under 1e6.
  EXPECT_LT(steep.z_max, 1e6);
  EXPECT_GT(steep.z_min, 0);
}

TEST(Graph3D, RefusesParseErrorsFirstThenBadBounds) {
  const auto broken = generate_3d_graph({"x +", "", "", 1, 0, 1, 0, std::nullopt});
  ASSERT_FALSE(broken.ok());
  // Both ranges are reversed too, yet the parse error is what comes back.
  EXPECT_EQ(broken.error().kind, ErrorKind::Parse);

  for (const auto& [x_max, y_max] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
    const auto flat = generate_3d_graph({"x", "", "", 0, x_max, 0, y_max, std::nullopt});
    ASSERT_FALSE(flat.ok());
    EXPECT_EQ(flat.error().kind, ErrorKind::InvalidParameter);
    EXPECT_EQ(flat.error().detail, "Maksimum sınırlar minimum sınırlardan büyük olmalıdır");
  }
}

}  // namespace
}  // namespace norva::core
