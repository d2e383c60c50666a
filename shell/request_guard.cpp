#include "shell/request_guard.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace norva::shell {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool is_loopback_authority(std::string_view authority, std::uint16_t port) {
  const std::string lowered = lower(authority);
  const std::string port_text = std::to_string(port);
  for (std::string_view name : {"127.0.0.1", "localhost"}) {
    // The bare name passes only on port 80. For port 8080, "localhost" fails but "LOCALHOST:8080"
    // matches after lower-casing.
    if (port == 80 && lowered == name) return true;
    std::string expected(name);
    expected += ':';
    expected += port_text;
    if (lowered == expected) return true;
  }
  return false;
}

}  // namespace

bool is_loopback_host(std::string_view host_header, std::uint16_t port) {
  return is_loopback_authority(host_header, port);
}

bool is_own_origin(std::optional<std::string_view> origin_header, std::uint16_t port) {
  if (!origin_header) return true;
  constexpr std::string_view kScheme = "http://";
  const std::string origin = lower(*origin_header);
  if (!origin.starts_with(kScheme)) return false;
  return is_loopback_authority(std::string_view(origin).substr(kScheme.size()), port);
}

}  // namespace norva::shell
