// The per-run secret that every API call must present, and its constant-time comparison.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norva::shell {

inline constexpr std::size_t kAccessTokenBytes = 32;

// kAccessTokenBytes bytes from the kernel's CSPRNG as lower-case hex; nullopt when no
// secure randomness is available (the server must not start with a guessable token).
std::optional<std::string> generate_access_token();

// Compares without an early exit, so the time taken says nothing about where a guess
// first differs. Different lengths compare unequal.
bool tokens_equal(std::string_view presented, std::string_view expected);

}  // namespace norva::shell
