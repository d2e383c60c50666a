#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "shell/platform/stop_request.h"

namespace norva::shell::platform {
namespace {

// The write end of the pipe that turns SIGINT/SIGTERM into a byte for the waiting thread.
// A handler rather than a blocked mask and sigwait: libraries loaded with the program start
// threads of their own before main, and a signal delivered to one of those with the default
// action would end the process without stopping the bridge.
int stop_pipe_read = -1;
int stop_pipe_write = -1;

extern "C" void on_stop_signal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = write(stop_pipe_write, &byte, 1);
}

}  // namespace

bool install_stop_request_handlers() {
  int ends[2];
  if (pipe(ends) != 0) return false;
  stop_pipe_read = ends[0];
  stop_pipe_write = ends[1];
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

void wait_for_stop_request() {
  char byte = 0;
  while (read(stop_pipe_read, &byte, 1) < 0 && errno == EINTR) {
  }
}

void stop_completed() {}

}  // namespace norva::shell::platform
