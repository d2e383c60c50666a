#include "shell/process_launcher.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;
#endif

namespace norva::shell {

const char* default_file_manager_program() {
#ifdef _WIN32
  return "explorer";
#else
  return "xdg-open";
#endif
}

std::optional<std::string> start_detached(const std::string& program, const std::string& argument) {
#ifdef _WIN32
  const std::string quoted = "\"" + argument + "\"";
  if (_spawnlp(_P_DETACH, program.c_str(), program.c_str(), quoted.c_str(), nullptr) == -1) {
    return std::generic_category().message(errno);
  }
  return std::nullopt;
#else
  std::string program_copy = program;
  std::string argument_copy = argument;
  char* argv[] = {program_copy.data(), argument_copy.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return std::generic_category().message(error);
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return std::nullopt;
#endif
}

app::FolderOpener file_manager(std::string program) {
  if (program.empty()) program = default_file_manager_program();
  return [program = std::move(program)](const std::string& folder) {
    return start_detached(program, folder);
  };
}

}  // namespace norva::shell
