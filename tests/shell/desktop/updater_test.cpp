// The update service against a local HTTP server on 127.0.0.1 serving a manifest and a
// package signed in the test.
#include "shell/desktop/updater/updater.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "shell/desktop/updater/http_download.h"
#include "shell/desktop/updater/minisign.h"
#include "shell/desktop/updater/version.h"
#include "tests/shell/desktop/test_signing_key.h"
#include "tests/shell/desktop/update_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_file.h"

namespace norva::desktop::testing {
namespace {

using norva::testing::read_file;
using norva::testing::TempFolder;

// Every test gets a fresh folder holding a program file with mode 0750, a new signing key, a local
// server and a package large enough to arrive in several chunks.
class UpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = folder_ / "norva-calculator";
    std::ofstream(program_) << "old program";
    // The mode is set here so the tests can check that an install keeps it.
    chmod(program_.c_str(), 0750);
  }

  // Builds an updater that trusts signer_'s public key, reports 4.3.0 for linux-x86_64 and
  // installs over program_.
  Updater make_updater() const {
    return Updater(UpdaterConfig{server_.url("/latest.json"), signer_.public_key_base64(), "4.3.0",
                                 "linux-x86_64", program_});
  }

  // Only the program file: no half-written or temporary file left beside it.
  void expect_only_program_in_folder() const {
    std::size_t entries = 0;
    // Counts the folder's entries. Exactly one means only the program file is there.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      ++entries;
    }
    EXPECT_EQ(entries, 1u);
  }

  TempFolder folder_;
  std::filesystem::path program_;
  TestSigningKey signer_;
  UpdateServer server_;
  const std::string package_ = make_package();
};

TEST_F(UpdaterTest, GoodPackageInstallsWithEventsInOrder) {
  // Runs the whole install twice: once signing the raw package and once signing its prehashed
  // digest. The program file is reset first, so the second run again replaces old contents.
  for (const bool prehashed : {false, true}) {
    std::ofstream(program_, std::ios::trunc) << "old program";
    server_.set(
        manifest("4.4.0", server_.url("/package"), signer_.manifest_signature(package_, prehashed)),
        package_);
    Updater updater = make_updater();
    auto checked = updater.check();
    ASSERT_TRUE(checked.ok()) << checked.error().display();
    EXPECT_TRUE(checked->available);
    EXPECT_EQ(checked->current_version, "4.3.0");
    EXPECT_EQ(checked->version, "4.4.0");
    EXPECT_EQ(checked->notes, "Yeni özellikler");
    EXPECT_EQ(checked->pub_date, "2026-12-01T10:00:00Z");

    std::vector<UpdateEvent> events;
    const auto installed =
        updater.download_and_install([&](const UpdateEvent& event) { events.push_back(event); });
    ASSERT_TRUE(installed.ok()) << installed.error().display();
    EXPECT_EQ(read_file(program_), package_);
    struct stat mode {};
    stat(program_.c_str(), &mode);
    // The installed file must keep the original 0750 permissions.
    EXPECT_EQ(mode.st_mode & 07777, 0750u);
    expect_only_program_in_folder();

    // The smallest valid sequence is Started, one Progress event and Finished.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().kind, UpdateEvent::Kind::Started);
    EXPECT_EQ(events.front().content_length, package_.size());
    EXPECT_EQ(events.back().kind, UpdateEvent::Kind::Finished);
    std::size_t downloaded = 0;
    // Every event between the first and the last must be Progress, and their chunk lengths must
    // add up to the package size.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
      EXPECT_EQ(events[i].kind, UpdateEvent::Kind::Progress);
      downloaded += events[i].chunk_length;
    }
    EXPECT_EQ(downloaded, package_.size());
  }
}

TEST_F(UpdaterTest, BadPackagesAreRefusedAndTheProgramStaysUntouched) {
  TestSigningKey stranger;
  std::string tampered = package_;
  // Flips one bit of the middle byte, so the served content no longer matches the bytes that were
  // signed.
  tampered[tampered.size() / 2] ^= 0x20;
  struct Case {
    const char* name;
    std::string path;
    std::string signature;
    std::string served;
  };
  // Each case breaks one thing: the content, the signing key, the transfer length, or the
  // signature itself. The /truncated route announces the full size but sends only half.
  const std::vector<Case> cases = {
      {"tampered", "/package", signer_.manifest_signature(package_), tampered},
      {"wrong key", "/package", stranger.manifest_signature(package_), package_},
      {"truncated", "/truncated", signer_.manifest_signature(package_), package_},
      {"garbage signature", "/package", "bm90IGEgc2lnbmF0dXJl", package_},
  };
  for (const Case& c : cases) {
    server_.set(manifest("5.0.0", server_.url(c.path), c.signature), c.served);
    Updater updater = make_updater();
    const auto installed = updater.download_and_install(nullptr);
    EXPECT_FALSE(installed.ok()) << c.name;
    // After every refusal the program keeps its old content, and no leftover file remains beside
    // it.
    EXPECT_EQ(read_file(program_), "old program") << c.name;
    expect_only_program_in_folder();
  }
}

