/*
 * Tests tokenize on its own. The table rows compare each token's kind, numeric value and
 * identifier text after lexemes clears the byte places. The failing rows check the Parse kind and
 * the exact detail. Two tests pin each token's byte offset and length, and the byte offset of the
 * first fault. A last test pins token_kind_name to the bare enumerator names.
 */
#include "core/parser/tokenizer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace norva::core {
namespace {

// Number tokens hold a value and empty text, Ident tokens hold text and 0.0, and operator tokens
// only their kind. The table rows must use the same shapes to compare equal.
Token num(double value) {
  return Token{TokenKind::Number, value, {}};
}
Token ident(std::string text) {
  return Token{TokenKind::Ident, 0.0, std::move(text)};
}
Token op(TokenKind kind) {
  return Token{kind, 0.0, {}};
}

struct TokenCase {
  std::string input;
  std::vector<Token> expected;
};

class TokenizesTo : public testing::TestWithParam<TokenCase> {};

// The tokens without their places, which the table below does not spell out.
std::vector<Token> lexemes(std::vector<Token> tokens) {
  // Clearing offset and length lets one row match whatever places the tokenizer records; the
  // places have their own test below. The vector is taken by value, so the caller's tokens are not
  // changed.
  for (Token& token : tokens) token.offset = token.length = 0;
  return tokens;
}

TEST_P(TokenizesTo, ProducesExpectedTokens) {
  const Result<std::vector<Token>> tokens = tokenize(GetParam().input);
  ASSERT_TRUE(tokens.ok()) << tokens.error().display();
  EXPECT_EQ(lexemes(*tokens), GetParam().expected);
}

// 1e400 overflows a double. The table expects it to come out as infinity rather than as a refusal,
// while 1e-400 becomes 0 and 4e-320 stays a subnormal.
const double kInf = std::numeric_limits<double>::infinity();

// An exponent marker with no digits after it is not taken into the number: "2e+" gives 2, the
// identifier e and Plus, and "1e5e5" gives 1e5 followed by the identifier e5. π standing alone
// becomes the identifier pi, but after a letter it is part of that name.
INSTANTIATE_TEST_SUITE_P(
    Table, TokenizesTo,
    testing::Values(
        TokenCase{"x^2+3*x-5",
                  {ident("x"), op(TokenKind::Caret), num(2), op(TokenKind::Plus), num(3),
                   op(TokenKind::Star), ident("x"), op(TokenKind::Minus), num(5)}},
        // Typographic signs and both separators.
        TokenCase{
            "3 \u00D7 4 \u00F7 2 \u2212 1 \u00B7 f(a;b,c)%",
            {num(3), op(TokenKind::Star), num(4), op(TokenKind::Slash), num(2),
             op(TokenKind::Minus), num(1), op(TokenKind::Star), ident("f"), op(TokenKind::LParen),
             ident("a"), op(TokenKind::Comma), ident("b"), op(TokenKind::Comma), ident("c"),
             op(TokenKind::RParen), op(TokenKind::Percent)}},
        TokenCase{"\u03C0", {ident("pi")}},
        TokenCase{"2\u03C0r", {num(2), ident("pi"), ident("r")}},
        // Inside an identifier π is just another letter.
        TokenCase{"a\u03C0", {ident("a\u03C0")}},
        // Literal forms.
        TokenCase{"1. .5 2.5E-3 7e+2 0012", {num(1), num(0.5), num(0.0025), num(700), num(12)}},
        TokenCase{"1.2.3", {num(1.2), num(0.3)}}, TokenCase{"2e", {num(2), ident("e")}},
        TokenCase{"2e+", {num(2), ident("e"), op(TokenKind::Plus)}},
        TokenCase{"2E-3x", {num(0.002), ident("x")}}, TokenCase{"3ex", {num(3), ident("ex")}},
        TokenCase{"1e5e5", {num(1e5), ident("e5")}},
        TokenCase{"1e400 1e-400 4e-320", {num(kInf), num(0.0), num(4e-320)}},
        // Identifiers: ASCII letter, '_' or θ first, then any Unicode letter or digit.
        TokenCase{"_x1 \u03B8 \u03B8\u03B1 x\u0661 y\u00E9\u015F",
                  {ident("_x1"), ident("\u03B8"), ident("\u03B8\u03B1"), ident("x\u0661"),
                   ident("y\u00E9\u015F")}},
        // Unicode white space of several kinds separates tokens.
        TokenCase{"1\u00A0+\u3000x\u2028\u0085*\u202F2\t\u000B\u000C\r\n",
                  {num(1), op(TokenKind::Plus), ident("x"), op(TokenKind::Star), num(2)}}));

struct TokenErrorCase {
  std::string input;
  std::string detail;
};

class FailsToTokenize : public testing::TestWithParam<TokenErrorCase> {};

// Only the kind and the detail are checked here; where the fault lies is checked in a later test.
TEST_P(FailsToTokenize, WithParseError) {
  const Result<std::vector<Token>> tokens = tokenize(GetParam().input);
  ASSERT_FALSE(tokens.ok());
  EXPECT_EQ(tokens.error().kind, ErrorKind::Parse);
  EXPECT_EQ(tokens.error().detail, GetParam().detail);
}

// A lone '.' is quoted by itself, but in "2+.e5" the quoted text runs on to '.e5'. So the quoted
// text of a bad number can span more than the dot.
INSTANTIATE_TEST_SUITE_P(
    Table, FailsToTokenize,
    testing::Values(TokenErrorCase{"a$b", "Tanınmayan karakter: '$'"},
                    TokenErrorCase{"\u03B1+1", "Tanınmayan karakter: '\u03B1'"},
                    TokenErrorCase{"\u00C9", "Tanınmayan karakter: '\u00C9'"},
                    // Zero-width space is not White_Space.
                    TokenErrorCase{"1\u200B2", "Tanınmayan karakter: '\u200B'"},
                    TokenErrorCase{"1 = 2", "Tanınmayan karakter: '='"},
                    TokenErrorCase{".", "Geçersiz sayı formatı: '.'"},
                    TokenErrorCase{"2+.e5", "Geçersiz sayı formatı: '.e5'"},
                    // The first error wins even when a later character is also bad.
                    TokenErrorCase{"x.$", "Geçersiz sayı formatı: '.'"}));

TEST(Tokenize, PlacesEachTokenByItsBytes) {
  // "2·π + θ1 (1e-3)": · and π and θ take two bytes each.
  const Result<std::vector<Token>> tokens = tokenize("2\u00B7\u03C0 + \u03B81 (1e-3)");
  ASSERT_TRUE(tokens.ok()) << tokens.error().display();
  std::vector<std::pair<std::size_t, std::size_t>> places;
  for (const Token& token : *tokens) places.emplace_back(token.offset, token.length);
  // Worked places: '2' is at 0 with length 1, '·' at 1 with 2, and 'π' at 3 with 2. '+' is at 6
  // after the space at 5. 'θ1' is at 8 with 3 bytes (two for θ, one for 1). '(' is at 12, '1e-3'
  // at 13 with 4, and ')' at 17.
  const std::vector<std::pair<std::size_t, std::size_t>> expected = {
      {0, 1}, {1, 2}, {3, 2}, {6, 1}, {8, 3}, {12, 1}, {13, 4}, {17, 1}};
  EXPECT_EQ(places, expected);
}

TEST(Tokenize, RefusalGivesTheByteOffsetOfTheFault) {
  std::size_t stopped_at = 0;
  // In "π + 2 = 3", π fills bytes 0 and 1, then come a space, '+', a space, '2' at 5 and a space,
  // which puts '=' at byte 7.
  ASSERT_FALSE(tokenize("\u03C0 + 2 = 3", &stopped_at).ok());
  EXPECT_EQ(stopped_at, 7u);
  // In "x·.", x is at 0 and '·' fills bytes 1 and 2, so the bad '.' is at byte 3.
  ASSERT_FALSE(tokenize("x\u00B7.", &stopped_at).ok());
  EXPECT_EQ(stopped_at, 3u);
}

// The expected names are the enumerator identifiers without any TokenKind:: prefix.
TEST(TokenKindName, IsTheBareKindName) {
  const std::vector<std::pair<TokenKind, std::string>> names = {
      {TokenKind::Number, "Number"}, {TokenKind::Ident, "Ident"},     {TokenKind::Plus, "Plus"},
      {TokenKind::Minus, "Minus"},   {TokenKind::Star, "Star"},       {TokenKind::Slash, "Slash"},
      {TokenKind::Caret, "Caret"},   {TokenKind::Percent, "Percent"}, {TokenKind::LParen, "LParen"},
      {TokenKind::RParen, "RParen"}, {TokenKind::Comma, "Comma"}};
  for (const auto& [kind, name] : names) EXPECT_EQ(token_kind_name(kind), name);
}

}  // namespace
}  // namespace norva::core
