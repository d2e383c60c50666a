// The one JSON reader for outside input: whole texts only, nesting refused past the bound
// while reading, numbers beyond the double range refused instead of thrown.
#include "app/json/bounded_parse.h"

#include <string>

#include <gtest/gtest.h>

namespace norva::app::json {
namespace {

std::string nested(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(BoundedJson, ReadsWholeValuesUpToTheDepthBound) {
  std::string error;
  const auto object = parse_bounded_json(R"( {"a":[1,-2,3.5e2,true,null,"ş"],"b":{}} )", error);
  ASSERT_TRUE(object) << error;
  EXPECT_EQ((*object)["a"][2], 350.0);
  EXPECT_EQ((*object)["a"][5], "ş");

  const auto deepest = parse_bounded_json(nested(kMaxJsonDepth), error);
  ASSERT_TRUE(deepest) << error;
  EXPECT_TRUE(error.empty());
}

TEST(BoundedJson, RefusesWhatCannotBeReadSafely) {
  const std::string too_deep_object =
      std::string(kMaxJsonDepth, '[') + "{}" + std::string(kMaxJsonDepth, ']');
  const struct {
    std::string text;
    std::string error_part;
  } cases[] = {
      {nested(kMaxJsonDepth + 1), "512"},
      {too_deep_object, "512"},
      {std::string(1000000, '['), "512"},  // unclosed: refused long before the end
      {R"({"x":1e999})", "out_of_range"},
      {"-1e400", "out_of_range"},
      {R"({"a":1} x)", "parse_error"},
      {"", "parse_error"},
      {"[1,", "parse_error"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_bounded_json(c.text, error)) << c.text.substr(0, 30);
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace norva::app::json
