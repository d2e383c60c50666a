/*
 * Fills the buffer from getrandom, advancing past short reads and retrying interrupted calls. When
 * getrandom fails with any other error, it falls back to reading /dev/urandom.
 */
#include <sys/random.h>

#include <cerrno>
#include <fstream>

#include "shell/platform/secure_random.h"

namespace norva::shell::platform {
namespace {

bool fill_from_getrandom(std::span<unsigned char> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // getrandom may return fewer bytes than asked for, so the offset moves on and the next call
    // asks only for the rest.
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

bool fill_from_urandom(std::span<unsigned char> bytes) {
  std::ifstream urandom("/dev/urandom", std::ios::binary);
  return static_cast<bool>(urandom.read(reinterpret_cast<char*>(bytes.data()),
                                        static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

bool fill_secure_random(std::span<unsigned char> bytes) {
  // If getrandom fails partway, the fallback refills the whole span from the start, overwriting
  // any bytes already written.
  return fill_from_getrandom(bytes) || fill_from_urandom(bytes);
}

}  // namespace norva::shell::platform
