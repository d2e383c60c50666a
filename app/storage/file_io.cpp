/*
 * Writes a whole file by filling a uniquely named temporary file beside the target, flushing it to
 * disk and replacing the target, and reports which stage failed with the operating system's text.
 * The temporary names carry the writer's process id, which remove_stale_temporary_files parses
 * back so that it deletes only the leftovers of writers no longer running.
 */
#include "app/storage/file_io.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "app/storage/platform_files.h"

namespace norva::app {
namespace {

using platform::current_process_id;

std::string os_error_text(int error_number) {
  return std::generic_category().message(error_number);
}

// Two processes sharing the folder, or two threads of one, never pick the same name.
std::filesystem::path temporary_sibling(const std::filesystem::path& target) {
  // The counter is shared by every call in the process, so with target "history.json", pid 4242
  // and the third call, the name is "history.json.4242.2.tmp".
  static std::atomic<std::uint64_t> counter{0};
  std::filesystem::path temp = target;
  temp += fmt::format(".{}.{}.tmp", current_process_id(), counter.fetch_add(1));
  return temp;
}

// The writer's process id in a name made by temporary_sibling: "{target}.{pid}.{n}.tmp".
std::optional<int> temporary_file_writer(std::string_view name) {
  // Trace "history.json.4242.2.tmp": the suffix goes, counter_dot finds the dot before "2",
  // pid_dot the one before "4242", and 4242 is returned. "history.json.tmp" yields nothing, and so
  // does text between the dots that is not wholly a positive number.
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

}  // namespace

void remove_stale_temporary_files(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::optional<int> writer = temporary_file_writer(it->path().filename().string());
    // This process's own files are kept because one may be mid-write, as is any file whose pid
    // belongs to a running process; a listing error quietly ends the loop, and removal errors are
    // ignored.
    if (!writer || *writer == current_process_id() || platform::process_is_running(*writer))
      continue;
    std::error_code ignored;
    std::filesystem::remove(it->path(), ignored);
  }
}

std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& target,
                                                  std::string_view content) {
  const std::filesystem::path temp = temporary_sibling(target);
  std::FILE* file = platform::open_file(temp, "wb");
  if (file == nullptr) {
    return WriteFailure{WriteFailure::Stage::Create, os_error_text(errno)};
  }
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                 std::fflush(file) == 0;
  std::optional<std::string> write_error;
  // A short write may leave errno at 0, in which case EIO is reported instead.
  if (!written) write_error = os_error_text(errno != 0 ? errno : EIO);
  if (!write_error) write_error = platform::flush_to_disk(file);
  // fclose runs on every path, but its error is kept only when nothing failed before it.
  if (std::fclose(file) != 0 && !write_error) write_error = os_error_text(errno);
  std::error_code ignored;
  if (write_error) {
    // Each failure after creation removes the temporary file, so no partial file is left beside
    // the target.
    std::filesystem::remove(temp, ignored);
    return WriteFailure{WriteFailure::Stage::Write, *write_error};
  }
  if (std::optional<std::string> replace_error = platform::replace_file(temp, target)) {
    std::filesystem::remove(temp, ignored);
    return WriteFailure{WriteFailure::Stage::Replace, *replace_error};
  }
  return std::nullopt;
}

// An empty file gives an empty string; only an open or read error gives nullopt.
std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::FILE* file = platform::open_file(path, "rb");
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
  // A clock set before 1970 reads 0 rather than wrapping around.
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

std::uint64_t unix_time_secs() {
  return unix_time_ms() / 1000;
}

}  // namespace norva::app
