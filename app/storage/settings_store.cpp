/*
 * Keeps the settings in memory and in settings.json. load fills them from the file or from
 * defaults, current copies them out, and update writes the file before touching memory. All three
 * hold mutex_, and every write goes through settings_file_text and write_file_atomically.
 */
#include "app/storage/settings_store.h"

#include <system_error>

#include <fmt/format.h>

#include "app/json/app_records.h"
#include "app/json/bounded_parse.h"
#include "app/storage/file_io.h"

namespace norva::app {

core::Result<std::string> settings_file_text(const AppConfig& config) {
  try {
    return json::encode_value(config).dump(2);
  } catch (const std::exception& e) {
    return core::make_error(core::ErrorKind::System,
                            fmt::format("Serileştirme hatası: {}", e.what()));
  }
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

void SettingsStore::load() {
  std::lock_guard lock(mutex_);
  // Defaults come first, so every early return below leaves a usable configuration.
  config_ = AppState::default_config();

  std::error_code error;
  const auto status = std::filesystem::status(file_, error);
  // A status that cannot be read is handled like a missing file: defaults are written, and a
  // failed write is ignored.
  if (error || !std::filesystem::exists(status)) {
    (void)write_file(config_);
    return;
  }
  const std::optional<std::string> text = read_whole_file(file_);
  // An unreadable file keeps the defaults in memory and is not overwritten.
  if (!text) return;

  std::string parse_error;
  const std::optional<json::Json> parsed = json::parse_bounded_json(*text, parse_error);
  AppConfig decoded;
  json::DecodeContext ctx;
  if (parsed && json::decode_value(*parsed, decoded, ctx)) {
    config_ = std::move(decoded);
    return;
  }
  // The undecodable file is moved aside under a name ending in the current Unix seconds, so its
  // content survives the defaults written next.
  std::filesystem::path backup = file_.parent_path();
  backup /= fmt::format("settings.corrupted.{}.bak", unix_time_secs());
  std::filesystem::rename(file_, backup, error);
  (void)write_file(config_);
}

AppConfig SettingsStore::current() const {
  std::lock_guard lock(mutex_);
  return config_;
}

core::Result<AppConfig> SettingsStore::update(const AppConfig& config) {
  std::lock_guard lock(mutex_);
  // Memory changes only after the file was written, so after a failure current() still returns the
  // previous settings.
  if (core::Status written = write_file(config); !written) return std::move(written).error();
  config_ = config;
  return config_;
}

core::Status SettingsStore::write_file(const AppConfig& config) {
  core::Result<std::string> text = settings_file_text(config);
  if (!text) return std::move(text).error();
  const std::optional<WriteFailure> failure = write_file_atomically(file_, *text);
  if (!failure) return core::ok_status();
  const char* templ = failure->stage == WriteFailure::Stage::Write
                          ? "Ayar verisi diske yazılamadı: {}"
                          : "Ayar dosyası açılamadı: {}";
  return core::make_error(core::ErrorKind::System,
                          fmt::format(fmt::runtime(templ), failure->message));
}

}  // namespace norva::app
