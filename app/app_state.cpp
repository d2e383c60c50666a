#include "app/app_state.h"

#include <system_error>

#include <fmt/format.h>

#include "app/app_logger.h"
#include "app/history_store.h"
#include "app/settings_store.h"

namespace norva::app {

struct AppState::Impl {
  explicit Impl(const std::filesystem::path& data_dir)
      : paths(DataPaths::under(data_dir)),
        logger(paths.log_file, paths.old_log_file),
        settings(paths.settings_file),
        history(paths.history_file) {}

  DataPaths paths;
  AppLogger logger;
  SettingsStore settings;
  HistoryStore history;
};

AppState::AppState(const std::filesystem::path& data_dir)
    : impl_(std::make_unique<Impl>(data_dir)) {
  std::error_code ignored;
  std::filesystem::create_directories(impl_->paths.data_dir, ignored);
  std::filesystem::create_directories(impl_->paths.logs_dir, ignored);
  impl_->logger.log(LogLevel::Info, "AppLogger", "Norva Calculator Studio başlatıldı.");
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
  HistoryStore::PendingWrite pending;
  const CalculationRecord record = impl_->history.insert(category, input, summary, pending);
  impl_->logger.log(LogLevel::Info, category,
                    fmt::format("Hesaplama yapıldı [ID: {}]: {}", record.id, input));
  impl_->history.write(pending);
}

std::vector<CalculationRecord> AppState::history_snapshot() const {
  return impl_->history.snapshot();
}

void AppState::clear_history() {
  impl_->history.clear();
  impl_->logger.log(LogLevel::Info, "AppState", "Hesap geçmişi temizlendi.");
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
