// The one JSON reader for everything that arrives from outside (command-line arguments,
// batch lines, HTTP bodies) and for the data folder's own files. Unlike a plain parse it
// refuses deep nesting while reading, so a hostile text can neither exhaust the stack nor
// make the reader build a huge half-finished value, and it reports numbers beyond the
// double range as a fault instead of throwing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace norva::app::json {

inline constexpr std::size_t kMaxJsonDepth = 512;

// The value of a complete JSON text (nothing but white space may follow it), or nullopt
// with `error` describing the first fault. Never throws a library exception.
std::optional<nlohmann::json> parse_bounded_json(std::string_view text, std::string& error);

}  // namespace norva::app::json
