/*
 * Builds the state behind AppState: the data paths, logger, settings store and history store, held
 * in one Impl. The constructor creates the folders, logs the start, removes stale temporary files
 * and then loads settings and history. The remaining methods forward to those members.
 */
#include "app/app_state.h"

#include <system_error>

#include "app/app_logger.h"
#include "app/storage/file_io.h"
#include "app/storage/history_store.h"
#include "app/storage/settings_store.h"

namespace norva::app {

// Members are built in declaration order: paths must come first because the other three read it,
// and the logger must precede history, which keeps a reference to it.
struct AppState::Impl {
  explicit Impl(const std::filesystem::path& data_dir)
      : paths(DataPaths::under(data_dir)),
        logger(paths.log_file, paths.old_log_file),
        settings(paths.settings_file),
        history(paths.history_file, paths.history_lock_file, logger) {}

  DataPaths paths;
  AppLogger logger;
  SettingsStore settings;
  HistoryStore history;
};

AppState::AppState(const std::filesystem::path& data_dir)
    : impl_(std::make_unique<Impl>(data_dir)) {
  std::error_code ignored;
  // Failures are ignored here; the logger's own writes then simply fail without reporting.
  std::filesystem::create_directories(impl_->paths.data_dir, ignored);
  std::filesystem::create_directories(impl_->paths.logs_dir, ignored);
  // The folders are created first so this first line has somewhere to go.
  impl_->logger.log(LogLevel::Info, "AppLogger", "Norva Calculator Studio başlatıldı.");
  // Runs before load so that leftovers from an interrupted write are removed before either store
  // reads the folder.
  remove_stale_temporary_files(impl_->paths.data_dir);
  impl_->settings.load();
  impl_->history.load();
}

AppState::~AppState() = default;

const DataPaths& AppState::paths() const {
  return impl_->paths;
}

void AppState::log(LogLevel level, std::string_view target, std::string_view message) {
  impl_->logger.log(level, target, message);
}

void AppState::add_history(std::string_view category, std::string_view input,
                           std::string_view summary) {
  (void)impl_->history.append(category, input, summary);
}

std::vector<CalculationRecord> AppState::history_snapshot() const {
  return impl_->history.snapshot();
}

core::Status AppState::clear_history() {
  core::Status cleared = impl_->history.clear();
  // The log line is written only when clearing succeeded; the status is returned either way.
  if (cleared) impl_->logger.log(LogLevel::Info, "AppState", "Hesap geçmişi temizlendi.");
  return cleared;
}

AppConfig AppState::current_config() const {
  return impl_->settings.current();
}

core::Result<AppConfig> AppState::update_config(const AppConfig& config) {
  return impl_->settings.update(config);
}

std::vector<std::string> AppState::recent_log_lines(std::size_t count) const {
  return impl_->logger.recent_lines(count);
}

}  // namespace norva::app
