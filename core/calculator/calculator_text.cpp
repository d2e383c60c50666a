// The calculator's text preparation. Every step runs in time linear in the text: hostile
// inputs of a few megabytes must not hold a worker for seconds.
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator.h"
#include "core/support/unicode.h"

namespace norva::core {
namespace {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string_view::npos;
       pos = hit + from.size()) {
    out.append(text.substr(pos, hit - pos));
    out.append(to);
  }
  out.append(text.substr(pos));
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

// The rewritten text as a list of pieces, each pointing into the input or a literal, so
// dropping an operand from the end and appending it again costs nothing per character.
class PieceText {
 public:
  void append(const char32_t* data, std::size_t size) {
    if (size == 0) return;
    if (!pieces_.empty() && pieces_.back().data + pieces_.back().size == data) {
      pieces_.back().size += size;
    } else {
      pieces_.push_back({data, size});
    }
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
  std::u32string joined() const {
    std::size_t size = 0;
    for (const Piece& piece : pieces_) size += piece.size;
    std::u32string out;
    out.reserve(size);
    for (const Piece& piece : pieces_) out.append(piece.data, piece.size);
    return out;
  }

 private:
  struct Piece {
    const char32_t* data;
    std::size_t size;
  };
  std::vector<Piece> pieces_;
};

// n! -> fact(n). The operand is read from the text as typed (so "3!!" leaves the second
// factorial without an operand, which the evaluator then rejects) and replaces as many
// characters at the end of the output as it is long.
std::string rewrite_postfix_factorial(std::string_view text) {
  static constexpr char32_t kOpen[] = U"fact(";
  static constexpr char32_t kClose[] = U")";
  const std::u32string in = decode_utf8(text);
  const std::vector<std::size_t> opening = opening_parens(in);
  PieceText out;
  for (std::size_t j = 0; j < in.size(); ++j) {
    if (in[j] != U'!') {
      out.append(&in[j], 1);
      continue;
    }
    std::size_t start = j;
    if (j > 0 && in[j - 1] == U')') {
      start = opening[j - 1] == std::u32string::npos ? 0 : opening[j - 1];
    } else {
      while (start > 0 && is_factorial_operand_char(in[start - 1])) --start;
    }
    out.drop_back(j - start);
    out.append(kOpen, 5);
    out.append(in.data() + start, j - start);
    out.append(kClose, 1);
  }
  return encode_utf8(out.joined());
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Index of the ')' closing the '(' at `open`, or npos when the text ends first.
std::size_t find_closing_paren(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

enum class AnglePass { Inverse, Forward };

// One name's pass, written into a new text: the search resumes after each rewritten call,
// so the part of the text already passed is never scanned or moved again.
std::string rewrite_angle_calls(std::string_view text, std::string_view name, AnglePass pass,
                                std::string_view factor) {
  const std::string needle = std::string(name) + "(";
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t search_from = 0;
  while (true) {
    const std::size_t at = text.find(needle, search_from);
    if (at == std::string_view::npos) break;
    if (at > 0 && is_ascii_letter(text[at - 1])) {
      search_from = at + 1;
      continue;
    }
    const std::size_t open = at + name.size();
    const std::size_t close = find_closing_paren(text, open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(copied, at - copied));
    if (pass == AnglePass::Inverse) {
      out += "((";
      out.append(text.substr(at, close + 1 - at));
      out += ")*";
    } else {
      out.append(name);
      out += "((";
      out.append(text.substr(open + 1, close - open - 1));
      out += ")*";
    }
    out.append(factor);
    out += ")";
    copied = search_from = close + 1;
  }
  out.append(text.substr(copied));
  return out;
}

std::string rewrite_angle_units(std::string text, std::string_view angle_mode) {
  std::string_view forward, inverse;
  if (angle_mode == "degree") {
    forward = "pi/180.0";
    inverse = "180.0/pi";
  } else if (angle_mode == "gradian") {
    forward = "pi/200.0";
    inverse = "200.0/pi";
  } else {
    return text;
  }
  for (std::string_view name : {"asin", "acos", "atan", "acot"}) {
    text = rewrite_angle_calls(text, name, AnglePass::Inverse, inverse);
  }
  for (std::string_view name : {"sin", "cos", "tan", "cot", "sec", "csc"}) {
    text = rewrite_angle_calls(text, name, AnglePass::Forward, forward);
  }
  return text;
}

}  // namespace

std::string prepare_calculator_text(std::string_view trimmed_text, std::string_view angle_mode) {
  std::string text = replace_all(trimmed_text, "×", "*");
  text = replace_all(text, "÷", "/");
  text = replace_all(text, "−", "-");
  text = replace_all(text, " mod ", "%");
  text = rewrite_postfix_factorial(text);
  return rewrite_angle_units(std::move(text), angle_mode);
}

}  // namespace norva::core
