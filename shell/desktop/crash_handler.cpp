// The crash report lines every platform writes alike.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "shell/desktop/crash_handler.h"
#include "shell/desktop/crash_report_writer.h"

namespace norva::desktop {

namespace {

// The compiler names a file by the path it was given: absolute, or relative to the build
// folder. Either way the report names it from the repository root.
std::string_view repository_path(std::string_view file) {
  constexpr std::string_view kRoot = NORVA_SOURCE_ROOT_PATH;
  if (file.starts_with(kRoot)) return file.substr(kRoot.size());
  while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
  return file;
}

}  // namespace

std::string panic_report(const std::source_location& where) {
  return "PANIC: panicked at " + std::string(repository_path(where.file_name())) + ":" +
         std::to_string(where.line()) + ":" + std::to_string(where.column()) + "\n";
}

void report_uncaught_exception() {
  constexpr char kLine[] = "PANIC: uncaught exception (std::terminate)\n";
  write_crash_report(kLine, sizeof kLine - 1);
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      std::cerr << "norva-calculator: yakalanmamış istisna: " << e.what() << '\n';
    } catch (...) {
      std::cerr << "norva-calculator: yakalanmamış istisna\n";
    }
  }
  std::abort();
}

void fatal_error(std::string_view message, std::source_location where) {
  const std::string line = panic_report(where);
  write_crash_report(line.data(), line.size());
  std::cerr << "norva-calculator: " << message << '\n';
  std::abort();
}

}  // namespace norva::desktop
