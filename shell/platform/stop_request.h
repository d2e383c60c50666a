// Asking `serve` to stop from outside: Ctrl+C and SIGTERM on POSIX systems; Ctrl+C,
// Ctrl+Break, closing the console window, logging off and shutting down on Windows. One
// implementation file per platform.
#pragma once

namespace norva::shell::platform {

// Installs the handlers; false when that fails.
bool install_stop_request_handlers();

// Blocks the calling thread until a stop is requested.
void wait_for_stop_request();

// The stop has been carried out. On Windows the system ends the process as soon as the
// handler of a console close returns, so that handler waits for this (a few seconds at most).
void stop_completed();

}  // namespace norva::shell::platform
