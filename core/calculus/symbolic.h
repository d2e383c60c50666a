// Symbolic differentiation for display: the derivative of a formula tree by fixed rules,
// one simplification pass with exact-value shortcuts, and a printer. None of these fail and
// none changes its input. The numbers the commands report never come from these trees.
//
// Structural equality of trees (used by simplify) is Expr's operator==: numbers compare as
// floats (NaN never equal, 0 equal to -0), names byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/parser/expr.h"

namespace norva::core {

// True when some Variable of expr equals `variable`, both lower-cased.
bool contains_variable(const Expr& expr, std::string_view variable);

// The derivative with respect to `variable` (matched ignoring case), unsimplified.
// Calls of one argument follow the chain rule, calls of two the rule of their function;
// a call without a rule that contains the variable stays an unevaluated derivative,
// printed d/dx[ncr(x, 2)].
Expr differentiate(const Expr& expr, std::string_view variable);

// The name of the call node standing for an unevaluated derivative ("d/dx"); formulas
// cannot contain it, as "/" is no name character.
inline std::string unevaluated_derivative_name(std::string_view lower_variable) {
  return "d/d" + std::string(lower_variable);
}
inline bool is_unevaluated_derivative(std::string_view call_name) {
  return call_name.starts_with("d/d");
}

// One bottom-up pass: folds numbers and drops 0 and 1 where they are neutral, looking no
// deeper than a node's two operands.
Expr simplify(const Expr& expr);
// The same pass over a tree the caller gives up, reusing its nodes.
Expr simplify(Expr&& expr);

// Display text: numbers near pi, e or an integer as such, others with four decimals;
// products with the middle dot; quotients fully parenthesised.
std::string expr_to_text(const Expr& expr);

// The simplified derivative of the given order as display text; order 0 prints the
// formula itself.
std::string derivative_text(const ParsedExpression& parsed, std::string_view variable,
                            unsigned order);

// derivative_text for every order from 0 to max_order, each derivative built on the
// previous one.
std::vector<std::string> derivative_texts(const ParsedExpression& parsed, std::string_view variable,
                                          unsigned max_order);

}  // namespace norva::core
