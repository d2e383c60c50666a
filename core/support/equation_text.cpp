/*
 * Turns a typed equation into one expression whose root solves it, and supplies the default
 * variable name.
 */
#include "core/support/equation_text.h"

#include <fmt/format.h>

#include "core/support/unicode.h"

namespace norva::core {

std::string equation_as_expression(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::string(text);
  // For "x^2 = 4" this gives "(x^2) - (4)"; only the first '=' splits the text.
  return fmt::format("({}) - ({})", trim_white_space(text.substr(0, equals)),
                     trim_white_space(text.substr(equals + 1)));
}

std::string variable_or_x(std::string_view name) {
  const std::string_view trimmed = trim_white_space(name);
  return trimmed.empty() ? std::string("x") : std::string(trimmed);
}

}  // namespace norva::core
