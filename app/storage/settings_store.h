// SettingsStore: the user settings in memory and in settings.json, with the repair of a
// missing or corrupted file at start.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "app/app_state.h"
#include "core/support/result.h"

namespace norva::app {

// settings.json's content: the settings pretty-printed with two-blank indentation, fields in
// declaration order, no line feed after the closing brace.
core::Result<std::string> settings_file_text(const AppConfig& config);

class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file);

  // Reads settings.json. Missing: defaults, written out. Unreadable: defaults, nothing
  // written. Not decodable: kept as settings.corrupted.{secs}.bak, defaults written out.
  void load();

  AppConfig current() const;

  // Writes settings.json, then replaces the settings in memory; on failure they stay.
  core::Result<AppConfig> update(const AppConfig& config);

 private:
  core::Status write_file(const AppConfig& config);

  mutable std::mutex mutex_;
  std::filesystem::path file_;
  AppConfig config_;
};

}  // namespace norva::app
