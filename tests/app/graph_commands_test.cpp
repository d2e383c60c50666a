// The graph commands through the table: the records' JSON layout (nulls for gaps, the
// [name, number] parameter pairs), the error texts, and that none records history.
#include <gtest/gtest.h>

#include "app/command_table.h"
#include "tests/support/app_fixture.h"

namespace norva::app {
namespace {

using nlohmann::json;

class GraphCommands : public norva::testing::AppFixture {
 protected:
  // Every graph command takes its request under the single argument req, which call wraps around
  // it.
  CommandReply call(const char* command, const json& req) {
    return table.invoke(command, {{"req", req}});
  }
};

TEST_F(GraphCommands, Graph2DWritesGapsAsNullsAndTakesParameterPairs) {
  // The pair ["K", 2] sets k to 2 despite the different case, so at x = -1 the curve gives 2/-1 =
  // -2. Only the first curve, k/x, is inspected.
  const CommandReply reply =
      call("generate_2d_graph", {{"expressions", {"k/x", ""}},
                                 {"variable", ""},
                                 {"x_min", -1},
                                 {"x_max", 1},
                                 {"samples", 50},
                                 {"parameters", json::array({json::array({"K", 2})})}});
  ASSERT_TRUE(reply.ok) << reply.value;
  const json& curve = reply.value["curves"][0];
  EXPECT_EQ(curve["expression"], "k/x");
  EXPECT_EQ(curve["is_polar"], false);
  ASSERT_EQ(curve["asymptotes"].size(), 1u);
  // At the asymptote, points holds an [x, null] entry that breaks the curve instead of joining
  // across the pole.
  EXPECT_EQ(curve["points"][25], json::array({curve["asymptotes"][0], nullptr}));
  EXPECT_EQ(curve["points"][0], json::array({-1.0, -2.0}));
  // The samples nearest the pole are x = -1/49 and 1/49.
  EXPECT_NEAR(reply.value["y_min"].get<double>(), -98, 1e-9);
  EXPECT_NEAR(reply.value["y_max"].get<double>(), 98, 1e-9);
  // Answer keys come out in declared order, not sorted.
  const json keys = json::array({"curves", "critical_points", "x_min", "x_max", "y_min", "y_max"});
  json order = json::array();
  for (const auto& [key, value] : reply.value.items()) order.push_back(key);
  EXPECT_EQ(order, keys);

  const CommandReply bad_pair =
      call("generate_2d_graph", {{"expressions", {"x"}},
                                 {"variable", "x"},
                                 {"x_min", 0},
                                 {"x_max", 1},
                                 {"parameters", json::array({json::object({{"k", 2}})})}});
  EXPECT_FALSE(bad_pair.ok);
  EXPECT_EQ(bad_pair.value.get<std::string>().rfind(
                "invalid args `req` for command `generate_2d_graph`: ", 0),
            0u);

  const CommandReply reversed =
      call("generate_2d_graph", json::array({json::array({"x"}), "x", 1, 0}));
  EXPECT_FALSE(reversed.ok);
  EXPECT_EQ(reversed.value,
            "Geçersiz Parametre Girdisi: x_max değeri x_min değerinden büyük olmalıdır");
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(GraphCommands, Graph3DAndGeometry) {
  const CommandReply surface =
      call("generate_3d_graph", json::array({"1/(x*y)", "", "", -1, 1, -1, 1, 11}));
  ASSERT_TRUE(surface.ok) << surface.value;
  EXPECT_EQ(surface.value["grid_size"], 11);
  EXPECT_TRUE(surface.value["z_matrix"][5][0].is_null());
  EXPECT_EQ(surface.value["z_matrix"][0][0], 1.0);

  // sqrt(-1-x^2) has no real value on the range, so the distance is infinite: JSON writes it as
  // null, while the label shows inf.
  const CommandReply nearest = call("compute_graph_geometry", {{"tool", "nearest_points"},
                                                               {"expr1", "sqrt(-1-x^2)"},
                                                               {"expr2", "x"},
                                                               {"x_min", -1},
                                                               {"x_max", 1}});
  ASSERT_TRUE(nearest.ok) << nearest.value;
  EXPECT_TRUE(nearest.value["lines"][0]["distance"].is_null());
  EXPECT_EQ(nearest.value["lines"][0]["label"], "En Kısa Mesafe d = inf");

  // From a point at y = -1 below the parabola x^2 two tangent lines exist, and both are returned.
  const CommandReply tangent = call("compute_graph_geometry", {{"tool", "external_tangent"},
                                                               {"expr1", "x^2"},
                                                               {"ext_x", nullptr},
                                                               {"ext_y", -1},
                                                               {"x_min", -3},
                                                               {"x_max", 3}});
  ASSERT_TRUE(tangent.ok) << tangent.value;
  EXPECT_EQ(tangent.value["lines"].size(), 2u);

  const CommandReply unknown = call(
      "compute_graph_geometry", {{"tool", "Circle"}, {"expr1", "x"}, {"x_min", 0}, {"x_max", 1}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.value, "Geçersiz Parametre Girdisi: Bilinmeyen geometri aracı: 'Circle'");
  EXPECT_EQ(history_size(), 0u);
}

}  // namespace
}  // namespace norva::app
