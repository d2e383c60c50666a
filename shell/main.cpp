// Entry point of norva-calculator: the only place that reads argv and the environment,
// handles signals and chooses the process exit code.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/app_state.h"
#include "app/command_table.h"
#include "shell/batch_runner.h"
#include "shell/command_line.h"
#include "shell/desktop/desktop_app.h"
#include "shell/exit_codes.h"
#include "shell/http_bridge.h"
#include "shell/invoke_runner.h"
#include "shell/process_launcher.h"

namespace {

using namespace norva;

// One-shot sub-commands need no more than a couple of workers.
constexpr unsigned kOneShotWorkers = 2;

app::CommandTableOptions table_options(unsigned worker_threads = 0) {
  return app::CommandTableOptions{worker_threads, shell::file_manager()};
}

int report_usage_error(const shell::UsageError& usage) {
  std::cerr << "norva-calculator: " << usage.message << "\n\n" << shell::usage_text();
  return shell::kExitUsage;
}

int run_invoke(const shell::InvokeCall& call) {
  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state, table_options(kOneShotWorkers));
  return shell::run_invoke(call, std::cout, table);
}

int run_batch() {
  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state, table_options(kOneShotWorkers));
  shell::run_batch(std::cin, std::cout, table);
  return shell::kExitSuccess;
}

// The write end of the pipe that turns SIGINT/SIGTERM into a byte for the serving thread.
// A handler rather than a blocked mask and sigwait: libraries loaded with the program start
// threads of their own before main, and a signal delivered to one of those with the default
// action would end the process without stopping the bridge.
int stop_pipe_write = -1;

extern "C" void on_stop_signal(int signal) {
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = write(stop_pipe_write, &byte, 1);
}

bool install_stop_signals(int& read_end) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  read_end = ends[0];
  stop_pipe_write = ends[1];
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

void wait_for_stop_signal(int read_end) {
  char byte = 0;
  while (read(read_end, &byte, 1) < 0 && errno == EINTR) {
  }
}

int run_serve(const shell::ServeOptions& options) {
  int stop_read_end = -1;
  if (!install_stop_signals(stop_read_end)) {
    std::cerr << "norva-calculator: sinyal işleyicisi kurulamadı\n";
    return shell::kExitRejected;
  }

  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state, table_options());
  shell::HttpBridge bridge(table, options.ui_dir);
  if (const core::Status started = bridge.start(options.port); !started) {
    std::cerr << "norva-calculator: " << started.error().display() << '\n';
    return shell::kExitRejected;
  }
  std::cout << bridge.url() << std::endl;
  std::cerr << "Durdurmak için Ctrl+C.\n";

  wait_for_stop_signal(stop_read_end);
  bridge.stop();
  return shell::kExitSuccess;
}

int run(const std::vector<std::string>& args, std::vector<std::string> argv) {
  if (args.empty()) return desktop::run_desktop(desktop::DesktopOptions{std::move(argv), {}});
  const shell::ParsedCommandLine parsed = shell::parse_command_line(args, NORVA_DEFAULT_UI_DIR);
  if (const auto* usage = std::get_if<shell::UsageError>(&parsed))
    return report_usage_error(*usage);
  if (std::holds_alternative<shell::ShowVersion>(parsed)) {
    std::cout << shell::kVersionText << '\n';
    return shell::kExitSuccess;
  }
  if (const auto* call = std::get_if<shell::InvokeCall>(&parsed)) return run_invoke(*call);
  if (std::holds_alternative<shell::RunBatch>(parsed)) return run_batch();
  return run_serve(std::get<shell::ServeOptions>(parsed));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc),
               std::vector<std::string>(argv, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "norva-calculator: beklenmeyen hata: " << e.what() << '\n';
    return norva::shell::kExitRejected;
  }
}
