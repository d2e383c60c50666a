// Release version numbers "MAJOR.MINOR.PATCH" with an optional "-pre-release" part (which
// sorts before the release) and "+build" part (ignored); a leading "v" is allowed.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norva::desktop {

struct ReleaseVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers

  friend std::strong_ordering operator<=>(const ReleaseVersion& a, const ReleaseVersion& b);
  friend bool operator==(const ReleaseVersion& a, const ReleaseVersion& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
};

std::optional<ReleaseVersion> parse_release_version(std::string_view text);

}  // namespace norva::desktop
