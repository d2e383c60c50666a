/*
 * Starts a program with one argument and returns without waiting for it, xdg-open by default;
 * posix_spawnp searches PATH for the program, and a detached thread reaps the child so it does not
 * stay a zombie.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "shell/process_launcher.h"

extern char** environ;

namespace norva::shell {

const char* default_file_manager_program() {
  return "xdg-open";
}

std::optional<std::string> start_detached(const std::string& program, const std::string& argument) {
  // The argv array needs non-const char pointers, hence the local copies of program and argument.
  std::string program_copy = program;
  std::string argument_copy = argument;
  char* argv[] = {program_copy.data(), argument_copy.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns an error number rather than setting errno, and it is turned into readable
  // text.
  if (error != 0) return std::generic_category().message(error);
  std::thread([pid] {
    // waitpid is retried only when a signal interrupts it; any other failure ends the thread.
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
  }).detach();
  return std::nullopt;
}

}  // namespace norva::shell
