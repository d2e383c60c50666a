// Compact one-line JSON text for everything the shell writes (stdout lines, HTTP bodies).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace norva::shell {

// Compact text; invalid UTF-8 inside strings is replaced instead of throwing, so an odd
// byte in a user's input can never turn an answer into a crash.
std::string to_json_text(const nlohmann::ordered_json& value);

// A message as a JSON string literal, the form every rejection takes.
std::string json_string_text(std::string_view message);

}  // namespace norva::shell
