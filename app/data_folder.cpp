// The data-folder rule and the layout of the files inside it.
#include <cstdlib>
#include <system_error>

#include "app/app_state.h"

namespace norva::app {

DataPaths DataPaths::under(const std::filesystem::path& data_dir) {
  DataPaths paths;
  paths.data_dir = data_dir;
  paths.logs_dir = data_dir / "logs";
  paths.log_file = paths.logs_dir / "norva-calculator.log";
  paths.old_log_file = paths.logs_dir / "norva-calculator.old.log";
  paths.settings_file = data_dir / "settings.json";
  paths.history_file = data_dir / "history.json";
  paths.history_lock_file = data_dir / "history.lock";
  return paths;
}

std::filesystem::path resolve_data_dir(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
  // An empty variable counts as unset: it would silently put the data in a relative folder.
  const auto variable = [&](const char* name) -> std::optional<std::string> {
    std::optional<std::string> value = getenv(name);
    if (value && value->empty()) return std::nullopt;
    return value;
  };
  std::filesystem::path base;
  if (auto appdata = variable("APPDATA")) {
    base = *appdata;
  } else if (auto profile = variable("USERPROFILE")) {
    base = std::filesystem::path(*profile) / ".norvacalculator";
  } else if (auto xdg = variable("XDG_DATA_HOME");
             xdg && std::filesystem::path(*xdg).is_absolute()) {
    base = *xdg;  // a relative XDG_DATA_HOME is invalid and must be ignored
  } else if (auto home = variable("HOME")) {
    base = std::filesystem::path(*home) / ".local" / "share";
  } else {
    std::error_code error;
    base = std::filesystem::current_path(error);
    if (error) base = ".";
  }
  return base / kAppIdentifier;
}

std::filesystem::path resolve_data_dir_from_environment() {
  return resolve_data_dir([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

}  // namespace norva::app
