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
// Functions without a rule in the function table contribute the factor 1; only the first
// argument of a call is differentiated.
Expr differentiate(const Expr& expr, std::string_view variable);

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
