// A program that installs the crash handler and then fails the way its argument says:
//   crash_probe fatal   our own fatal error (prints the expected report line first)
//   crash_probe segv    a segmentation fault signal
//   crash_probe throw   an exception nobody catches
#include <csignal>
#include <iostream>
#include <source_location>
#include <stdexcept>
#include <string>

#include "shell/desktop/crash_handler.h"

int main(int argc, char** argv) {
  norva::desktop::install_crash_handler();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "fatal") {
    const auto where = std::source_location::current();
    std::cout << norva::desktop::panic_report(where) << std::flush;
    norva::desktop::fatal_error("the probe failed on purpose", where);
  }
  // Raised rather than provoked: sanitizer builds trap a bad store before it faults.
  if (mode == "segv") raise(SIGSEGV);
  if (mode == "throw") throw std::runtime_error("nobody catches this");
  return 2;
}
