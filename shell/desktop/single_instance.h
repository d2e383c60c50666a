// One running program per user. The first start listens on a Unix socket (mode 0600); a
// later start connects, asks the running one to bring its window forward and then ends.
// A socket file left behind by a crashed run is recognised (nobody answers) and replaced.
// On Windows a named mutex decides who runs and a named pipe carries the hand-over
// (single_instance_win.cpp); the names derive from the same path.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace norva::desktop {

// XDG_RUNTIME_DIR/com.brenlow.norvacalculator.sock when that folder is set, else
// instance.sock in the data folder (on Windows always the latter, a name and no file).
std::filesystem::path instance_socket_path(
    const std::function<std::optional<std::string>(const char*)>& getenv,
    const std::filesystem::path& data_dir);

class SingleInstance {
 public:
  enum class Role {
    Primary,     // this process is the running instance and listens
    HandedOver,  // another instance was told to come forward; this one should end
    Alone,       // no hand-over possible (see error()); run without it
  };

  explicit SingleInstance(std::filesystem::path socket_path);
  ~SingleInstance();  // stops listening and removes the socket file
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Role acquire();
  const std::string& error() const { return error_; }

  // Primary only: answers hand-overs on a background thread, calling `on_activate` there
  // for each. Connections made before this call wait in the queue.
  void listen(std::function<void()> on_activate);

 private:
  struct Channel;  // the system's objects: socket and wake pipe, or mutex and pipe

  std::filesystem::path path_;
  std::string error_;
  std::unique_ptr<Channel> channel_;
  std::thread listener_;
};

}  // namespace norva::desktop
