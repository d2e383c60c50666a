#include <windows.h>

#include <system_error>

#include "shell/platform/utf16.h"
#include "shell/process_launcher.h"

namespace norva::shell {
namespace {

// One argument as CommandLineToArgvW reads it back: quoted, with inner quotes and the
// back-slashes before them (or before the closing quote) escaped.
std::wstring quoted_argument(const std::wstring& argument) {
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    out.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

}  // namespace

const char* default_file_manager_program() {
  return "explorer";
}

std::optional<std::string> start_detached(const std::string& program, const std::string& argument) {
  const std::wstring wide_program = platform::widen(program);
  std::wstring command_line =
      quoted_argument(wide_program) + L" " + quoted_argument(platform::widen(argument));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No application name: the program is looked up on the PATH as the command line names it.
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE,
                      CREATE_NEW_PROCESS_GROUP | DETACHED_PROCESS, nullptr, nullptr, &startup,
                      &process)) {
    return std::system_category().message(static_cast<int>(GetLastError()));
  }
  // Nothing waits for it; closing the handles lets the system clean up when it ends.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return std::nullopt;
}

}  // namespace norva::shell
