// The scientific calculator: calculator conveniences (typographic signs, the word mod,
// postfix factorial, degree and gradian units) over the expression engine, and the
// four display forms of the answer.
#pragma once

#include <optional>
#include <string>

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

// The text the parser sees: signs replaced, " mod " turned into %, n! into fact(n) and,
// in degree or gradian mode, the trigonometric calls rescaled. angle_mode is lower-cased.
std::string prepare_calculator_text(std::string_view trimmed_text, std::string_view angle_mode);

Result<EvaluateExpressionResponse> evaluate_expression(const EvaluateExpressionRequest& request);

}  // namespace norva::core
