#include "core/calculator/calculator.h"

#include <array>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "core/support/fraction.h"
#include "core/support/number_format.h"
#include "core/support/unicode.h"

namespace norva::core {
namespace {

constexpr std::int64_t kFractionDenominatorLimit = 10000;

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

// n! -> fact(n). The operand is read from the text as typed (so "3!!" leaves the second
// factorial without an operand, which the evaluator then rejects).
std::string rewrite_postfix_factorial(std::string_view text) {
  const std::u32string in = decode_utf8(text);
  std::u32string out;
  out.reserve(in.size() + 16);
  for (std::size_t j = 0; j < in.size(); ++j) {
    if (in[j] != U'!') {
      out.push_back(in[j]);
      continue;
    }
    std::size_t start = j;
    if (j > 0 && in[j - 1] == U')') {
      int depth = 0;
      start = 0;
      for (std::size_t i = j; i-- > 0;) {
        if (in[i] == U')') ++depth;
        if (in[i] == U'(' && --depth == 0) {
          start = i;
          break;
        }
      }
    } else {
      while (start > 0 && is_factorial_operand_char(in[start - 1])) --start;
    }
    const std::u32string operand = in.substr(start, j - start);
    out.resize(out.size() >= operand.size() ? out.size() - operand.size() : 0);
    out += U"fact(";
    out += operand;
    out += U")";
  }
  return encode_utf8(out);
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Index of the ')' closing the '(' at `open`, or npos when the text ends first.
std::size_t find_closing_paren(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

enum class AnglePass { Inverse, Forward };

void rewrite_angle_calls(std::string& text, std::string_view name, AnglePass pass,
                         std::string_view factor) {
  const std::string needle = std::string(name) + "(";
  std::size_t search_from = 0;
  while (true) {
    const std::size_t at = text.find(needle, search_from);
    if (at == std::string::npos) return;
    if (at > 0 && is_ascii_letter(text[at - 1])) {
      search_from = at + 1;
      continue;
    }
    const std::size_t open = at + name.size();
    const std::size_t close = find_closing_paren(text, open);
    if (close == std::string::npos) return;
    std::string replacement;
    if (pass == AnglePass::Inverse) {
      replacement = "((" + text.substr(at, close + 1 - at) + ")*" + std::string(factor) + ")";
    } else {
      replacement = std::string(name) + "((" + text.substr(open + 1, close - open - 1) + ")*" +
                    std::string(factor) + ")";
    }
    text.replace(at, close + 1 - at, replacement);
    search_from = at + replacement.size();
  }
}

void rewrite_angle_units(std::string& text, std::string_view angle_mode) {
  std::string_view forward, inverse;
  if (angle_mode == "degree") {
    forward = "pi/180.0";
    inverse = "180.0/pi";
  } else if (angle_mode == "gradian") {
    forward = "pi/200.0";
    inverse = "200.0/pi";
  } else {
    return;
  }
  for (std::string_view name : {"asin", "acos", "atan", "acot"}) {
    rewrite_angle_calls(text, name, AnglePass::Inverse, inverse);
  }
  for (std::string_view name : {"sin", "cos", "tan", "cot", "sec", "csc"}) {
    rewrite_angle_calls(text, name, AnglePass::Forward, forward);
  }
}

double snap(double v) {
  if (std::fabs(v) < 1e-14) return 0.0;
  if (std::fabs(v) < 1e14) {
    const double rounded = round_half_away(v);
    if (std::fabs(v - rounded) < 1e-12) return rounded;
  }
  return v;
}

std::string formatted_text(double v) {
  if (std::isnan(v)) return "Tanımsız (NaN)";
  if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
  const double magnitude = std::fabs(v);
  if (magnitude >= 1e12 || (v != 0.0 && magnitude < 1e-6)) return format_exponent_fixed(v, 8);
  std::string text = format_fixed(v, 10);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// 10^exponent by binary powering, with the reciprocal taken last for negative exponents.
double power_of_ten(int exponent) {
  double result = 1.0;
  double base = 10.0;
  unsigned magnitude =
      exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  while (true) {
    if (magnitude & 1u) result *= base;
    magnitude >>= 1u;
    if (magnitude == 0) break;
    base *= base;
  }
  return exponent < 0 ? 1.0 / result : result;
}

std::string power_notation(double v, int exponent) {
  return format_fixed(v / power_of_ten(exponent), 6) + " × 10^" + std::to_string(exponent);
}

int floor_to_multiple_of_three(int p) {
  const int remainder = ((p % 3) + 3) % 3;
  return p - remainder;
}

int decimal_exponent(double v) {
  const double p = std::floor(std::log10(std::fabs(v)));
  if (p >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (p <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(p);
}

}  // namespace

std::string prepare_calculator_text(std::string_view trimmed_text, std::string_view angle_mode) {
  std::string text = replace_all(trimmed_text, "×", "*");
  text = replace_all(text, "÷", "/");
  text = replace_all(text, "−", "-");
  text = replace_all(text, " mod ", "%");
  text = rewrite_postfix_factorial(text);
  rewrite_angle_units(text, angle_mode);
  return text;
}

Result<EvaluateExpressionResponse> evaluate_expression(const EvaluateExpressionRequest& request) {
  const std::string_view trimmed = trim_white_space(request.expression);
  if (trimmed.empty()) return EngineError{ErrorKind::InvalidParameter, "İfade boş olamaz"};
  const std::string angle_mode = to_lower_full(request.angle_mode);
  const std::string prepared = prepare_calculator_text(trimmed, angle_mode);

  auto parsed = parse_expression(prepared);
  if (!parsed) return std::move(parsed).error();
  VariableMap variables;
  if (request.ans) variables.set("ans", *request.ans);
  if (request.pre_ans) {
    variables.set("preans", *request.pre_ans);
    variables.set("pre_ans", *request.pre_ans);
  }
  auto value = evaluate_expr(parsed->root, variables);
  if (!value) return std::move(value).error();

  const double v = snap(*value);
  EvaluateExpressionResponse response;
  response.result = v;
  response.formatted = formatted_text(v);
  response.fraction = format_fraction(v, kFractionDenominatorLimit);
  if (!std::isfinite(v)) {
    response.scientific = format_plain(v);
    response.engineering = response.scientific;
  } else if (v == 0.0) {
    response.scientific = "0 × 10⁰";
    response.engineering = response.scientific;
  } else {
    const int p = decimal_exponent(v);
    response.scientific = power_notation(v, p);
    response.engineering = power_notation(v, floor_to_multiple_of_three(p));
  }
  response.angle_mode = angle_mode;
  return response;
}

std::string calculator_history_summary(const EvaluateExpressionResponse& response) {
  return response.formatted + " (" + response.angle_mode + ")";
}

}  // namespace norva::core
