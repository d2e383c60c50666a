/*
 * Checks which addresses and folders the opener accepts, and that open_url and open_folder start a
 * program only after that check passes. The program name "true" gives a command that exists and
 * succeeds. A name with no matching program gives an error of kind System. An address that fails
 * the check gives InvalidParameter, and the program is never tried.
 */
#include "shell/desktop/opener.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace norva::desktop {
namespace {

TEST(Opener, OnlyHttpsAddressesAreOpened) {
  for (const char* url : {"https://brenlow.example/norva", "https://a.b/c?d=e#f",
                          "https://a.b/user@x", "https://a.b/\u202e-ok-in-the-path"}) {
    // Only lowercase https with a non-empty host is accepted. A query, a fragment, an @ after the
    // host and a direction override inside the path do not make an address fail.
    EXPECT_TRUE(check_openable_url(url).ok()) << url;
  }
  // Every address here is refused: other schemes, an uppercase scheme, an empty host, spaces or
  // line breaks, bare paths, text that looks like a command option, user info before the host, and
  // direction-control characters inside the host.
  for (const char* url :
       {"http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https://",
        "HTTPS://example.org", "https://exa mple.org", "https://example.org/\n--x", "https://@evil",
        "/usr/bin/xterm", "-e https://example.org", "norva://app/index.html",
        // User info or a reordering character in the host hides where the address goes.
        "https://brenlow.example@evil.example/", "https://user:pw@evil.example",
        "https://evil\u202Eelpmaxe.com/", "https://a\u200Fb.example/", "https://a\u2066b.example/",
        "https://a\u061Cb.example/"}) {
    const auto checked = check_openable_url(url);
    EXPECT_FALSE(checked.ok()) << url;
  }
}

TEST(Opener, OnlyExistingAbsoluteFoldersAreOpened) {
  norva::testing::TempFolder folder;
  const auto file = folder / "program.sh";
  std::ofstream(file) << "#!/bin/sh\n";
  EXPECT_TRUE(check_openable_folder(folder.path()).ok());
  // The file exists but is not a folder, so it is refused. A folder must exist, be a directory and
  // be given as an absolute path.
  EXPECT_FALSE(check_openable_folder(file).ok());
  EXPECT_FALSE(check_openable_folder(folder / "missing").ok());
  EXPECT_FALSE(check_openable_folder("relative/folder").ok());
}

TEST(Opener, StartsTheProgramOrReportsWhyNot) {
  norva::testing::TempFolder folder;
  EXPECT_TRUE(open_url("https://example.org", "true").ok());
  EXPECT_TRUE(open_folder(folder.path(), "true").ok());
  const auto missing = open_folder(folder.path(), "norva-no-such-program");
  ASSERT_FALSE(missing.ok());
  // A program that cannot be started is reported as System. This keeps it apart from the
  // InvalidParameter kind that a refused address gets below.
  EXPECT_EQ(missing.error().kind, core::ErrorKind::System);
  // A refused address never reaches the program.
  EXPECT_EQ(open_url("file:///etc/passwd", "norva-no-such-program").error().kind,
            core::ErrorKind::InvalidParameter);
}

}  // namespace
}  // namespace norva::desktop
