// The update service: reads the release manifest at the configured endpoint
//   {"version": "4.4.0", "notes": "...", "pub_date": "2026-12-01T10:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "<base64 .minisig>"}}}
// compares versions, and installs a newer package after verifying its minisign signature
// against the built-in key. Nothing on disk changes unless the signature holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/support/result.h"

namespace norva::desktop {

struct UpdaterConfig {
  std::string endpoint;           // https address of latest.json
  std::string public_key_base64;  // base64 of the minisign public-key file
  std::string current_version;
  std::string platform;              // manifest key, e.g. "linux-x86_64"
  std::filesystem::path executable;  // the file an update replaces
  std::size_t max_manifest_bytes = 1u << 20;
  std::size_t max_package_bytes = 512u << 20;
  // The build kept the placeholder key: no package could ever be verified, so the server is
  // never asked and every check reports no update.
  bool placeholder_key = false;
};

// The built-in configuration of this program (build settings).
UpdaterConfig builtin_updater_config(const std::filesystem::path& executable);

struct UpdateCheck {
  bool available = false;
  std::string current_version;
  std::string version;  // the offered version, empty when none
  std::string notes;
  std::string pub_date;
};

struct UpdateEvent {
  enum class Kind { Started, Progress, Finished };
  Kind kind = Kind::Started;
  std::optional<std::uint64_t> content_length;  // Started
  std::size_t chunk_length = 0;                 // Progress
};

class Updater {
 public:
  explicit Updater(UpdaterConfig config);

  // Remembers an offered newer version for download_and_install.
  core::Result<UpdateCheck> check();

  // Installs the remembered update (checking first when there is none): streams the package
  // with Started, Progress..., Finished events, verifies it, replaces the executable.
  core::Status download_and_install(const std::function<void(const UpdateEvent&)>& on_event);

  const UpdaterConfig& config() const { return config_; }

 private:
  struct Offer {
    std::string version;
    std::string url;
    std::string signature;
  };

  UpdaterConfig config_;
  std::mutex mutex_;
  std::optional<Offer> pending_;
};

}  // namespace norva::desktop
