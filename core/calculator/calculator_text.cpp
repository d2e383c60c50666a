// The calculator's text preparation. Every step runs in time linear in the text: hostile
// inputs of a few megabytes must not hold a worker for seconds.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator.h"
#include "core/support/unicode.h"

namespace norva::core {
namespace {

// Text being rewritten, each character with the byte offset in the user's (trimmed) text of
// the character it came from, so a parse failure in the rewritten text can be shown where
// the user typed it.
struct TracedText {
  std::u32string chars;
  std::vector<std::size_t> origin;

  void push(char32_t c, std::size_t from) {
    chars.push_back(c);
    origin.push_back(from);
  }
  void append(const TracedText& source, std::size_t begin, std::size_t count) {
    chars.append(source.chars, begin, count);
    origin.insert(origin.end(), source.origin.begin() + static_cast<std::ptrdiff_t>(begin),
                  source.origin.begin() + static_cast<std::ptrdiff_t>(begin + count));
  }
  // Inserted text belongs to the character at `from`.
  void append_literal(std::u32string_view literal, std::size_t from) {
    chars.append(literal);
    origin.insert(origin.end(), literal.size(), from);
  }
};

TracedText traced(std::string_view text) {
  IndexedText decoded = decode_utf8_indexed(text);
  decoded.byte_offsets.pop_back();
  return {std::move(decoded.chars), std::move(decoded.byte_offsets)};
}

// Every blank-delimited " mod " becomes "%", scanning left to right without overlaps.
TracedText replace_mod_word(const TracedText& text) {
  static constexpr std::u32string_view kWord = U" mod ";
  TracedText out;
  out.chars.reserve(text.chars.size());
  out.origin.reserve(text.chars.size());
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.chars.find(kWord, pos)) != std::u32string::npos;
       pos = hit + kWord.size()) {
    out.append(text, pos, hit - pos);
    out.push(U'%', text.origin[hit + 1]);
  }
  out.append(text, pos, text.chars.size() - pos);
  return out;
}

bool is_factorial_operand_char(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
  }
  return is_alphanumeric(c);
}

// For every ')' the index of the '(' it closes (counting nesting), or npos when unmatched.
// The nearest match found scanning backwards is the one a forward stack pairs it with.
std::vector<std::size_t> opening_parens(const std::u32string& text) {
  std::vector<std::size_t> opening(text.size(), std::u32string::npos);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'(') {
      open.push_back(i);
    } else if (text[i] == U')' && !open.empty()) {
      opening[i] = open.back();
      open.pop_back();
    }
  }
  return opening;
}

// The rewritten text as a list of pieces, each a run of the input or a literal, so dropping
// an operand from the end and appending it again costs nothing per character.
class PieceText {
 public:
  explicit PieceText(const TracedText& input) : input_(input) {}

  void append_input(std::size_t begin, std::size_t size) {
    if (size == 0) return;
    if (!pieces_.empty() && pieces_.back().literal.empty() &&
        pieces_.back().begin + pieces_.back().size == begin) {
      pieces_.back().size += size;
    } else {
      pieces_.push_back({begin, size, {}, 0});
    }
  }
  void append_literal(std::u32string_view literal, std::size_t from) {
    pieces_.push_back({0, literal.size(), literal, from});
  }
  // Removes `count` characters from the end (all of them when there are fewer).
  void drop_back(std::size_t count) {
    while (count > 0 && !pieces_.empty()) {
      Piece& last = pieces_.back();
      if (last.size > count) {
        last.size -= count;
        return;
      }
      count -= last.size;
      pieces_.pop_back();
    }
  }
  TracedText joined() const {
    TracedText out;
    for (const Piece& piece : pieces_) {
      if (piece.literal.empty()) {
        out.append(input_, piece.begin, piece.size);
      } else {
        out.append_literal(piece.literal.substr(0, piece.size), piece.from);
      }
    }
    return out;
  }

 private:
  struct Piece {
    std::size_t begin;  // in the input, for a run of it
    std::size_t size;
    std::u32string_view literal;  // empty for a run of the input
    std::size_t from;             // the literal's origin
  };
  const TracedText& input_;
  std::vector<Piece> pieces_;
};

