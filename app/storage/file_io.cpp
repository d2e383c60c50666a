#include "app/storage/file_io.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#ifdef _WIN32
#include <process.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace norva::app {
namespace {

int current_process_id() {
#ifdef _WIN32
  return _getpid();
#else
  return static_cast<int>(getpid());
#endif
}

std::string os_error_text(int error_number) {
  return std::generic_category().message(error_number);
}

// Two processes sharing the folder, or two threads of one, never pick the same name.
std::filesystem::path temporary_sibling(const std::filesystem::path& target) {
  static std::atomic<std::uint64_t> counter{0};
  std::filesystem::path temp = target;
  temp += fmt::format(".{}.{}.tmp", current_process_id(), counter.fetch_add(1));
  return temp;
}

// The writer's process id in a name made by temporary_sibling: "{target}.{pid}.{n}.tmp".
std::optional<int> temporary_file_writer(std::string_view name) {
  constexpr std::string_view kSuffix = ".tmp";
  if (!name.ends_with(kSuffix)) return std::nullopt;
  name.remove_suffix(kSuffix.size());
  const std::size_t counter_dot = name.rfind('.');
  if (counter_dot == std::string_view::npos) return std::nullopt;
  const std::size_t pid_dot = name.rfind('.', counter_dot - 1);
  if (pid_dot == std::string_view::npos || counter_dot == 0) return std::nullopt;
  int pid = 0;
  const char* first = name.data() + pid_dot + 1;
  const char* last = name.data() + counter_dot;
  const auto [end, ec] = std::from_chars(first, last, pid);
  if (ec != std::errc{} || end != last || pid <= 0) return std::nullopt;
  return pid;
}

bool process_is_running(int pid) {
#ifdef _WIN32
  (void)pid;
  return true;  // without a cheap check, never remove another writer's file
#else
  return ::kill(pid, 0) == 0 || errno != ESRCH;
#endif
}

}  // namespace

void remove_stale_temporary_files(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::optional<int> writer = temporary_file_writer(it->path().filename().string());
    if (!writer || *writer == current_process_id() || process_is_running(*writer)) continue;
    std::error_code ignored;
    std::filesystem::remove(it->path(), ignored);
  }
}

std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& target,
                                                  std::string_view content) {
  const std::filesystem::path temp = temporary_sibling(target);
  std::FILE* file = std::fopen(temp.string().c_str(), "wb");
  if (file == nullptr) {
    return WriteFailure{WriteFailure::Stage::Create, os_error_text(errno)};
  }
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                 std::fflush(file) == 0;
  int write_error = written ? 0 : errno;
#ifndef _WIN32
  if (written && ::fsync(fileno(file)) != 0) {
    written = false;
    write_error = errno;
  }
#endif
  if (std::fclose(file) != 0 && written) {
    written = false;
    write_error = errno;
  }
  std::error_code ignored;
  if (!written) {
    std::filesystem::remove(temp, ignored);
    return WriteFailure{WriteFailure::Stage::Write,
                        os_error_text(write_error != 0 ? write_error : EIO)};
  }
  std::error_code rename_error;
  std::filesystem::rename(temp, target, rename_error);
  if (rename_error) {
    std::filesystem::remove(temp, ignored);
    return WriteFailure{WriteFailure::Stage::Replace, rename_error.message()};
  }
  return std::nullopt;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string content;
  char buffer[64 * 1024];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

std::uint64_t unix_time_ms() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

std::uint64_t unix_time_secs() {
  return unix_time_ms() / 1000;
}

}  // namespace norva::app
