/*
 * Rebuilds the arguments from the wide command line and reads environment variables through wide
 * calls, converting between UTF-16 and UTF-8 with narrow and widen.
 */
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <cstdlib>

#include "shell/platform/process_arguments.h"
#include "shell/platform/utf16.h"

namespace norva::shell::platform {

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If Windows cannot split its command line, the narrow argv from the C runtime is used
  // unchanged.
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  // The list is split from the whole command line, so `count` rather than argc sets its length.
  for (int i = 0; i < count; ++i) arguments.push_back(narrow(wide[i]));
  // The array from CommandLineToArgvW is released with LocalFree.
  LocalFree(wide);
  return arguments;
}

std::optional<std::string> read_environment(const char* name) {
  const wchar_t* value = _wgetenv(widen(name).c_str());
  if (value == nullptr) return std::nullopt;
  return narrow(value);
}

}  // namespace norva::shell::platform
