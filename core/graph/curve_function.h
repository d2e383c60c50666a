// CurveFunction: a formula of one free variable, compiled once over fixed extra bindings,
// for the services that sample a curve at many points. Results are those of evaluate_expr
// with the extra bindings followed by the free names, all bound to the point.
//
// Holds a scratch slot buffer: one instance must not be evaluated from two threads at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/parser/compiled_expression.h"
#include "core/parser/expr.h"
#include "core/parser/variable_map.h"
#include "core/support/result.h"

namespace norva::core {

class CurveFunction {
 public:
  // `free_names` are bound after `fixed`, so they replace a fixed binding of the same name.
  CurveFunction(const Expr& expr, const VariableMap& fixed,
                std::span<const std::string> free_names);
  CurveFunction(const Expr& expr, std::string_view free_name);

  Result<double> evaluate(double t) const;

  // The value when the evaluation succeeds, else nothing.
  std::optional<double> available(double t) const;

  // The value when the evaluation succeeds and the result is finite, else nothing.
  std::optional<double> finite(double t) const;

 private:
  CompiledExpression program_;
  std::size_t first_free_ = 0;
  mutable std::vector<double> slots_;
};

}  // namespace norva::core
