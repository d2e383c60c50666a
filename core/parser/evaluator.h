// Evaluation of expression trees: depth first, left operand before right, arguments before
// the function name is examined; the first error ends the evaluation.
//
// These walk the tree and suit one-off evaluations. To evaluate one formula at many points,
// compile it once (core/parser/compiled_expression.h): same results, no per-point lookups.
#pragma once

#include <string_view>

#include "core/parser/expr.h"
#include "core/parser/variable_map.h"
#include "core/support/result.h"

namespace norva::core {

// Unbound variables fall back to the named constants; a binding wins over a constant.
Result<double> evaluate_expr(const Expr& expr, const VariableMap& variables);

// Evaluates the root with the single binding name = value.
Result<double> evaluate_at(const ParsedExpression& parsed, std::string_view name, double value);

}  // namespace norva::core
