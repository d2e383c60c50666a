#include <windows.h>

#include "shell/platform/stop_request.h"

namespace norva::shell::platform {
namespace {

HANDLE stop_requested = nullptr;  // manual-reset events, set once
HANDLE stopped = nullptr;

// The system gives a closing console about five seconds before it ends the process.
constexpr DWORD kCloseGraceMs = 4000;

BOOL WINAPI on_console_event(DWORD event) {
  SetEvent(stop_requested);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    // Returning ends the process at once: let the bridge finish first.
    WaitForSingleObject(stopped, kCloseGraceMs);
  }
  return TRUE;
}

}  // namespace

bool install_stop_request_handlers() {
  stop_requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return stop_requested != nullptr && stopped != nullptr &&
         SetConsoleCtrlHandler(on_console_event, TRUE);
}

void wait_for_stop_request() {
  WaitForSingleObject(stop_requested, INFINITE);
}

void stop_completed() {
  if (stopped != nullptr) SetEvent(stopped);
}

}  // namespace norva::shell::platform
