// The variable a request names, trimmed of white space, or a default when nothing is left.
#pragma once

#include <string>
#include <string_view>

#include "core/support/unicode.h"

namespace norva::core {

inline std::string variable_or_default(std::string_view name, std::string_view fallback) {
  const std::string_view trimmed = trim_white_space(name);
  return std::string(trimmed.empty() ? fallback : trimmed);
}

}  // namespace norva::core
