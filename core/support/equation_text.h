// Equations typed as "lhs = rhs" are solved as the root of one expression.
#pragma once

#include <string>
#include <string_view>

namespace norva::core {

// Splits at the first "=" into "({lhs}) - ({rhs})" with both sides trimmed; a text without
// "=" is returned unchanged.
std::string equation_as_expression(std::string_view text);

// The trimmed variable name, or "x" when nothing is left.
std::string variable_or_x(std::string_view name);

}  // namespace norva::core
