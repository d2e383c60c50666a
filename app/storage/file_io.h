// Whole-file reading and crash-safe whole-file writing for the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace norva::app {

// Why a whole-file write failed: at creating the temporary file, while writing it, or when
// moving it over the target. `message` is the operating system's description.
struct WriteFailure {
  enum class Stage { Create, Write, Replace };
  Stage stage = Stage::Create;
  std::string message;
};

// Writes `content` to a temporary file beside `target` (unique per process and call) and
// renames it over `target`, so a crash or a full disk never leaves a half-written file.
std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& target,
                                                  std::string_view content);

// Removes the temporary files that writers in `folder` left behind when they were killed
// mid-write: only those whose writing process no longer runs, never one still being written.
void remove_stale_temporary_files(const std::filesystem::path& folder);

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Milliseconds and whole seconds since 1970-01-01 UTC (0 before that date).
std::uint64_t unix_time_ms();
std::uint64_t unix_time_secs();

}  // namespace norva::app
