// An advisory lock shared by every process that uses the data folder: the running program
// and any number of command-line runs. flock on POSIX systems, LockFileEx on Windows (one
// implementation file each).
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

 private:
  // The open file: a descriptor on POSIX systems, a HANDLE on Windows; -1 when moved from.
  explicit FileLock(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_ = -1;
};

}  // namespace norva::app
