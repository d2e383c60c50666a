// parse_expression: turns formula text into an Expr tree by recursive descent.
//
// Precedence from lowest: sums (+ -), products (* / % and implicit multiplication),
// a leading sign, powers (right-associative). A leading minus covers the whole power
// after it: -2^2 is -(2^2). Named constants are folded into numbers.
//
// Deep or huge formulas are refused so that neither parsing nor any later walk over the tree
// can exhaust the stack or the time of a request: nesting in the text, the height of the
// resulting tree and its node count are bounded (core/support/work_limits.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "core/parser/expr.h"
#include "core/support/result.h"
#include "core/support/work_limits.h"

namespace norva::core {

// Parentheses, call argument lists, minus signs and powers each nest one level. A chain like
// 1+1+...+1 nests nothing; it is bounded by the tree height and node count instead.
using limits::kMaxNestingDepth;

// When the text is refused and `stopped_at` is given, it receives the byte offset in `text`
// where parsing stopped: the character or token at fault, or text.size() when the formula
// ended too early.
Result<ParsedExpression> parse_expression(std::string_view text, std::size_t* stopped_at = nullptr);

}  // namespace norva::core
