// Crash reports: when the process fails fatally, one line "PANIC: {info}" is written to
// panic.txt in the current directory and, when LOCALAPPDATA is set, to
// norva_calculator_panic.log in that folder (each file overwritten). Then the platform's
// normal fatal-failure handling goes on (the process aborts or dies of its signal).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace norva::desktop {

inline constexpr const char* kPanicFileName = "panic.txt";
inline constexpr const char* kPanicLogFileName = "norva_calculator_panic.log";

// Installs the handlers for fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and for
// std::terminate. Reads LOCALAPPDATA now: a signal handler may not.
void install_crash_handler();

// The program's own fatal error: reports "PANIC: panicked at FILE:LINE:COLUMN", prints
// `message` to standard error and aborts.
[[noreturn]] void fatal_error(std::string_view message,
                              std::source_location where = std::source_location::current());

// The report line for a location, line end included.
std::string panic_report(const std::source_location& where);

}  // namespace norva::desktop
