// Starting an outside program (the file manager) and letting it run on by itself.
#pragma once

#include <optional>
#include <string>

namespace norva::app {

// The platform's file manager: "explorer" on Windows, "xdg-open" elsewhere.
const char* default_file_manager_program();

// Starts `program` (looked up on the PATH) with `argument` as its single argument, without
// a shell and without waiting. The child is reaped in the background, so it never lingers
// as a zombie. Returns the operating system's description when it cannot be started.
std::optional<std::string> start_detached(const std::string& program, const std::string& argument);

}  // namespace norva::app
