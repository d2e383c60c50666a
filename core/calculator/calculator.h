// The scientific calculator: calculator conveniences (typographic signs, the word mod,
// postfix factorial, degree and gradian units) over the expression engine, and the
// four display forms of the answer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/support/result.h"

namespace norva::core {

struct EvaluateExpressionRequest {
  std::string expression;
  std::string angle_mode = "radian";
  std::optional<double> ans;
  std::optional<double> pre_ans;
};

struct EvaluateExpressionResponse {
  double result = 0.0;
  std::string formatted;
  std::optional<std::string> fraction;
  std::string scientific;
  std::string engineering;
  std::string angle_mode;
};

// The text the parser sees: " mod " turned into %, n! into fact(n) and,
// in degree or gradian mode, the trigonometric calls rescaled. angle_mode is lower-cased.
std::string prepare_calculator_text(std::string_view trimmed_text, std::string_view angle_mode);

// The same text, with the byte offset in the trimmed text that each of its bytes came from:
// a text inserted by a rewrite belongs to the call or operand it was inserted for.
struct PreparedCalculatorText {
  std::string text;
  std::vector<std::size_t> origin;  // one per byte of `text`
};
PreparedCalculatorText prepare_calculator_text_traced(std::string_view trimmed_text,
                                                      std::string_view angle_mode);

// A result that overflows or is undefined is refused, never answered as ±∞ or NaN.
Result<EvaluateExpressionResponse> evaluate_expression(const EvaluateExpressionRequest& request);

// Many short expressions (the number fields of a form) evaluated at once, each on its own:
// one failing item does not fail the others. Nothing is recorded in the history.
struct EvaluateValuesRequest {
  std::vector<std::string> expressions;
  std::string angle_mode = "radian";
};

struct EvaluatedValue {
  std::optional<double> value;  // absent when the expression failed
  std::string error;            // the engine's text when it failed, else empty
  // Where parsing stopped, when the text could not be read: a column in UTF-16 code units
  // (as the interface's text fields count) of the expression as given.
  std::optional<std::size_t> error_column;
};

struct EvaluateValuesResponse {
  std::vector<EvaluatedValue> values;  // one per expression, in order
};

inline constexpr std::size_t kMaxEvaluatedValues = 256;

Result<EvaluateValuesResponse> evaluate_values(const EvaluateValuesRequest& request);

}  // namespace norva::core
