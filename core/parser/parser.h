// parse_expression: turns formula text into an Expr tree by recursive descent.
//
// Precedence from lowest: sums (+ -), products (* / % and implicit multiplication),
// a leading sign, powers (right-associative). A leading minus covers the whole power
// after it: -2^2 is -(2^2). Named constants are folded into numbers.
//
// Deep formulas are refused so that neither parsing nor any later walk over the tree can
// exhaust the stack: nesting in the text and the height of the resulting tree are both
// limited to kMaxNestingDepth levels.
#pragma once

#include <string_view>

#include "core/parser/expr.h"
#include "core/support/result.h"

namespace norva::core {

// Parentheses, call argument lists, minus signs and powers each nest one level; in the
// tree every operator node and every call with arguments adds one level above its
// deepest operand, so a chain like 1+1+...+1 may hold at most 256 operators.
inline constexpr int kMaxNestingDepth = 256;

Result<ParsedExpression> parse_expression(std::string_view text);

}  // namespace norva::core
