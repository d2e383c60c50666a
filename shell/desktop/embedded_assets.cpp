/*
 * Serves the compiled-in interface files. load_asset normalizes a request path, finds it in the
 * generated table by linear search and inflates it with inflate_exact, which rejects any size
 * mismatch.
 */
#include "shell/desktop/embedded_assets.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

#include "shell/static_files.h"

namespace norva::desktop {

std::optional<std::string> inflate_exact(std::span<const unsigned char> compressed,
                                         std::size_t size) {
  // One spare byte tells an asset that inflates to more than recorded from an exact fit.
  std::string out(size + 1, '\0');
  uLongf produced = static_cast<uLongf>(out.size());
  // `produced` goes in as the capacity and comes back as the bytes written. An asset larger than
  // recorded either fills the spare byte or overflows, and both fail. Example: size 10 gives an
  // 11-byte buffer.
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &produced, compressed.data(),
                 static_cast<uLong>(compressed.size())) != Z_OK ||
      produced != size) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

std::optional<AssetContent> load_asset(std::string_view request_path) {
  // Example: "/docs/?v=2" becomes "/docs/index.html", and "app.js" becomes "/app.js".
  std::string path(request_path.substr(0, request_path.find_first_of("?#")));
  if (path.empty() || path.back() == '/') path += "index.html";
  if (!path.starts_with('/')) path.insert(path.begin(), '/');
  const auto table = embedded_asset_table();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const EmbeddedAsset& asset) { return asset.path == path; });
  if (found == table.end()) return std::nullopt;
  auto bytes = inflate_exact(found->compressed, found->size);
  if (!bytes) return std::nullopt;
  return AssetContent{std::move(*bytes), shell::content_type_for(path)};
}

}  // namespace norva::desktop
