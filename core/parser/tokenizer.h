// Splits a (trimmed) formula into tokens. The first unreadable character or malformed
// number ends tokenizing with a Parse error; no tokens are returned with an error.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/parser/token.h"
#include "core/support/result.h"

namespace norva::core {

// When the text is refused and `stopped_at` is given, it receives the byte offset of the
// character at fault.
Result<std::vector<Token>> tokenize(std::string_view text, std::size_t* stopped_at = nullptr);

}  // namespace norva::core
