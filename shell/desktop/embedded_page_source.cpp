/*
 * Adapts load_asset to the HTTP bridge's page callback, copying the MIME type into an owned
 * string; a missing or broken asset yields nullopt.
 */
#include "shell/desktop/embedded_page_source.h"

#include "shell/desktop/embedded_assets.h"

namespace norva::desktop {

shell::PageSource embedded_page_source() {
  return [](std::string_view path) -> std::optional<shell::ServedPage> {
    std::optional<AssetContent> asset = load_asset(path);
    if (!asset) return std::nullopt;
    return shell::ServedPage{std::move(asset->bytes), std::string(asset->mime_type)};
  };
}

}  // namespace norva::desktop
