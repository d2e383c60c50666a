/*
 * Turns formula text into tokens in one pass over its decoded code points. Decoding keeps the byte
 * offset of each code point, and every token is placed by those offsets, so the parser and error
 * messages can point at bytes of the original text. White space is skipped, π becomes the
 * identifier pi, several Unicode operator signs map to the ASCII kinds, numbers are measured by
 * literal_length and converted by convert_literal, and names run greedily over identifier
 * characters.
 */
#include "core/parser/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "core/support/unicode.h"

namespace norva::core {

std::string_view token_kind_name(TokenKind kind) {
  switch (kind) {
    case TokenKind::Number:
      return "Number";
    case TokenKind::Ident:
      return "Ident";
    case TokenKind::Plus:
      return "Plus";
    case TokenKind::Minus:
      return "Minus";
    case TokenKind::Star:
      return "Star";
    case TokenKind::Slash:
      return "Slash";
    case TokenKind::Caret:
      return "Caret";
    case TokenKind::Percent:
      return "Percent";
    case TokenKind::LParen:
      return "LParen";
    case TokenKind::RParen:
      return "RParen";
    case TokenKind::Comma:
      return "Comma";
  }
  // Reached only for a value outside the enumerators.
  return "Number";
}

namespace {

constexpr char32_t kTheta = U'\u03B8';
constexpr char32_t kPi = U'\u03C0';

bool is_ascii_digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool is_ascii_letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool starts_identifier(char32_t c) {
  return is_ascii_letter(c) || c == U'_' || c == kTheta;
}

bool continues_identifier(char32_t c) {
  return c == U'_' || c == kTheta || is_alphanumeric(c);
}

// The token of a single-character operator or separator, if c is one.
bool single_character_token(char32_t c, TokenKind& kind) {
  switch (c) {
    case U'+':
      kind = TokenKind::Plus;
      return true;
    case U'-':
    case U'\u2212':
      kind = TokenKind::Minus;
      return true;
    case U'*':
    case U'\u00B7':
    case U'\u00D7':
      kind = TokenKind::Star;
      return true;
    case U'/':
    case U'\u00F7':
      kind = TokenKind::Slash;
      return true;
    case U'^':
      kind = TokenKind::Caret;
      return true;
    case U'%':
      kind = TokenKind::Percent;
      return true;
    case U'(':
      kind = TokenKind::LParen;
      return true;
    case U')':
      kind = TokenKind::RParen;
      return true;
    case U',':
    // ';' is read as a comma, so it also separates call arguments.
    case U';':
      kind = TokenKind::Comma;
      return true;
    default:
      return false;
  }
}

// Length of the numeric literal starting at `start`: digits, at most one full stop
// before any exponent, and one exponent whose e/E is followed by a digit or by a sign
// and a digit.
std::size_t literal_length(std::u32string_view chars, std::size_t start) {
  // For example 1.5e-3x gives 6; 2e gives 1, leaving the e to start an identifier so 2e reads as 2
  // times e; and 1e2.5 gives 3, because a point after the exponent ends the literal.
  std::size_t i = start;
  bool seen_point = false;
  bool seen_exponent = false;
  while (i < chars.size()) {
    const char32_t c = chars[i];
    if (is_ascii_digit(c)) {
      ++i;
    } else if (c == U'.' && !seen_point && !seen_exponent) {
      seen_point = true;
      ++i;
    } else if ((c == U'e' || c == U'E') && !seen_exponent) {
      const std::size_t next = i + 1;
      if (next < chars.size() && is_ascii_digit(chars[next])) {
        i = next;
      } else if (next + 1 < chars.size() && (chars[next] == U'+' || chars[next] == U'-') &&
                 is_ascii_digit(chars[next + 1])) {
        i = next + 1;
      } else {
        break;
      }
      seen_exponent = true;
    } else {
      break;
    }
  }
  return i - start;
}

// Whether a well-formed literal whose conversion fell outside the float range is large
// (it then reads as infinity) rather than tiny (it then reads as zero).
bool literal_is_large(std::string_view text) {
  // Only reached for literals that from_chars consumed whole, so an exponent, when present, has a
  // digit after its optional sign.
  const std::size_t exponent_at = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponent_at);
  std::int64_t exponent = 0;
  if (exponent_at != std::string_view::npos) {
    std::string_view digits = text.substr(exponent_at + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    for (char d : digits) {
      // Clamping at 10^9 keeps a long run of exponent digits from overflowing.
      exponent = std::min<std::int64_t>(exponent * 10 + (d - '0'), 1'000'000'000);
    }
    if (negative) exponent = -exponent;
  }
  // Decimal position of the leading non-zero digit.
  const std::size_t point = mantissa.find('.');
  const std::size_t integer_digits = point == std::string_view::npos ? mantissa.size() : point;
  std::int64_t position = 0;
  // Finds the power of ten of the leading non-zero digit: 123 gives 2, 0.001 gives -3.
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.' || mantissa[i] == '0') continue;
    position = i < integer_digits ? static_cast<std::int64_t>(integer_digits - i - 1)
                                  : -static_cast<std::int64_t>(i - integer_digits);
    break;
  }
  // When that power plus the exponent is at least 0 the magnitude is at least 1: 1e400 gives 400
  // and reads as infinity, 1e-400 gives -400 and reads as zero.
  return position + exponent >= 0;
}

Result<double> convert_literal(std::string_view text) {
  double value = 0.0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A literal that is well formed but out of range is not an error; it becomes infinity or zero.
  if (status == std::errc::result_out_of_range && end == text.data() + text.size()) {
    return literal_is_large(text) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  // A lone . is consumed as a literal of length one and fails here.
  if (status != std::errc() || end != text.data() + text.size()) {
    return make_error(ErrorKind::Parse, "Geçersiz sayı formatı: '" + std::string(text) + "'");
  }
  return value;
}

}  // namespace

Result<std::vector<Token>> tokenize(std::string_view text, std::size_t* stopped_at) {
  const IndexedText decoded = decode_utf8_indexed(text);
  const std::u32string& chars = decoded.chars;
  // The token covering chars [first, end), placed by its bytes in `text`.
  const auto placed = [&](Token token, std::size_t first, std::size_t end) {
    // byte_offsets needs an entry one past the last code point, since end may equal chars.size().
    token.offset = decoded.byte_offsets[first];
    token.length = decoded.byte_offsets[end] - token.offset;
    return token;
  };
  const auto refused = [&](std::size_t at, std::string detail) {
    if (stopped_at != nullptr) *stopped_at = decoded.byte_offsets[at];
    return make_error(ErrorKind::Parse, std::move(detail));
  };
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < chars.size()) {
    const char32_t c = chars[i];
    TokenKind kind;
    if (is_white_space(c)) {
      ++i;
    } else if (c == kPi) {
      // π becomes the identifier pi, so the parser resolves it as if pi were typed; its offset and
      // length still cover the bytes of π.
      tokens.push_back(placed(Token{TokenKind::Ident, 0.0, "pi"}, i, i + 1));
      ++i;
    } else if (single_character_token(c, kind)) {
      tokens.push_back(placed(Token{kind, 0.0, {}}, i, i + 1));
      ++i;
    } else if (is_ascii_digit(c) || c == U'.') {
      const std::size_t length = literal_length(chars, i);
      // The literal consists of ASCII characters only, so a narrowing copy is exact.
      std::string literal(length, '\0');
      for (std::size_t k = 0; k < length; ++k) literal[k] = static_cast<char>(chars[i + k]);
      Result<double> value = convert_literal(literal);
      // A bad literal is refused at its first character.
      if (!value) return refused(i, std::move(value).error().detail);
      tokens.push_back(placed(Token{TokenKind::Number, *value, {}}, i, i + length));
      i += length;
    } else if (starts_identifier(c)) {
      std::size_t end = i + 1;
      while (end < chars.size() && continues_identifier(chars[end])) ++end;
      tokens.push_back(placed(
          Token{TokenKind::Ident, 0.0, encode_utf8(std::u32string_view(chars).substr(i, end - i))},
          i, end));
      i = end;
    } else {
      return refused(i, "Tanınmayan karakter: '" + encode_utf8(c) + "'");
    }
  }
  return tokens;
}

}  // namespace norva::core
