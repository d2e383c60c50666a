#include "app/storage/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#ifdef _WIN32
#include <process.h>
#else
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

}  // namespace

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
