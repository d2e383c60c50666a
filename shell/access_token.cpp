/*
 * Makes the hex access token from secure random bytes and compares a presented token with it
 * without stopping at the first differing byte.
 */
#include "shell/access_token.h"

#include <array>
#include <cstdint>

#include "shell/platform/secure_random.h"

namespace norva::shell {

std::optional<std::string> generate_access_token() {
  std::array<unsigned char, kAccessTokenBytes> bytes{};
  if (!platform::fill_secure_random(bytes)) return std::nullopt;

  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  token.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    // The high nibble comes first, so each byte becomes two characters and 32 bytes give a
    // 64-character token.
    token.push_back(kHex[byte >> 4]);
    token.push_back(kHex[byte & 0x0f]);
  }
  return token;
}

bool tokens_equal(std::string_view presented, std::string_view expected) {
  if (presented.size() != expected.size()) return false;
  // volatile keeps the compiler from turning the loop into an early-exit comparison.
  volatile std::uint8_t difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Differences are OR-ed in, so the result is zero only when every byte matched.
    difference = static_cast<std::uint8_t>(difference | (presented[i] ^ expected[i]));
  }
  return difference == 0;
}

}  // namespace norva::shell
