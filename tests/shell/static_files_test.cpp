/*
 * Tests resolve_static_path, which maps a request path to a file inside the served folder, and
 * content_type_for, which picks a media type from a file's extension. SetUp builds a dist folder
 * holding index.html and assets/app.js. It also places a secret file beside dist and a symlink to
 * it inside assets, so the refusal test can check that a link out of the folder is not followed.
 */
#include "shell/static_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/shell/shell_test_support.h"

namespace norva::shell {
namespace {

namespace fs = std::filesystem;

class StaticFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "assets");
    std::ofstream(root_ / "index.html") << "<html></html>";
    std::ofstream(root_ / "assets" / "app.js") << "1";
    std::ofstream(folder_.path() / "secret.txt") << "secret";
    fs::create_symlink(folder_.path() / "secret.txt", root_ / "assets" / "leak.txt");
  }

  testing::TempFolder folder_;
  fs::path root_ = folder_.path() / "dist";
};

TEST_F(StaticFilesTest, MapsPathsInsideTheFolder) {
  // Expected results are canonical paths, so comparisons hold even when the temporary folder is
  // itself reached through a link.
  const fs::path root = fs::canonical(root_);
  EXPECT_EQ(resolve_static_path(root_, "/"), root / "index.html");
  EXPECT_EQ(resolve_static_path(root_, "/index.html"), root / "index.html");
  EXPECT_EQ(resolve_static_path(root_, "/assets/app.js"), root / "assets" / "app.js");
  EXPECT_EQ(resolve_static_path(root_, "//assets//app.js"), root / "assets" / "app.js");
  // A folder path resolves to that folder's index.html.
  EXPECT_EQ(resolve_static_path(root_, "/assets"), root / "assets" / "index.html");
  EXPECT_EQ(resolve_static_path(root_ / "", "/index.html"), root / "index.html");
}

TEST_F(StaticFilesTest, RefusesEveryWayOut) {
  // Refused: any ".." or "." segment, even one that stays inside; a name starting with a dot;
  // backslash separators; a path without a leading '/'; the empty path; and the symlink leading
  // out of the folder.
  for (const char* path :
       {"/../secret.txt", "/assets/../../secret.txt", "/assets/../index.html", "/./index.html",
        "/.hidden", "/..", "/assets\\..\\..\\secret.txt", "index.html", "", "/assets/leak.txt"}) {
    EXPECT_EQ(resolve_static_path(root_, path), std::nullopt) << path;
  }
  // The explicit length 17 keeps the embedded NUL and what follows it, and this whole view must be
  // refused.
  EXPECT_EQ(resolve_static_path(root_, std::string_view("/index.html\0/../x", 17)), std::nullopt);
}

TEST(ContentTypeTest, FollowsTheExtension) {
  // The extension is matched without regard to case, so .HTML counts as html; unknown or missing
  // extensions fall back to application/octet-stream.
  EXPECT_EQ(content_type_for("a/index.HTML"), "text/html; charset=utf-8");
  EXPECT_EQ(content_type_for("app.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(content_type_for("style.css"), "text/css; charset=utf-8");
  EXPECT_EQ(content_type_for("logo.svg"), "image/svg+xml");
  EXPECT_EQ(content_type_for("data.bin"), "application/octet-stream");
  EXPECT_EQ(content_type_for("README"), "application/octet-stream");
  EXPECT_EQ(content_type_for("engine.wasm"), "application/wasm");
}

}  // namespace
}  // namespace norva::shell
