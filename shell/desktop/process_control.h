// Restarting the program: the same executable and command line, started in place of this
// process once the window and its services have shut down.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace norva::desktop {

// The running program's file, read at start (an update may replace it later).
std::filesystem::path current_executable();

// Replaces this process with `executable` run with `argv` (argv[0] included). Returns only
// on failure, with the operating system's description.
std::string restart_process(const std::filesystem::path& executable,
                            const std::vector<std::string>& argv);

}  // namespace norva::desktop
