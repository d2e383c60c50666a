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

// The operating system and processor the program was built for.
#if defined(_WIN32)
inline constexpr const char* kBuildOs = "windows";
#elif defined(__APPLE__)
inline constexpr const char* kBuildOs = "macos";
#elif defined(__linux__)
inline constexpr const char* kBuildOs = "linux";
#elif defined(__FreeBSD__)
inline constexpr const char* kBuildOs = "freebsd";
#else
inline constexpr const char* kBuildOs = "unknown";
#endif

#if defined(__x86_64__) || defined(_M_X64)
inline constexpr const char* kBuildArch = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
inline constexpr const char* kBuildArch = "aarch64";
#elif defined(__i386__) || defined(_M_IX86)
inline constexpr const char* kBuildArch = "x86";
#elif defined(__arm__) || defined(_M_ARM)
inline constexpr const char* kBuildArch = "arm";
#elif defined(__riscv) && __riscv_xlen == 64
inline constexpr const char* kBuildArch = "riscv64";
#else
inline constexpr const char* kBuildArch = "unknown";
#endif

struct AppInfo {
  std::string name = kAppName;
  std::string version = kAppVersionText;
  std::string author = kAppAuthor;
  std::string os = kBuildOs;
  std::string arch = kBuildArch;
};

struct DiagnosticsReport {
  std::string app_name = kAppName;
  std::string app_version = kAppVersion;
  std::string os = kBuildOs;
  std::string arch = kBuildArch;
  std::string log_dir;
  std::uint64_t history_count = 0;
  AppConfig config;
  std::vector<std::string> recent_logs;
  std::uint64_t generated_at_ms = 0;
};

}  // namespace norva::app
