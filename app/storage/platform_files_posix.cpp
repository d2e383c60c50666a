/*
 * POSIX versions of the platform file operations: process checks through getpid and kill, file
 * access through fopen, fsync and std::filesystem::rename, with each failure turned into the
 * system's message text.
 */
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/storage/platform_files.h"

namespace norva::app::platform {

int current_process_id() {
  return static_cast<int>(getpid());
}

bool process_is_running(int pid) {
  // Signal 0 only probes for the process. Success, or any failure other than ESRCH (for example
  // EPERM for another user's process), counts as running.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::FILE* open_file(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

std::optional<std::string> flush_to_disk(std::FILE* file) {
  if (::fsync(fileno(file)) != 0) return std::generic_category().message(errno);
  return std::nullopt;
}

std::optional<std::string> replace_file(const std::filesystem::path& from,
                                        const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) return error.message();
  return std::nullopt;
}

}  // namespace norva::app::platform
