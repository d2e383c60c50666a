/*
 * Looks up a small table in which two spellings map to the same value. find_keyword returns an
 * optional, keyword_or substitutes a default on a miss, and find_keyword_row returns a pointer
 * into the table.
 */
#include "core/support/keyword_table.h"

#include <gtest/gtest.h>

#include <array>

namespace norva::core {
namespace {

enum class Scheme { Explicit, Implicit };

constexpr std::array<Keyword<Scheme>, 3> kSchemes{{
    {"explicit", Scheme::Explicit},
    {"implicit", Scheme::Implicit},
    {"örtük", Scheme::Implicit},
}};

TEST(KeywordTable, MatchesAfterFullLowerCasingAndFallsBackOnlyWhenAsked) {
  const struct {
    const char* typed;
    std::optional<Scheme> found;
  } cases[] = {
      {"explicit", Scheme::Explicit},
      {"IMPLICIT", Scheme::Implicit},
      {"ÖRTÜK", Scheme::Implicit},
      {" implicit", std::nullopt},
      {"", std::nullopt},
      {"explicitly", std::nullopt},
  };
  // Matching lower-cases non-ASCII letters too, so "ÖRTÜK" finds the row "örtük". It does not trim
  // spaces or accept prefixes, so " implicit" and "explicitly" miss.
  for (const auto& c : cases) {
    EXPECT_EQ(find_keyword<Scheme>(kSchemes, c.typed), c.found) << c.typed;
    EXPECT_EQ(keyword_or<Scheme>(kSchemes, c.typed, Scheme::Implicit),
              c.found.value_or(Scheme::Implicit))
        << c.typed;
  }
  EXPECT_EQ(keyword_or<Scheme>(kSchemes, "unknown", Scheme::Explicit), Scheme::Explicit);
  // The row itself, for tables whose values are not cheap to copy.
  EXPECT_EQ(find_keyword_row<Scheme>(kSchemes, "Örtük"), &kSchemes[2].value);
  // A miss gives nullptr rather than a default.
  EXPECT_EQ(find_keyword_row<Scheme>(kSchemes, "unknown"), nullptr);
}

}  // namespace
}  // namespace norva::core
