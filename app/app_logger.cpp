/*
 * Writes the application's single log file and reads its tail back. Each line is formatted outside
 * the lock, and a file grown past kLogRotationBytes is renamed to the old-log path before the next
 * line is appended. The instance mutex serialises that rotate-and-append step with recent_lines'
 * whole-file read.
 */
#include "app/app_logger.h"

#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "app/storage/file_io.h"

namespace norva::app {
namespace {

// Any level other than Warn is written as INFO.
std::string_view level_text(LogLevel level) {
  return level == LogLevel::Warn ? "WARN" : "INFO";
}

// Escapes only CR and LF, so the characters a reader splits lines on never appear inside one
// entry.
void append_single_line(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
}

}  // namespace

// Time is days since the Unix epoch plus the time of day, not a calendar date: unix_secs 90061
// gives days 1 and of_day 3661, written "[D+1 01:01:01 UTC]".
std::string format_log_line(std::uint64_t unix_secs, LogLevel level, std::string_view target,
                            std::string_view message) {
  const std::uint64_t days = unix_secs / 86400;
  const std::uint64_t of_day = unix_secs % 86400;
  std::string line = fmt::format("[D+{} {:02}:{:02}:{:02} UTC] [{}] [", days, of_day / 3600,
                                 of_day / 60 % 60, of_day % 60, level_text(level));
  append_single_line(line, target);
  line += "] ";
  append_single_line(line, message);
  line += '\n';
  return line;
}

AppLogger::AppLogger(std::filesystem::path log_file, std::filesystem::path old_log_file)
    : log_file_(std::move(log_file)), old_log_file_(std::move(old_log_file)) {}

void AppLogger::log(LogLevel level, std::string_view target, std::string_view message) {
  // Formatting happens before taking the lock so other writers wait only for the file work.
  const std::string line = format_log_line(unix_time_secs(), level, target, message);
  std::lock_guard lock(mutex_);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(log_file_, error);
  // A missing file sets `error` and skips rotation; the rename replaces any earlier old log, and a
  // failed rename leaves the current file growing.
  if (!error && size > kLogRotationBytes) {
    std::filesystem::rename(log_file_, old_log_file_, error);
  }
  // Reopening in append mode for every line creates the file when it is missing and lets a rotated
  // file be replaced between calls.
  std::FILE* file = std::fopen(log_file_.string().c_str(), "ab");
  if (file == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fclose(file);
}

std::vector<std::string> AppLogger::recent_lines(std::size_t count) const {
  std::optional<std::string> content;
  {
    std::lock_guard lock(mutex_);
    // Only the read holds the lock; splitting works on the private copy.
    content = read_whole_file(log_file_);
  }
  std::vector<std::string> lines;
  if (!content) return lines;
  std::string_view rest = *content;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A CR is dropped only before a LF, so "a\r\nb\n" gives ["a", "b"]; content ending in LF
    // yields no empty last line, while a final line without LF is still kept.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  // Keeps the newest `count` lines; count 0 empties the result.
  if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<long>(count));
  return lines;
}

}  // namespace norva::app