// n! -> fact(n). The operand is read from the text as typed (so "3!!" leaves the second
// factorial without an operand, which the evaluator then rejects) and replaces as many
// characters at the end of the output as it is long.
TracedText rewrite_postfix_factorial(const TracedText& text) {
  const std::u32string& in = text.chars;
  const std::vector<std::size_t> opening = opening_parens(in);
  PieceText out(text);
  for (std::size_t j = 0; j < in.size(); ++j) {
    if (in[j] != U'!') {
      out.append_input(j, 1);
      continue;
    }
    std::size_t start = j;
    if (j > 0 && in[j - 1] == U')') {
      start = opening[j - 1] == std::u32string::npos ? 0 : opening[j - 1];
    } else {
      while (start > 0 && is_factorial_operand_char(in[start - 1])) --start;
    }
    out.drop_back(j - start);
    out.append_literal(U"fact(", start < j ? text.origin[start] : text.origin[j]);
    out.append_input(start, j - start);
    out.append_literal(U")", text.origin[j]);
  }
  return out.joined();
}

bool is_ascii_letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Index of the ')' closing the '(' at `open`, or npos when the text ends first.
std::size_t find_closing_paren(std::u32string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == U'(') ++depth;
    if (text[i] == U')' && --depth == 0) return i;
  }
  return std::u32string_view::npos;
}

enum class AnglePass { Inverse, Forward };

// One name's pass, written into a new text: the search resumes after each rewritten call,
// so the part of the text already passed is never scanned or moved again.
TracedText rewrite_angle_calls(const TracedText& text, std::u32string_view name, AnglePass pass,
                               std::u32string_view factor) {
  const std::u32string needle = std::u32string(name) + U"(";
  const std::u32string& chars = text.chars;
  TracedText out;
  out.chars.reserve(chars.size());
  out.origin.reserve(chars.size());
  std::size_t copied = 0;
  std::size_t search_from = 0;
  while (true) {
    const std::size_t at = chars.find(needle, search_from);
    if (at == std::u32string::npos) break;
    if (at > 0 && is_ascii_letter(chars[at - 1])) {
      search_from = at + 1;
      continue;
    }
    const std::size_t open = at + name.size();
    const std::size_t close = find_closing_paren(chars, open);
    if (close == std::u32string_view::npos) break;
    out.append(text, copied, at - copied);
    const std::size_t call_origin = text.origin[at];
    const std::size_t close_origin = text.origin[close];
    if (pass == AnglePass::Inverse) {
      out.append_literal(U"((", call_origin);
      out.append(text, at, close + 1 - at);
      out.append_literal(U")*", close_origin);
    } else {
      out.append(text, at, name.size());
      out.append_literal(U"((", text.origin[open]);
      out.append(text, open + 1, close - open - 1);
      out.append_literal(U")*", close_origin);
    }
    out.append_literal(factor, close_origin);
    out.append_literal(U")", close_origin);
    copied = search_from = close + 1;
  }
  out.append(text, copied, chars.size() - copied);
  return out;
}

TracedText rewrite_angle_units(TracedText text, std::string_view angle_mode) {
  std::u32string_view forward, inverse;
  if (angle_mode == "degree") {
    forward = U"pi/180.0";
    inverse = U"180.0/pi";
  } else if (angle_mode == "gradian") {
    forward = U"pi/200.0";
    inverse = U"200.0/pi";
  } else {
    return text;
  }
  for (std::u32string_view name : {U"asin", U"acos", U"atan", U"acot"}) {
    text = rewrite_angle_calls(text, name, AnglePass::Inverse, inverse);
  }
  for (std::u32string_view name : {U"sin", U"cos", U"tan", U"cot", U"sec", U"csc"}) {
    text = rewrite_angle_calls(text, name, AnglePass::Forward, forward);
  }
  return text;
}

}  // namespace

PreparedCalculatorText prepare_calculator_text_traced(std::string_view trimmed_text,
                                                      std::string_view angle_mode) {
  // ×, ÷ and − are left as typed: the parser reads them as *, / and -, and its messages then
  // quote what the user wrote.
  TracedText text = replace_mod_word(traced(trimmed_text));
  text = rewrite_postfix_factorial(text);
  text = rewrite_angle_units(std::move(text), angle_mode);

  PreparedCalculatorText prepared;
  prepared.text.reserve(text.chars.size());
  prepared.origin.reserve(text.chars.size());
  for (std::size_t i = 0; i < text.chars.size(); ++i) {
    const std::string bytes = encode_utf8(text.chars[i]);
    prepared.text += bytes;
    prepared.origin.insert(prepared.origin.end(), bytes.size(), text.origin[i]);
  }
  return prepared;
}

std::string prepare_calculator_text(std::string_view trimmed_text, std::string_view angle_mode) {
  return prepare_calculator_text_traced(trimmed_text, angle_mode).text;
}

}  // namespace norva::core
