/*
 * Answers one calculator input. The input is trimmed and its size checked. It is then rewritten
 * for the parser, keeping the byte each character came from. Next it is parsed and evaluated, with
 * ans and preans available as variables. Rounding noise is snapped away unless an input is tiny.
 * NaN and overflow are refused. The answer is then given in fixed, fraction, scientific and
 * engineering form. evaluate_values runs each expression through the same path on its own, turning
 * a failure into an error text and, for a parse failure, a UTF-16 column.
 */
#include "core/calculator/calculator.h"

#include <array>
#include <climits>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/parser/evaluator.h"
#include "core/parser/parser.h"
#include "core/support/fraction.h"
#include "core/support/number_format.h"
#include "core/support/unicode.h"
#include "core/support/work_limits.h"

namespace norva::core {
namespace {

constexpr std::int64_t kFractionDenominatorLimit = 10000;

// Inputs this small (Planck's constant, 1e-15, ...) make a tiny answer the true one, not
// rounding noise, so it must not be snapped to zero.
constexpr double kTinyInputMagnitude = 1e-10;

// Zero is excluded, so a literal 0 never counts as a tiny input.
bool is_tiny(double v) {
  return v != 0.0 && std::fabs(v) < kTinyInputMagnitude;
}

// Walks the whole tree recursively. Node kinds other than number, unary, binary and call, such as
// variables, never count as tiny.
bool contains_tiny_number(const Expr& expr) {
  return std::visit(
      [](const auto& node) {
        using Node = std::decay_t<decltype(node)>;
        if constexpr (std::is_same_v<Node, Expr::Number>) {
          return is_tiny(node.value);
        } else if constexpr (std::is_same_v<Node, Expr::Unary>) {
          return contains_tiny_number(*node.operand);
        } else if constexpr (std::is_same_v<Node, Expr::Binary>) {
          return contains_tiny_number(*node.left) || contains_tiny_number(*node.right);
        } else if constexpr (std::is_same_v<Node, Expr::Call>) {
          for (const Expr& arg : node.args) {
            if (contains_tiny_number(arg)) return true;
          }
          return false;
        } else {
          return false;
        }
      },
      expr.node);
}

bool has_tiny_input(const Expr& root, const EvaluateExpressionRequest& request) {
  return (request.ans && is_tiny(*request.ans)) || (request.pre_ans && is_tiny(*request.pre_ans)) ||
         contains_tiny_number(root);
}

// Noise around zero and around whole numbers is removed; with `keep_tiny` nothing is
// snapped to zero, by either rule.
double snap(double v, bool keep_tiny) {
  // For example, 0.1+0.2-0.3 ≈ 5.55e-17 becomes 0, and 2.9999999999999996 becomes 3. Above 1e14 a
  // non-whole double lies at least 1/64 from any whole number, so the rounding test is skipped
  // there. NaN fails both comparisons and infinity fails the second, so both pass through
  // unchanged.
  if (std::fabs(v) < 1e-14 && !keep_tiny) return 0.0;
  if (std::fabs(v) < 1e14) {
    const double rounded = round_half_away(v);
    if (std::fabs(v - rounded) < 1e-12 && !(keep_tiny && rounded == 0.0)) return rounded;
  }
  return v;
}

// Only finite results reach the display texts: NaN and overflow are refused before.
std::string formatted_text(double v) {
  const double magnitude = std::fabs(v);
  // At 1e12 and above, or below 1e-6 but not zero, the exponent form with 8 digits is used.
  // Otherwise 10 decimals are printed and their trailing zeros trimmed, so 2.5000000000 becomes
  // "2.5" and 3.0000000000 becomes "3". The check for '.' keeps the zeros of a whole number such
  // as "100".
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
  // Negating in unsigned arithmetic gives the magnitude of INT_MIN without signed overflow. For
  // example, 10^5 has exponent bits 101: result = 10, base becomes 100 and then 10^4, and result =
  // 10^5. 10^-3 is computed as 1/1000.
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
  // Rounds toward minus infinity even for negative p: p = -4 gives remainder ((-1)+3)%3 = 2 and so
  // -6, while p = 4 gives 3.
  const int remainder = ((p % 3) + 3) % 3;
  return p - remainder;
}

int decimal_exponent(double v) {
  // v is never zero here, because evaluate handles 0 separately. For example, 0.00042 gives log10
  // ≈ -3.38 and an exponent of -4. The clamps keep the cast to int defined.
  const double p = std::floor(std::log10(std::fabs(v)));
  if (p >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (p <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(p);
}

// The UTF-16 column in the user's text where parsing of the prepared text stopped.
std::size_t column_in_user_text(std::string_view expression, std::string_view trimmed,
                                const PreparedCalculatorText& prepared, std::size_t stopped_at) {
  // A stop at or past the end of the prepared text maps to the end of the trimmed text. The
  // pointer difference works because `trimmed` is a view into `expression`, and it adds back the
  // blanks trimmed from the front.
  const std::size_t in_trimmed =
      stopped_at < prepared.origin.size() ? prepared.origin[stopped_at] : trimmed.size();
  const auto leading_blanks = static_cast<std::size_t>(trimmed.data() - expression.data());
  return utf16_length(expression.substr(0, leading_blanks + in_trimmed));
}

// The calculator; a failure to parse also gives the column where parsing stopped, when the
// caller asks for it.
Result<EvaluateExpressionResponse> evaluate(const EvaluateExpressionRequest& request,
                                            std::optional<std::size_t>* error_column) {
  const std::string_view trimmed = trim_white_space(request.expression);
  if (trimmed.empty()) return EngineError{ErrorKind::InvalidParameter, "İfade boş olamaz"};
  if (Status s =
          limits::check_limit("İfade metni", trimmed.size(), limits::kMaxCalculatorText, "bayt");
      !s) {
    return std::move(s).error();
  }
  // The lower-cased mode drives the text rewrites and is also returned in the response.
  const std::string angle_mode = to_lower_full(request.angle_mode);
  const PreparedCalculatorText prepared = prepare_calculator_text_traced(trimmed, angle_mode);

  std::size_t stopped_at = 0;
  auto parsed = parse_expression(prepared.text, &stopped_at);
  if (!parsed) {
    if (error_column != nullptr) {
      *error_column = column_in_user_text(request.expression, trimmed, prepared, stopped_at);
    }
    return std::move(parsed).error();
  }
  VariableMap variables;
  if (request.ans) variables.set("ans", *request.ans);
  if (request.pre_ans) {
    // The previous answer is available under both spellings, preans and pre_ans.
    variables.set("preans", *request.pre_ans);
    variables.set("pre_ans", *request.pre_ans);
  }
  auto value = evaluate_expr(parsed->root, variables);
  if (!value) return std::move(value).error();

  // Snapping comes first: it leaves NaN and ±∞ unchanged, so the refusals that follow still catch
  // them.
  const double v = snap(*value, has_tiny_input(parsed->root, request));
  if (std::isnan(v)) return EngineError{ErrorKind::Domain, "Sonuç tanımsız (NaN)"};
  if (std::isinf(v)) {
    return EngineError{ErrorKind::Domain, std::string("Sonuç sayı aralığını aşıyor (taşma): ") +
                                              (v > 0 ? "+∞" : "-∞")};
  }
  EvaluateExpressionResponse response;
  response.result = v;
  response.formatted = formatted_text(v);
  response.fraction = format_fraction(v, kFractionDenominatorLimit);
  // Zero has its own text, because log10(0) would give no usable exponent.
  if (v == 0.0) {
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

}  // namespace

Result<EvaluateExpressionResponse> evaluate_expression(const EvaluateExpressionRequest& request) {
  return evaluate(request, nullptr);
}

Result<EvaluateValuesResponse> evaluate_values(const EvaluateValuesRequest& request) {
  // The count is checked before any evaluation, so an oversized request fails as a whole.
  if (request.expressions.size() > kMaxEvaluatedValues) {
    return EngineError{
        ErrorKind::InvalidParameter,
        "En fazla " + std::to_string(kMaxEvaluatedValues) + " ifade birlikte hesaplanabilir"};
  }
  EvaluateValuesResponse response;
  response.values.reserve(request.expressions.size());
  for (const std::string& expression : request.expressions) {
    std::optional<std::size_t> error_column;
    // Each item runs without ans or pre_ans. error_column is set only when parsing fails and
    // otherwise stays empty.
    auto one =
        evaluate({expression, request.angle_mode, std::nullopt, std::nullopt}, &error_column);
    if (one) {
      // A success carries an empty error text and no column.
      response.values.push_back({one->result, "", std::nullopt});
    } else {
      response.values.push_back({std::nullopt, one.error().display(), error_column});
    }
  }
  return response;
}

}  // namespace norva::core