TEST_F(UpdaterTest, ManifestFaultsAndUnreachableServersAreErrors) {
  const std::string signature = signer_.manifest_signature(package_);
  // Refused manifests: invalid JSON, a non-object, no version, a version that does not parse, an
  // empty signature, a plain-http package address off loopback, and no entry for this platform.
  const std::vector<std::string> bad_manifests = {
      "not json",
      "[1,2]",
      R"({"notes": "no version"})",
      manifest("four", server_.url("/package"), signature),
      manifest("4.4.0", server_.url("/package"), ""),
      manifest("4.4.0", "http://example.com/package", signature),
      nlohmann::json{{"version", "4.4.0"}, {"platforms", {{"windows-x86_64", {}}}}}.dump(),
  };
  for (const std::string& text : bad_manifests) {
    server_.set(text, package_);
    EXPECT_FALSE(make_updater().check().ok()) << text;
  }

  // No server is expected on port 1 of loopback, so both check and install must fail and leave the
  // program unchanged.
  Updater unreachable(UpdaterConfig{"http://127.0.0.1:1/latest.json", signer_.public_key_base64(),
                                    "4.3.0", "linux-x86_64", program_});
  EXPECT_FALSE(unreachable.check().ok());
  EXPECT_FALSE(unreachable.download_and_install(nullptr).ok());
  EXPECT_EQ(read_file(program_), "old program");
}

TEST_F(UpdaterTest, SameOrOlderVersionIsNoUpdate) {
  // A version equal to the current one, an older one and a prerelease of the current one all count
  // as no update, and install then fails.
  for (const char* version : {"4.3.0", "4.2.9", "4.3.0-beta.1"}) {
    server_.set(manifest(version, server_.url("/package"), signer_.manifest_signature(package_)),
                package_);
    Updater updater = make_updater();
    auto checked = updater.check();
    ASSERT_TRUE(checked.ok()) << version;
    EXPECT_FALSE(checked->available) << version;
    EXPECT_FALSE(updater.download_and_install(nullptr).ok()) << version;
  }
  EXPECT_EQ(read_file(program_), "old program");
}

TEST_F(UpdaterTest, APlaceholderKeyNeverOffersAnUpdate) {
  server_.set(manifest("5.0.0", server_.url("/package"), signer_.manifest_signature(package_)),
              package_);
  UpdaterConfig config{server_.url("/latest.json"), signer_.public_key_base64(), "4.3.0",
                       "linux-x86_64", program_};
  // With placeholder_key set, check still succeeds but reports no update even for 5.0.0, and
  // install fails.
  config.placeholder_key = true;
  Updater updater(config);
  const auto checked = updater.check();
  ASSERT_TRUE(checked.ok()) << checked.error().display();
  EXPECT_FALSE(checked->available);
  EXPECT_EQ(checked->current_version, "4.3.0");
  EXPECT_FALSE(updater.download_and_install(nullptr).ok());
  EXPECT_EQ(read_file(program_), "old program");
}

TEST(UpdateUrl, HttpsEverywhereButPlainHttpOnlyOnLoopback) {
  // Accepted: https to any host, and plain http only to 127.x.x.x or [::1].
  for (const char* url : {"https://updates.example.org/app/latest.json", "http://127.0.0.1:8080/x",
                          "http://127.1.2.3/x", "http://[::1]:9/latest.json"}) {
    EXPECT_TRUE(check_update_url(url).ok()) << url;
  }
  // Refused: plain http to other hosts, host names that only begin like a loopback address, other
  // schemes, an empty host, user info, and a space in the host.
  for (const char* url : {"http://example.org/latest.json", "http://localhost.evil.org/x",
                          "http://127.0.0.1.evil.org/x", "ftp://127.0.0.1/x", "https://",
                          "http://user@127.0.0.1/x", "file:///etc/passwd", "https://a b/x"}) {
    EXPECT_FALSE(check_update_url(url).ok()) << url;
  }
}

TEST(UpdaterConfiguration, BuiltInKeyAndEndpointAreUsable) {
  const UpdaterConfig config = builtin_updater_config("/usr/bin/norva-calculator");
  // The built-in key must be exactly 152 base64 characters and must also parse as a minisign
  // public key.
  EXPECT_EQ(config.public_key_base64.size(), 152u);
  EXPECT_TRUE(minisign::parse_public_key_base64(config.public_key_base64).ok());
  EXPECT_TRUE(config.endpoint.starts_with("https://"));
  EXPECT_TRUE(config.endpoint.ends_with("latest.json"));
  EXPECT_EQ(config.current_version, "4.3.0");
}

TEST(ReleaseVersion, OrderingFollowsReleaseRules) {
  // Each pair is strictly ascending. Numeric fields compare as numbers (9 < 10), a prerelease
  // sorts before its release, more prerelease fields sort after fewer, numeric identifiers compare
  // as numbers (2 < 10), and a numeric identifier sorts before an alphanumeric one.
  const std::vector<std::pair<std::string, std::string>> ascending = {
      {"4.3.0", "4.3.1"},
      {"4.3.9", "4.10.0"},
      {"v4.3.0", "5.0.0"},
      {"4.4.0-alpha", "4.4.0"},
      {"4.4.0-alpha", "4.4.0-alpha.1"},
      {"4.4.0-alpha.2", "4.4.0-alpha.10"},
      {"4.4.0-2", "4.4.0-beta"},
  };
  for (const auto& [lower, higher] : ascending) {
    const auto a = parse_release_version(lower);
    const auto b = parse_release_version(higher);
    ASSERT_TRUE(a && b) << lower << " " << higher;
    EXPECT_LT(*a, *b) << lower << " < " << higher;
  }
  // Build metadata after "+" is ignored when versions are compared.
  EXPECT_EQ(*parse_release_version("4.3.0+build.7"), *parse_release_version("4.3.0"));
  // Rejected: an empty string, two or four numbers, a leading zero, a non-numeric field, an empty
  // prerelease, and an empty identifier between dots.
  for (const char* bad : {"", "4.3", "4.3.0.1", "04.3.0", "4.x.0", "4.3.0-", "4.3.0-a..b"}) {
    EXPECT_FALSE(parse_release_version(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace norva::desktop::testing
