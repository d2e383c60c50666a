// Splits a (trimmed) formula into tokens. The first unreadable character or malformed
// number ends tokenizing with a Parse error; no tokens are returned with an error.
#pragma once

#include <string_view>
#include <vector>

#include "core/parser/token.h"
#include "core/support/result.h"

namespace norva::core {

Result<std::vector<Token>> tokenize(std::string_view text);

}  // namespace norva::core
