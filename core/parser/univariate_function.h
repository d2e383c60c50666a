// A user formula of one variable, parsed once and compiled for the many evaluations of the
// numerical methods and the graphs. Results are those of evaluate_expr with the fixed
// bindings followed by the point's names, all bound to the point, without per-point lookups.
//
// With fixed bindings or several point names it fills a scratch slot buffer: such an
// instance must not be evaluated from two threads at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parser/compiled_expression.h"
#include "core/parser/expr.h"
#include "core/parser/variable_map.h"
#include "core/support/result.h"

namespace norva::core {

class UnivariateFunction {
 public:
  // Parses `text` (errors unchanged); a blank variable name means x.
  static Result<UnivariateFunction> parse(std::string_view text, std::string_view variable);

  UnivariateFunction(ParsedExpression parsed, std::string_view variable);
  // `point_names` (at least one) are bound after `fixed`, so they replace a fixed binding of
  // the same name; variable() is the last of them.
  UnivariateFunction(ParsedExpression parsed, const VariableMap& fixed,
                     std::span<const std::string> point_names);

  Result<double> operator()(double x) const;

  // The value when the evaluation succeeds, else nothing.
  std::optional<double> available(double x) const;
  // The value when the evaluation succeeds and is finite, else nothing.
  std::optional<double> finite(double x) const;

  const ParsedExpression& parsed() const { return parsed_; }
  const std::string& variable() const { return variable_; }

 private:
  ParsedExpression parsed_;
  std::string variable_;
  CompiledExpression compiled_;
  // Empty when the point is the only slot; else the fixed values, then the point's slots.
  mutable std::vector<double> slots_;
  std::size_t first_point_slot_ = 0;
};

}  // namespace norva::core
