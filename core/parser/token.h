// Token: one lexical unit of a formula, as produced by the tokenizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace norva::core {

enum class TokenKind : std::uint8_t {
  Number,
  Ident,
  Plus,
  Minus,
  Star,
  Slash,
  Caret,
  Percent,
  LParen,
  RParen,
  Comma,
};

// The bare kind name, e.g. "RParen" (for tests and debugging; messages quote the text the
// user typed instead).
std::string_view token_kind_name(TokenKind kind);

struct Token {
  TokenKind kind = TokenKind::Number;
  double number = 0.0;  // Number only
  std::string text;     // Ident only
  // Where the token stands in the tokenized text, in bytes: what error messages quote and
  // where the interface marks the spot parsing stopped.
  std::size_t offset = 0;
  std::size_t length = 0;

  friend bool operator==(const Token&, const Token&) = default;
};

}  // namespace norva::core
