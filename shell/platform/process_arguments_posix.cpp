/*
 * On POSIX the arguments and environment are returned as the system hands them, without
 * conversion; an unset variable gives nullopt.
 */
#include <cstdlib>

#include "shell/platform/process_arguments.h"

namespace norva::shell::platform {

std::vector<std::string> utf8_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::optional<std::string> read_environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace norva::shell::platform
