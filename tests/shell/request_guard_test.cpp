#include "shell/request_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace norva::shell {
namespace {

TEST(RequestGuardTest, OnlyLoopbackHostWithThisPortIsAccepted) {
  const struct {
    const char* host;
    bool accepted;
  } cases[] = {
      {"127.0.0.1:8470", true},
      {"localhost:8470", true},
      {"LocalHost:8470", true},
      {"127.0.0.1:8471", false},  // another port: another server
      {"127.0.0.1", false},       // port 80 implied
      {"evil.example:8470", false},
      {"127.0.0.1.evil.example:8470", false},
      {"localhost:8470.evil.example", false},
      {"[::1]:8470", false},
      {"0.0.0.0:8470", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_loopback_host(c.host, 8470), c.accepted) << c.host;
  }
  // Without a port, Host is accepted only when the server's own port is 80, the implied default.
  EXPECT_TRUE(is_loopback_host("localhost", 80));
}

TEST(RequestGuardTest, OriginMayBeAbsentOrThisServerOnly) {
  // A request with no Origin header at all is accepted.
  EXPECT_TRUE(is_own_origin(std::nullopt, 8470));
  const struct {
    const char* origin;
    bool accepted;
  } cases[] = {
      {"http://127.0.0.1:8470", true},
      {"http://localhost:8470", true},
      {"https://127.0.0.1:8470", false},
      {"http://127.0.0.1:9999", false},
      {"http://evil.example", false},
      {"http://localhost:8470.evil.example", false},
      {"null", false},  // sandboxed frames and file pages
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_own_origin(std::optional<std::string_view>(c.origin), 8470), c.accepted)
        << c.origin;
  }
}

}  // namespace
}  // namespace norva::shell
