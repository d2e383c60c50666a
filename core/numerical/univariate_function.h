// A user formula of one variable, parsed once and compiled for the many evaluations of the
// numerical methods (same results as evaluate_at, without per-point lookups).
#pragma once

#include <string>
#include <string_view>

#include "core/parser/compiled_expression.h"
#include "core/parser/expr.h"
#include "core/support/result.h"

namespace norva::core {

class UnivariateFunction {
 public:
  // Parses `text` (errors unchanged); a blank variable name means x.
  static Result<UnivariateFunction> parse(std::string_view text, std::string_view variable);

  Result<double> operator()(double x) const { return compiled_.evaluate(x); }

  const ParsedExpression& parsed() const { return parsed_; }
  const std::string& variable() const { return variable_; }

 private:
  UnivariateFunction(ParsedExpression parsed, std::string variable);

  ParsedExpression parsed_;
  std::string variable_;
  CompiledExpression compiled_;
};

}  // namespace norva::core
