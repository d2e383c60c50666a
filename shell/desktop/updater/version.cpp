/*
 * Parses and orders release version strings. parse_release_version drops a leading "v" and
 * everything from the first "+", splits the core at the first "-", and requires exactly three
 * dot-separated decimal numbers without leading zeros. The remainder becomes pre-release
 * identifiers of letters, digits and hyphens. operator<=> compares major, minor and patch
 * numerically, ranks a version without pre-release above one with it, then compares identifiers
 * pairwise.
 */
#include "shell/desktop/updater/version.h"

#include <algorithm>
#include <charconv>

namespace norva::desktop {

namespace {

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::uint64_t> number(std::string_view text) {
  // "0" passes and "01" fails; from_chars reports out-of-range above 2^64-1, so an overflowing
  // number also gives nothing.
  if (!all_digits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Always yields at least one part, and empty pieces are kept: "1..2" gives "1", "" and "2", so
// callers can reject them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Numeric identifiers compare as numbers and sort before alphanumeric ones.
std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  const bool a_number = all_digits(a);
  const bool b_number = all_digits(b);
  if (a_number && b_number) {
    // Different lengths decide first, so "9" sorts before "10" with no numeric conversion; equal
    // lengths compare character by character.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a <=> b;
  }
  if (a_number != b_number)
    return a_number ? std::strong_ordering::less : std::strong_ordering::greater;
  return a <=> b;
}

}  // namespace

std::strong_ordering operator<=>(const ReleaseVersion& a, const ReleaseVersion& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // A release sorts after its pre-releases.
  if (a.pre_release.empty() != b.pre_release.empty()) {
    return a.pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  // Shared identifiers decide first, then the longer list wins: "alpha" sorts before "alpha.1".
  const std::size_t common = std::min(a.pre_release.size(), b.pre_release.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (auto c = compare_identifier(a.pre_release[i], b.pre_release[i]); c != 0) return c;
  }
  return a.pre_release.size() <=> b.pre_release.size();
}

std::optional<ReleaseVersion> parse_release_version(std::string_view text) {
  if (text.starts_with('v')) text.remove_prefix(1);
  // Build metadata is dropped, so "1.2.3+a" equals "1.2.3".
  text = text.substr(0, text.find('+'));
  // Only the first dash splits; later dashes stay inside identifiers, so "1.2.3-rc-1" has the
  // single identifier "rc-1".
  const std::size_t dash = text.find('-');
  const auto core_parts = split(text.substr(0, dash), '.');
  if (core_parts.size() != 3) return std::nullopt;
  ReleaseVersion version;
  const auto major = number(core_parts[0]);
  const auto minor = number(core_parts[1]);
  const auto patch = number(core_parts[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  if (dash != std::string_view::npos) {
    for (std::string_view part : split(text.substr(dash + 1), '.')) {
      const bool allowed = std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
      });
      if (part.empty() || !allowed) return std::nullopt;
      version.pre_release.emplace_back(part);
    }
  }
  return version;
}

}  // namespace norva::desktop
