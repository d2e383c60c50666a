// The interface pages compiled into the program: each file zlib-compressed under its path
// from the interface root ("/index.html", "/assets/app.js"). The table itself is generated at
// build time by tools/embed_assets from ui/dist (or fallback_ui when the interface has not
// been built).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace norva::desktop {

struct EmbeddedAsset {
  std::string_view path;
  std::size_t size = 0;  // uncompressed
  std::span<const unsigned char> compressed;
};

// Defined by the generated source.
std::span<const EmbeddedAsset> embedded_asset_table();

// A served file: its bytes and MIME type.
struct AssetContent {
  std::string bytes;
  std::string_view mime_type;
};

// The asset a request path names: the query and fragment are ignored, "/" and folder paths
// mean their index.html. nullopt when no such asset exists or it does not inflate to its
// recorded size.
std::optional<AssetContent> load_asset(std::string_view request_path);

// zlib inflate of `compressed` into exactly `size` bytes; nullopt on any fault.
std::optional<std::string> inflate_exact(std::span<const unsigned char> compressed,
                                         std::size_t size);

}  // namespace norva::desktop
