/*
 * Checks the interface files built into the program. load_asset maps a request path to an embedded
 * file and inflates it to its recorded size, and inflate_exact does that inflation for zlib data.
 * content_type_for, whose table the embedded pages share with served folders, is checked too.
 */
#include "shell/desktop/embedded_assets.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

#include "shell/static_files.h"

namespace norva::desktop {
namespace {

TEST(EmbeddedAssets, IndexIsServedForTheRootAndQueriesAreIgnored) {
  const auto index = load_asset("/index.html");
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(index->mime_type, "text/html; charset=utf-8");
  EXPECT_NE(index->bytes.find("<html"), std::string::npos);
  // "/", a query, a fragment and a missing leading slash all resolve to the same index bytes.
  for (const char* path : {"/", "/?x=1", "/index.html#top", "index.html"}) {
    const auto same = load_asset(path);
    ASSERT_TRUE(same.has_value()) << path;
    EXPECT_EQ(same->bytes, index->bytes) << path;
  }
  // Every embedded file inflates to its recorded size.
  for (const EmbeddedAsset& asset : embedded_asset_table()) {
    EXPECT_TRUE(load_asset(asset.path).has_value()) << asset.path;
  }
}

TEST(EmbeddedAssets, UnknownPathsAreNotFound) {
  // Lookups are exact: there is no path normalising and no case folding, and a folder path has no
  // index.
  for (const char* path : {"/missing.js", "/../index.html", "/INDEX.HTML", "/assets/"}) {
    EXPECT_FALSE(load_asset(path).has_value()) << path;
  }
}

TEST(EmbeddedAssets, InflateRejectsWrongSizesAndCorruptData) {
  const std::string text = "embedded interface bytes, repeated, repeated, repeated";
  std::vector<unsigned char> packed(compressBound(text.size()));
  uLongf length = packed.size();
  ASSERT_EQ(
      compress(packed.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size()),
      Z_OK);
  packed.resize(length);
  EXPECT_EQ(inflate_exact(packed, text.size()), text);
  // The expected size must match exactly; asking for one byte fewer or one more is refused.
  EXPECT_FALSE(inflate_exact(packed, text.size() - 1).has_value());
  EXPECT_FALSE(inflate_exact(packed, text.size() + 1).has_value());
  std::vector<unsigned char> corrupt = packed;
  // Flipping every bit of a middle byte breaks the stream or its checksum, so no value comes back.
  corrupt[corrupt.size() / 2] ^= 0xFF;
  EXPECT_FALSE(inflate_exact(corrupt, text.size()).has_value());
}

// The embedded pages are typed by the same table as the served folder's files.
TEST(EmbeddedAssets, ContentTypes) {
  EXPECT_EQ(shell::content_type_for("/assets/index-4f2a.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(shell::content_type_for("/assets/index.css"), "text/css; charset=utf-8");
  EXPECT_EQ(shell::content_type_for("/logo.svg"), "image/svg+xml");
  EXPECT_EQ(shell::content_type_for("/font.woff2"), "font/woff2");
  // Unknown extensions fall back to application/octet-stream.
  EXPECT_EQ(shell::content_type_for("/data.bin"), "application/octet-stream");
}

}  // namespace
}  // namespace norva::desktop
