// Starting an outside program (the file manager, the default opener) and letting it run on
// by itself. The one place that knows how each platform spawns a process.
#pragma once

#include <optional>
#include <string>

#include "app/command_table.h"

namespace norva::shell {

// The platform's file manager and default opener: "explorer" on Windows, "xdg-open" elsewhere.
const char* default_file_manager_program();

// Starts `program` (looked up on the PATH) with `argument` as its single argument, without
// a shell and without waiting. The child is reaped in the background, so it never lingers
// as a zombie. Returns the operating system's description when it cannot be started.
std::optional<std::string> start_detached(const std::string& program, const std::string& argument);

// The folder opener the command table is given: starts `program` (the platform's file
// manager when empty) with the folder as its one argument.
app::FolderOpener file_manager(std::string program = {});

}  // namespace norva::shell
