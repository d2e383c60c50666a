/*
 * Reports a shell failure with its prefix on standard error and overwrites the error file in the
 * current directory. When LOCALAPPDATA is set and non-empty, it also overwrites the log file
 * there.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "shell/desktop/desktop_app.h"
#include "shell/platform/process_arguments.h"

namespace norva::desktop {

void report_shell_failure(const std::string& error_text) {
  const std::string message = kShellFailurePrefix + error_text;
  std::cerr << message << '\n';
  std::ofstream(kShellErrorFileName, std::ios::trunc) << message << '\n';
  if (const auto local = shell::platform::read_environment("LOCALAPPDATA");
      local && !local->empty()) {
    std::ofstream(std::filesystem::path(*local) / kShellErrorLogFileName, std::ios::trunc)
        << message << '\n';
  }
}

}  // namespace norva::desktop
