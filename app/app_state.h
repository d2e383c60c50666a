// AppState: the one piece of shared, mutable application state — the log, the user
// settings (settings.json), the calculation history (history.json, newest 200) and the
// counter that numbers history records. All files live in one per-user data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/result.h"

namespace norva::app {

struct AppConfig {
  bool auto_update_on_startup = true;
  std::string theme = "dark";
  std::uint64_t precision = 8;
  std::string angle_unit = "rad";
  std::string last_active_tab = "taylor";
  bool hardware_acceleration = true;

  friend bool operator==(const AppConfig&, const AppConfig&) = default;
};

struct CalculationRecord {
  std::uint64_t id = 0;
  std::string category;
  std::string input;
  std::string summary;
  std::uint64_t timestamp_ms = 0;

  friend bool operator==(const CalculationRecord&, const CalculationRecord&) = default;
};

enum class LogLevel { Info, Warn };

inline constexpr const char* kAppIdentifier = "com.brenlow.norvacalculator";
inline constexpr std::size_t kHistoryCapacity = 200;

// Where every file of the data folder lives.
struct DataPaths {
  std::filesystem::path data_dir;
  std::filesystem::path logs_dir;
  std::filesystem::path log_file;
  std::filesystem::path old_log_file;
  std::filesystem::path settings_file;
  std::filesystem::path history_file;
  std::filesystem::path history_lock_file;

  static DataPaths under(const std::filesystem::path& data_dir);
};

// The data folder rule: APPDATA; else USERPROFILE/.norvacalculator; else XDG_DATA_HOME;
// else HOME/.local/share; else the current directory — joined with the application
// identifier. `getenv` is injectable for tests.
std::filesystem::path resolve_data_dir(
    const std::function<std::optional<std::string>(const char*)>& getenv);
std::filesystem::path resolve_data_dir_from_environment();

class AppState {
 public:
  // Creates the folders, writes the start line to the log, loads settings and history.
  explicit AppState(const std::filesystem::path& data_dir);
  ~AppState();
  AppState(const AppState&) = delete;
  AppState& operator=(const AppState&) = delete;

  const DataPaths& paths() const;

  void log(LogLevel level, std::string_view target, std::string_view message);

  // Never fails towards the caller; texts longer than the stored limit are cut.
  void add_history(std::string_view category, std::string_view input, std::string_view summary);
  std::vector<CalculationRecord> history_snapshot() const;
  // Fails when history.json exists and cannot be deleted; memory is cleared regardless.
  core::Status clear_history();

  AppConfig current_config() const;
  core::Result<AppConfig> update_config(const AppConfig& config);
  static AppConfig default_config() { return AppConfig{}; }

  // The last `count` lines of the log file, oldest first, read under the logger's lock;
  // empty when the file cannot be read.
  std::vector<std::string> recent_log_lines(std::size_t count) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace norva::app
