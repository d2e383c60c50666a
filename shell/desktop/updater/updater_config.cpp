// The update endpoint and key are build settings (NORVA_UPDATE_ENDPOINT, NORVA_UPDATE_PUBKEY).
#include "app/app_info.h"
#include "shell/desktop/app_identity.h"
#include "shell/desktop/updater/updater.h"

namespace norva::desktop {

// Builds the configuration from build-time macros; the platform key joins build_os and build_arch
// with a dash and is looked up in the manifest's platforms object.
UpdaterConfig builtin_updater_config(const std::filesystem::path& executable) {
  UpdaterConfig config;
  config.endpoint = NORVA_UPDATE_ENDPOINT;
  config.public_key_base64 = NORVA_UPDATE_PUBKEY;
  config.placeholder_key = NORVA_UPDATE_KEY_IS_PLACEHOLDER;
  config.current_version = kPackageVersion;
  config.platform = std::string(app::build_os()) + "-" + app::build_arch();
  config.executable = executable;
  return config;
}

}  // namespace norva::desktop
