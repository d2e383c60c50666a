// AppLogger: the application's single log file, with one size-based rotation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"

namespace norva::app {

// A log file larger than this is renamed to the old-log name before the next line.
inline constexpr std::uintmax_t kLogRotationBytes = 5242880;

// "[D+{days} {hh}:{mm}:{ss} UTC] [{level}] [{target}] {message}\n". Line breaks inside
// target and message are written as \r and \n so one call stays one line.
std::string format_log_line(std::uint64_t unix_secs, LogLevel level, std::string_view target,
                            std::string_view message);

class AppLogger {
 public:
  AppLogger(std::filesystem::path log_file, std::filesystem::path old_log_file);

  // Never fails towards the caller: rotation and write failures are ignored.
  void log(LogLevel level, std::string_view target, std::string_view message);

  // The last `count` lines, oldest first, without line ends; empty when unreadable.
  std::vector<std::string> recent_lines(std::size_t count) const;

 private:
  mutable std::mutex mutex_;
  std::filesystem::path log_file_;
  std::filesystem::path old_log_file_;
};

}  // namespace norva::app
