// Crash reports on Windows: an unhandled-exception filter (any thread) and the terminate
// handler write the report line; then the system's own handling of the failure goes on.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <exception>

#include "shell/desktop/crash_handler.h"
#include "shell/desktop/crash_report_writer.h"

namespace norva::desktop {

namespace {

// Prepared at installation: the filter may run with a broken heap.
wchar_t g_panic_log_path[MAX_PATH + 64];
// Swapped to 1 by the first report through InterlockedExchange, so threads that crash at the same
// time write only one report.
volatile LONG g_reported = 0;

// CREATE_ALWAYS creates the file or empties an existing one. Share mode 0 keeps other openers out
// while it is written.
void write_whole(const wchar_t* path, const char* text, std::size_t length) {
  HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
  CloseHandle(file);
}

const char* exception_name(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "EXCEPTION_ACCESS_VIOLATION";
    case EXCEPTION_STACK_OVERFLOW:
      return "EXCEPTION_STACK_OVERFLOW";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case EXCEPTION_IN_PAGE_ERROR:
      return "EXCEPTION_IN_PAGE_ERROR";
    default:
      return "?";
  }
}

// Runs for any thread's unhandled exception. With no record, the code is 0 (named "?") and the
// address is null.
LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* record = info != nullptr ? info->ExceptionRecord : nullptr;
  char line[160];
  const DWORD code = record != nullptr ? record->ExceptionCode : 0;
  const int length =
      std::snprintf(line, sizeof line, "PANIC: unhandled exception %s (0x%08lx) at address %p\n",
                    exception_name(code), static_cast<unsigned long>(code),
                    record != nullptr ? record->ExceptionAddress : nullptr);
  // snprintf returns the length it wanted, not what fit. The count is clipped to the buffer's
  // text, so a wanted 200 writes 159 bytes.
  if (length > 0) {
    write_crash_report(line, static_cast<std::size_t>(length) < sizeof line
                                 ? static_cast<std::size_t>(length)
                                 : sizeof line - 1);
  }
  // Lets the system's own handling of the failure go on after the report.
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void write_crash_report(const char* text, std::size_t length) {
  if (InterlockedExchange(&g_reported, 1) != 0) return;
  write_whole(L"panic.txt", text, length);
  if (g_panic_log_path[0] != L'\0') write_whole(g_panic_log_path, text, length);
}

void install_crash_handler() {
  g_panic_log_path[0] = L'\0';
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  // Values of MAX_PATH characters or longer leave the log path empty. The buffer's 64 spare
  // characters hold the separator and the file name.
  if (local != nullptr && *local != L'\0' && std::wcslen(local) < MAX_PATH) {
    std::swprintf(g_panic_log_path, sizeof g_panic_log_path / sizeof(wchar_t), L"%ls\\%hs", local,
                  kPanicLogFileName);
  }
  // The stack-overflow report needs a little stack of its own.
  ULONG reserve = 32 * 1024;
  // Reserves 32 KiB on the calling thread for the stack-overflow handling, so the filter has room
  // to format its line.
  SetThreadStackGuarantee(&reserve);
  SetUnhandledExceptionFilter(on_unhandled_exception);
  // Same terminate handler as on POSIX; it writes through the guarded write_crash_report.
  std::set_terminate(report_uncaught_exception);
}

}  // namespace norva::desktop
