// The operating system's cryptographic random source (getrandom or /dev/urandom on Linux,
// BCryptGenRandom on Windows), one implementation file per platform.
#pragma once

#include <span>

namespace norva::shell::platform {

// Fills all of `bytes`; false when no secure source answered.
bool fill_secure_random(std::span<unsigned char> bytes);

}  // namespace norva::shell::platform
