// Entry point of norva-calculator: the only place that reads argv and the environment,
// handles signals and chooses the process exit code.
#include <signal.h>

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

namespace {

using namespace norva;

// One-shot sub-commands need no more than a couple of workers.
constexpr unsigned kOneShotWorkers = 2;

int report_usage_error(const shell::UsageError& usage) {
  std::cerr << "norva-calculator: " << usage.message << "\n\n" << shell::usage_text();
  return shell::kExitUsage;
}

int run_invoke(const shell::InvokeCall& call) {
  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state, kOneShotWorkers);
  return shell::run_invoke(call, std::cout, table);
}

int run_batch() {
  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state, kOneShotWorkers);
  shell::run_batch(std::cin, std::cout, table);
  return shell::kExitSuccess;
}

int run_serve(const shell::ServeOptions& options) {
  // Blocked before any thread starts, so every thread inherits the mask and the signals
  // reach only the sigwait below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  app::AppState state(app::resolve_data_dir_from_environment());
  app::CommandTable table(state);
  shell::HttpBridge bridge(table, options.ui_dir);
  if (const core::Status started = bridge.start(options.port); !started) {
    std::cerr << "norva-calculator: " << started.error().display() << '\n';
    return shell::kExitRejected;
  }
  std::cout << bridge.url() << std::endl;
  std::cerr << "Durdurmak için Ctrl+C.\n";

  int received = 0;
  sigwait(&stop_signals, &received);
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
