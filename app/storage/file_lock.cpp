/*
 * Holds an exclusive flock on an opened or created file for the object's lifetime, retrying the
 * wait when a signal interrupts it. It also keeps a decimal number at the start of that file.
 */
#include "app/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace norva::app {

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::nullopt;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return std::nullopt;
    }
  }
  return FileLock(fd);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

std::uint64_t FileLock::stored_number() const {
  char buffer[32];
  const ssize_t got = ::pread(fd_, buffer, sizeof buffer, 0);
  // An empty or unreadable file gives 0.
  if (got <= 0) return 0;
  std::uint64_t number = 0;
  std::from_chars(buffer, buffer + got, number);
  return number;
}

// Truncating after a full write drops old trailing digits: writing 99 over 100 would otherwise
// read back as 990.
void FileLock::store_number(std::uint64_t number) const {
  const std::string text = std::to_string(number);
  if (::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
    (void)::ftruncate(fd_, static_cast<off_t>(text.size()));
  }
}

}  // namespace norva::app
