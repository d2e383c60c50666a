/*
 * Starts the desktop program with its window. run_desktop installs the crash handler and calls
 * run_services. That function builds the services in order and returns early when another instance
 * is already running. It then creates the window host and a router whose sink posts settle and
 * event scripts to the UI thread through a WindowHandle. Platform operations get exit and restart
 * callbacks that only record the request and post a quit. After the event loop ends, the handle is
 * detached and the outcome returned. run_desktop then either restarts the process or returns the
 * exit code.
 */
#include "shell/desktop/desktop_app.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "app/app_state.h"
#include "app/command_table.h"
#include "shell/desktop/bridge_api.h"
#include "shell/desktop/bridge_router.h"
#include "shell/desktop/crash_handler.h"
#include "shell/desktop/generated_context.h"
#include "shell/desktop/instance_role.h"
#include "shell/desktop/platform_operations.h"
#include "shell/desktop/process_control.h"
#include "shell/desktop/single_instance.h"
#include "shell/desktop/updater/updater.h"
#include "shell/desktop/window_host.h"
#include "shell/platform/process_arguments.h"
#include "shell/process_launcher.h"

namespace norva::desktop {

namespace {

enum class Ending { Exit, Restart };

// Lets other threads queue work for the window's UI thread without outliving the window:
// after detach() (when the event loop has ended) everything queued is dropped.
class WindowHandle {
 public:
  // Holds a raw pointer to the host. Lambdas on other threads share this handle and reach the host
  // only through it, so detach cuts them all off at once.
  explicit WindowHandle(WindowHost& host) : host_(&host) {}
  void post(std::function<void(WindowHost&)> task) {
    std::lock_guard lock(mutex_);
    if (host_ == nullptr) return;
    // The lock orders post against detach: a post either hands its task to the host before detach
    // or finds null after it.
    host_->post([host = host_, task = std::move(task)] { task(*host); });
  }
  void detach() {
    std::lock_guard lock(mutex_);
    host_ = nullptr;
  }

 private:
  std::mutex mutex_;
  WindowHost* host_;
};

struct Outcome {
  Ending ending = Ending::Exit;
  int exit_code = 0;
};

// All locals here are destroyed before the function returns, which frees the single-instance
// socket and the command table before any restart.
Outcome run_services(const DesktopOptions& options, const std::filesystem::path& executable) {
  // Plugins: single instance, opener (stateless, see platform_operations), updater, process.
  const std::filesystem::path data_dir = app::resolve_data_dir_from_environment();
  SingleInstance single_instance(instance_socket_path(shell::platform::read_environment, data_dir));
  Updater updater(builtin_updater_config(executable));
  // Written by platform-operation callbacks on any thread and read after the event loop, hence
  // atomic.
  std::atomic<bool> restart_requested = false;
  std::atomic<int> exit_code = 0;

  app::AppState state(data_dir);
  app::CommandTable table(state, app::CommandTableOptions{0, shell::file_manager()});

  // A later start ends here, after its start line reached the shared log.
  if (!go_on_as_first_instance(single_instance, state)) return {};

  // Built on a thread with its own stack; the process exits if building fails.
  const GeneratedContext context = create_generated_context(data_dir);

  const std::unique_ptr<WindowHost> host = make_window_host();
  // Fails before any window or router exists, with exit code 1.
  if (const core::Status ready = host->initialize(); !ready) {
    report_shell_failure(ready.error().detail);
    return {Ending::Exit, 1};
  }
  // Shared so the sink and callbacks, which may run after this scope's work is done on other
  // threads, keep the handle itself alive.
  auto window = std::make_shared<WindowHandle>(*host);
  BackgroundTasks background;
  BridgeRouter router(
      table, BridgeSink{[window](unsigned long long id, bool ok, std::string value) {
                          // The script is built on the answering thread; only run_script runs on
                          // the UI thread.
                          window->post([script = settle_script(id, ok, value)](WindowHost& host) {
                            host.run_script(script);
                          });
                        },
                        [window](unsigned long long id, std::string event) {
                          window->post([script = event_script(id, event)](WindowHost& host) {
                            host.run_script(script);
                          });
                        }});
  register_platform_operations(
      router, PlatformServices{*host,
                               updater,
                               background,
                               [&exit_code, window](int code) {
                                 exit_code = code;
                                 window->post([](WindowHost& host) { host.quit(); });
                               },
                               [&restart_requested, window] {
                                 // Only a flag: the actual restart happens in run_desktop, after
                                 // run_services has returned.
                                 restart_requested = true;
                                 window->post([](WindowHost& host) { host.quit(); });
                               },
                               {}});

  if (options.probe.on_page_loaded) {
    // Captures `host` by reference; it is valid because the loop runs inside this function.
    host->on_page_loaded([&options, &host] { options.probe.on_page_loaded(*host); });
  }
  host->open_window(context.window,
                    [&router](std::string_view message) { router.dispatch(message); });
  // A later start's hand-over arrives on the listener's thread, and posting moves the presentation
  // to the UI thread. The references to options and context stay usable because tasks posted after
  // detach are dropped.
  single_instance.listen([&options, &context, window] {
    window->post([&options, &context](WindowHost& host) {
      host.present(context.window.label);
      if (options.probe.on_activated) options.probe.on_activated(host);
    });
  });
  // Blocks until the loop ends, for example after a posted quit.
  host->run_event_loop();
  // Commands still running answer into nothing from here on.
  window->detach();
  // Example: a restart request with no exit code set yields {Restart, 0}.
  return {restart_requested ? Ending::Restart : Ending::Exit, exit_code};
}

}  // namespace

const char* const kShellFailurePrefix =
    "Norva Calculator Studio pencere kabuğu (GTK/WebKitGTK) çalışma hatası: ";

int run_desktop(const DesktopOptions& options) {
  install_crash_handler();
  const std::filesystem::path executable = current_executable();
  const Outcome outcome = run_services(options, executable);
  if (outcome.ending == Ending::Restart) {
    // Everything above has shut down (socket released, commands finished): start anew.
    const std::string failure = restart_process(executable, options.argv);
    report_shell_failure("yeniden başlatılamadı: " + failure);
    return 1;
  }
  return outcome.exit_code;
}

}  // namespace norva::desktop
