// Entry point of norva-calculator: the only place that reads argv and the environment,
// handles signals and chooses the process exit code.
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
#include "shell/desktop/embedded_page_source.h"
#include "shell/exit_codes.h"
#include "shell/http_bridge.h"
#include "shell/invoke_runner.h"
#include "shell/platform/process_arguments.h"
#include "shell/platform/stop_request.h"
#include "shell/process_launcher.h"

namespace {

using namespace norva;

// One-shot sub-commands need no more than a couple of workers.
constexpr unsigned kOneShotWorkers = 2;

// The environment is read through the platform function, so values come as UTF-8 on every
// platform.
std::filesystem::path data_dir() {
  return app::resolve_data_dir(shell::platform::read_environment);
}

app::CommandTableOptions table_options(unsigned worker_threads = 0) {
  return app::CommandTableOptions{worker_threads, shell::file_manager()};
}

int report_usage_error(const shell::UsageError& usage) {
  std::cerr << "norva-calculator: " << usage.message << "\n\n" << shell::usage_text();
  return shell::kExitUsage;
}

// Each one-shot mode builds its own state and command table from the data folder, with
// kOneShotWorkers workers.
int run_invoke(const shell::InvokeCall& call) {
  app::AppState state(data_dir());
  app::CommandTable table(state, table_options(kOneShotWorkers));
  return shell::run_invoke(call, std::cout, table);
}

int run_batch() {
  app::AppState state(data_dir());
  app::CommandTable table(state, table_options(kOneShotWorkers));
  shell::run_batch(std::cin, std::cout, table);
  return shell::kExitSuccess;
}

int run_serve(const shell::ServeOptions& options) {
  // Without stop-request handlers serving is refused with kExitRejected before any port is opened.
  if (!shell::platform::install_stop_request_handlers()) {
    std::cerr << "norva-calculator: sinyal işleyicisi kurulamadı\n";
    return shell::kExitRejected;
  }

  app::AppState state(data_dir());
  app::CommandTable table(state, table_options());
  // Without a folder to serve (the Windows package is the program alone, or the interface
  // was never built), the interface compiled into the program is served.
  shell::HttpBridge bridge(table, options.ui_dir, desktop::embedded_page_source());
  if (const core::Status started = bridge.start(options.port); !started) {
    std::cerr << "norva-calculator: " << started.error().display() << '\n';
    return shell::kExitRejected;
  }
  // std::endl flushes, so a process reading stdout gets the address as soon as the server listens.
  std::cout << bridge.url() << std::endl;
  std::cerr << "Durdurmak için Ctrl+C.\n";

  // Blocks until a stop request arrives; the bridge is stopped before stop_completed is signalled.
  shell::platform::wait_for_stop_request();
  bridge.stop();
  shell::platform::stop_completed();
  return shell::kExitSuccess;
}

int run(const std::vector<std::string>& args, std::vector<std::string> argv) {
  // With no options the desktop window opens and receives the full argument list, argv[0]
  // included.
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
  // Every other alternative has returned above, so this must be ServeOptions; std::get would
  // otherwise throw, which main reports.
  return run_serve(std::get<shell::ServeOptions>(parsed));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> arguments = norva::shell::platform::utf8_arguments(argc, argv);
    // argv[0] is dropped; the empty check keeps begin()+1 from running past an empty list.
    std::vector<std::string> options(arguments.begin() + (arguments.empty() ? 0 : 1),
                                     arguments.end());
    return run(options, std::move(arguments));
  } catch (const std::exception& e) {
    std::cerr << "norva-calculator: beklenmeyen hata: " << e.what() << '\n';
    return norva::shell::kExitRejected;
  }
}
