/*
 * Checks the access token helpers: each generated token must be fresh lowercase hex, twice
 * kAccessTokenBytes long, and tokens_equal must accept only identical strings.
 */
#include "shell/access_token.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace norva::shell {
namespace {

TEST(AccessTokenTest, IsSixtyFourLowerCaseHexDigitsAndFreshEachTime) {
  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    const auto token = generate_access_token();
    ASSERT_TRUE(token.has_value());
    ASSERT_EQ(token->size(), 2 * kAccessTokenBytes);
    EXPECT_EQ(token->find_first_not_of("0123456789abcdef"), std::string::npos) << *token;
    seen.insert(*token);
  }
  // Eight distinct entries means no two of the eight draws repeated.
  EXPECT_EQ(seen.size(), 8u);
}

TEST(AccessTokenTest, EqualityNeedsEveryByteAndTheSameLength) {
  const std::string token(64, 'a');
  EXPECT_TRUE(tokens_equal(token, token));
  std::string last_differs = token;
  last_differs.back() = 'b';
  EXPECT_FALSE(tokens_equal(last_differs, token));
  // A shorter or longer string is refused even when every shared byte matches.
  EXPECT_FALSE(tokens_equal(token.substr(0, 63), token));
  EXPECT_FALSE(tokens_equal(token + "a", token));
  EXPECT_FALSE(tokens_equal("", token));
}

}  // namespace
}  // namespace norva::shell
