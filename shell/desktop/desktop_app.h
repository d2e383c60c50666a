// The desktop program: start-up in order (crash handler; single instance, opener, updater
// and process services; AppState with its start line; the command table; the generated
// context on an 8 MiB stack; the window's event loop) and the shell-failure report.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace norva::desktop {

class WindowHost;

// Hooks for test programs that drive the real start-up; all optional.
struct DesktopProbe {
  // Once the interface page has loaded (UI thread).
  std::function<void(WindowHost&)> on_page_loaded;
  // After a later start handed over and the window was brought forward (UI thread).
  std::function<void(WindowHost&)> on_activated;
};

struct DesktopOptions {
  // The program's own command line, reused when it restarts itself.
  std::vector<std::string> argv;
  DesktopProbe probe;
};

// Returns the process exit code; does not return when the program restarts itself.
int run_desktop(const DesktopOptions& options);

inline constexpr const char* kShellErrorFileName = "norva_calculator_err.txt";
inline constexpr const char* kShellErrorLogFileName = "norva_calculator_err.log";

// Writes the shell-failure message (the prefix, then `error_text`) to standard error, to
// the error file in the current directory and, when LOCALAPPDATA is set, to
// norva_calculator_err.log there.
void report_shell_failure(const std::string& error_text);

// Names the platform's shell: "... pencere kabuğu (GTK/WebKitGTK) çalışma hatası: ".
extern const char* const kShellFailurePrefix;

}  // namespace norva::desktop
