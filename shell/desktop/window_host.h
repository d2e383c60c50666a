// The platform's window toolkit behind one interface: a native window showing the embedded
// interface in a web view, the page's bridge messages, window operations and the event
// loop. The Linux back end (GTK 3 + WebKitGTK 4.1) lives in gtk_window_host.cpp; another
// platform adds its own file and factory beside it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/result.h"

namespace norva::desktop {

struct WindowConfig {
  std::string label = "main";
  std::string title = "Norva Calculator Studio";
  int width = 1360;
  int height = 880;
  int min_width = 960;
  int min_height = 640;
  // The interface draws its own title bar.
  bool decorated = false;
  // Where the web view keeps its storage (localStorage, caches) between runs.
  std::filesystem::path web_data_dir;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Connects to the display. Fails with a System error when there is none.
  virtual core::Status initialize() = 0;

  // Creates the window, serves the embedded interface under its own scheme with the
  // security policy of page_security.h, installs the bridge script and loads index.html.
  // `on_message` receives each bridge message text on the UI thread.
  virtual void open_window(const WindowConfig& config,
                           std::function<void(std::string_view)> on_message) = 0;

  // Runs until quit() or the window closes.
  virtual void run_event_loop() = 0;
  virtual void quit() = 0;

  // Runs `task` on the UI thread; callable from any thread. Dropped once the host is gone.
  virtual void post(std::function<void()> task) = 0;
  // Runs a script in the page (UI thread).
  virtual void run_script(const std::string& script) = 0;

  // Window operations (UI thread). `present` restores, shows and focuses the window with
  // this label; false when there is none.
  virtual void minimize() = 0;
  virtual bool toggle_maximize() = 0;
  virtual bool is_maximized() = 0;
  virtual void close() = 0;
  virtual void start_drag() = 0;
  virtual bool present(std::string_view label) = 0;

  // Asks the user where to save a file (UI thread): a save dialog over the window, opened in
  // the Downloads folder with `suggested_name` filled in and asking before it replaces a file.
  // `done` receives the chosen path, or nothing when the user cancels.
  virtual void choose_save_path(const std::string& suggested_name, const std::string& mime,
                                std::function<void(std::optional<std::filesystem::path>)> done) = 0;

  // For probes: called once the page has finished loading; and an async function body run in
  // the page whose (awaited) result arrives as JSON, or the error text when ok is false.
  virtual void on_page_loaded(std::function<void()> callback) = 0;
  virtual void call_script_async(const std::string& body,
                                 std::function<void(bool ok, std::string result)> done) = 0;
};

std::unique_ptr<WindowHost> make_window_host();

}  // namespace norva::desktop
