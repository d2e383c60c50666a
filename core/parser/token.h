// Token: one lexical unit of a formula, as produced by the tokenizer.
#pragma once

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

// The bare kind name as it appears in messages, e.g. "RParen".
std::string_view token_kind_name(TokenKind kind);

struct Token {
  TokenKind kind = TokenKind::Number;
  double number = 0.0;  // Number only
  std::string text;     // Ident only

  friend bool operator==(const Token&, const Token&) = default;
};

}  // namespace norva::core
