/*
 * Finds this program's file through the /proc/self/exe link, or returns an empty path when it
 * cannot be read. A restart calls execv with a copy of the argument list, replacing the current
 * process image.
 */
#include "shell/desktop/process_control.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace norva::desktop {

std::filesystem::path current_executable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

std::string restart_process(const std::filesystem::path& executable,
                            const std::vector<std::string>& argv) {
  std::vector<std::string> copies = argv;
  // An empty list still passes argv[0], set to the executable's path.
  if (copies.empty()) copies.push_back(executable.string());
  std::vector<char*> pointers;
  for (auto& argument : copies) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  ::execv(executable.c_str(), pointers.data());
  return std::generic_category().message(errno);
}

}  // namespace norva::desktop
