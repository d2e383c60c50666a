// One running program per user. The first start listens on a Unix socket (mode 0600); a
// later start connects, asks the running one to bring its window forward and then ends.
// A socket file left behind by a crashed run is recognised (nobody answers) and replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace norva::desktop {

// XDG_RUNTIME_DIR/com.brenlow.norvacalculator.sock when that folder is set, else
// instance.sock in the data folder.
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
  bool hand_over(int fd);
  void serve(std::function<void()> on_activate);

  std::filesystem::path path_;
  std::string error_;
  int listen_fd_ = -1;
  int wake_pipe_[2] = {-1, -1};
  std::thread listener_;
};

}  // namespace norva::desktop
