// The few file operations that differ between operating systems, one implementation file per
// platform (platform_files_posix.cpp, platform_files_win.cpp). Paths are std::filesystem
// paths, so names outside ASCII reach the system intact (wide calls on Windows).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace norva::app::platform {

int current_process_id();
// False only when the system says no process `pid` exists.
bool process_is_running(int pid);

// fopen with a C mode ("rb", "wb"); nullptr with errno set on failure.
std::FILE* open_file(const std::filesystem::path& path, const char* mode);

// Pushes a written file's data to the disk; the error text on failure.
std::optional<std::string> flush_to_disk(std::FILE* file);

// Moves `from` over `to` in one step, replacing `to` and writing the change through to the
// disk before returning; the error text on failure.
std::optional<std::string> replace_file(const std::filesystem::path& from,
                                        const std::filesystem::path& to);

}  // namespace norva::app::platform
