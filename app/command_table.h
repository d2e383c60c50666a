// The command table: every named command the interface can call, and the one envelope
// each call goes through (decode, run, turn a failure into its text, record history,
// encode). Command group files only register their commands here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace norva::app {

class AppState;

// The answer to one call: the result JSON when ok, else the rejection text as a JSON string.
struct CommandReply {
  bool ok = false;
  nlohmann::ordered_json value;

  // The value as compact JSON text; ill-formed UTF-8 is replaced, so this never throws.
  std::string text() const;
};

// Shows a folder in the system's file manager without waiting for it; returns the operating
// system's description when that cannot be started. Supplied by the platform layer.
using FolderOpener = std::function<std::optional<std::string>(const std::string& folder)>;

struct CommandTableOptions {
  // 0 picks the number of hardware threads (at least 2).
  unsigned worker_threads = 0;
  // What open_log_directory calls; without one that command reports that no file manager
  // can be started.
  FolderOpener open_folder;
};

class CommandTable {
 public:
  // worker_threads = 0 picks the number of hardware threads (at least 2).
  explicit CommandTable(AppState& state, unsigned worker_threads = 0);
  CommandTable(AppState& state, CommandTableOptions options);
  ~CommandTable();  // waits for running commands
  CommandTable(const CommandTable&) = delete;
  CommandTable& operator=(const CommandTable&) = delete;

  bool contains(std::string_view name) const;
  std::vector<std::string> names() const;
  // The names of a command's arguments, in order; empty for an unknown command.
  std::vector<std::string> argument_names(std::string_view name) const;

  // Runs one call through the envelope and waits for its answer. get_app_info is answered
  // on the calling thread; every other command runs as a task on the shared pool.
  // An unknown name is rejected with "unknown command `{name}`".
  CommandReply invoke(std::string_view name, const nlohmann::json& args);

  // The same without waiting: `done` is called once, on a pool thread or the caller's.
  void invoke_async(std::string name, nlohmann::json args, std::function<void(CommandReply)> done);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace norva::app
