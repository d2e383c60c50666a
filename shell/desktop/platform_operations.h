// The platform operations the page reaches through the bridge under their own names (listed
// in bridge_api.h): window, opener, updater and process.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "shell/desktop/bridge_router.h"

namespace norva::desktop {

class Updater;
class WindowHost;

// Threads for operations that wait on the network; joined when this goes away.
class BackgroundTasks {
 public:
  BackgroundTasks() = default;
  ~BackgroundTasks();
  BackgroundTasks(const BackgroundTasks&) = delete;
  BackgroundTasks& operator=(const BackgroundTasks&) = delete;
  void run(std::function<void()> task);

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
};

struct PlatformServices {
  WindowHost& window;
  Updater& updater;
  BackgroundTasks& background;
  // Ends the event loop; the program then exits with `code` or starts itself anew.
  std::function<void(int code)> request_exit;
  std::function<void()> request_restart;
  // The opener's program; empty picks the platform's default.
  std::string opener_program;
};

void register_platform_operations(BridgeRouter& router, PlatformServices services);

}  // namespace norva::desktop
