// The eight commands that serve the application itself: identity, diagnostics, the log
// folder, the settings and the history. None of them records history.
#include <system_error>

#include <fmt/format.h>

#include "app/app_info.h"
#include "app/commands/command_groups.h"
#include "app/json/app_records.h"
#include "app/storage/file_io.h"

namespace norva::app {
namespace {

// This is how many of the newest log lines the diagnostics report carries.
inline constexpr std::size_t kDiagnosticsLogLines = 50;
// The failure when the platform layer gave the table no way to open a folder.
inline constexpr const char* kNoFileManager = "bu ortamda dosya gezgini yok";

// Fills the report from the shared state: the log folder, the current number of history records,
// the settings, the newest log lines and the time of building. The name, version and platform
// fields keep the record's own initial values.
DiagnosticsReport diagnostics_report(AppState& state) {
  DiagnosticsReport report;
  report.log_dir = state.paths().logs_dir.string();
  report.history_count = state.history_snapshot().size();
  report.config = state.current_config();
  report.recent_logs = state.recent_log_lines(kDiagnosticsLogLines);
  report.generated_at_ms = unix_time_ms();
  return report;
}

core::Result<std::string> open_log_directory(AppState& state, const FolderOpener& open_folder) {
  const std::filesystem::path& logs_dir = state.paths().logs_dir;
  std::error_code ignored;
  // The folder is created before opening so the file manager has something to show. A creation
  // failure is ignored here.
  std::filesystem::create_directories(logs_dir, ignored);
  // Only an absolute path is handed to the opener. A relative one is refused before anything is
  // opened.
  if (!logs_dir.is_absolute()) {
    return core::make_error(core::ErrorKind::InvalidParameter, "Geçersiz log dizini yolu.");
  }
  std::string path_text = logs_dir.string();
  // The opener answers nullopt on success or an error text. With no opener, kNoFileManager becomes
  // the error, so the command fails with ErrorKind::System.
  const std::optional<std::string> error =
      open_folder ? open_folder(path_text) : std::optional<std::string>(kNoFileManager);
  if (error) {
    return core::make_error(core::ErrorKind::System,
                            fmt::format("Dosya gezgini açılamadı: {}", *error));
  }
  return path_text;
}

}  // namespace

void register_system_commands(CommandRegistry& registry, FolderOpener open_folder) {
  registry.add("get_app_info", [] { return AppInfo{}; }).answered_on_caller();
  registry.add("get_diagnostics_report", diagnostics_report);
  // The opener is moved into the lambda's capture, so each call uses the copy held by this
  // registration.
  registry.add("open_log_directory", [open_folder = std::move(open_folder)](AppState& state) {
    return open_log_directory(state, open_folder);
  });
  registry.add("get_app_config", [](AppState& state) { return state.current_config(); });
  registry.add("save_app_config", {"config"}, [](AppState& state, const AppConfig& config) {
    // Saving is logged at info level and resetting at warning level, each before update_config
    // runs.
    state.log(LogLevel::Info, "Config", "Kullanıcı ayarları güncellendi.");
    return state.update_config(config);
  });
  registry.add("reset_app_config", [](AppState& state) {
    state.log(LogLevel::Warn, "Config", "Kullanıcı ayarları varsayılana sıfırlandı.");
    return state.update_config(AppState::default_config());
  });
  registry.add("get_history", [](AppState& state) { return state.history_snapshot(); });
  registry.add("clear_history", [](AppState& state) { return state.clear_history(); });
}

}  // namespace norva::app
