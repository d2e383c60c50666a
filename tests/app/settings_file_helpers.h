// The settings file as a first start writes it, and the files a write may leave beside it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace norva::app {

inline const char* const kDefaultSettingsText =
    "{\n"
    "  \"auto_update_on_startup\": true,\n"
    "  \"theme\": \"dark\",\n"
    "  \"precision\": 8,\n"
    "  \"angle_unit\": \"rad\",\n"
    "  \"last_active_tab\": \"taylor\",\n"
    "  \"hardware_acceleration\": true\n"
    "}";

inline std::vector<std::filesystem::path> files_named_like(const std::filesystem::path& dir,
                                                           const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

}  // namespace norva::app
