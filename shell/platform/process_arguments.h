// The program's command line and environment as UTF-8, whatever the system's own encoding
// (Windows hands them out as UTF-16 through its wide calls). One file per platform.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norva::shell::platform {

// argv[0] included.
std::vector<std::string> utf8_arguments(int argc, char** argv);

std::optional<std::string> read_environment(const char* name);

}  // namespace norva::shell::platform
