// An advisory lock shared by every process that uses the data folder: the running program
// and any number of command-line runs. The lock file also keeps one small number, read and
// written while the lock is held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace norva::app {

class FileLock {
 public:
  // Opens (creating when missing) and locks `path`, waiting for other holders. nullopt
  // when the file cannot be opened, e.g. in a read-only folder: the caller then goes on
  // unlocked, which is no worse than having no lock at all.
  static std::optional<FileLock> acquire(const std::filesystem::path& path);

  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;

  // The number stored in the file (0 when it holds none) and its replacement.
  std::uint64_t stored_number() const;
  void store_number(std::uint64_t number) const;

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace norva::app
