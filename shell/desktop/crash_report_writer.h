// The platform half of the crash handler (crash_handler_posix.cpp, crash_handler_win.cpp):
// writing a report line once, to panic.txt and the LOCALAPPDATA log named at installation.
#pragma once

#include <cstddef>

namespace norva::desktop {

// Safe inside a fatal-signal handler; only the first report of a run is written.
void write_crash_report(const char* text, std::size_t length);

// The std::terminate handler: reports, prints the exception's text and aborts.
[[noreturn]] void report_uncaught_exception();

}  // namespace norva::desktop
