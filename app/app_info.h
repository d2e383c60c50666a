// The application's identity and the records the system commands answer with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace norva::app {

inline constexpr const char* kAppName = "Norva Calculator Studio";
inline constexpr const char* kAppVersion = "4.0.0";
inline constexpr const char* kAppVersionText = "4.0.0 (C++20 · yerel web arayüzü)";
inline constexpr const char* kAppAuthor = "Brenlow";

// The operating system and processor the program was built for ("linux", "x86_64"), named
// by the build.
const char* build_os();
const char* build_arch();

struct AppInfo {
  std::string name = kAppName;
  std::string version = kAppVersionText;
  std::string author = kAppAuthor;
  std::string os = build_os();
  std::string arch = build_arch();
};

struct DiagnosticsReport {
  std::string app_name = kAppName;
  std::string app_version = kAppVersion;
  std::string os = build_os();
  std::string arch = build_arch();
  std::string log_dir;
  std::uint64_t history_count = 0;
  AppConfig config;
  std::vector<std::string> recent_logs;
  std::uint64_t generated_at_ms = 0;
};

}  // namespace norva::app
