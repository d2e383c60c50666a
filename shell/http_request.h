// Reading one HTTP/1.1 request head as the loopback server receives it: the request line and
// the header lines, with the limits a local server needs. Bodies are taken by Content-Length
// only; chunked request bodies are refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norva::shell {

inline constexpr std::size_t kMaxRequestHeadBytes = 64u * 1024u;
inline constexpr std::size_t kMaxRequestTargetBytes = 8u * 1024u;
inline constexpr std::size_t kMaxHeaderCount = 100;

struct HttpRequest {
  std::string method;
  std::string target;  // as sent, query included
  std::string path;    // the target's path, percent-decoded
  std::vector<std::pair<std::string, std::string>> headers;
  std::size_t content_length = 0;
  bool keep_alive = true;
  std::string body;

  // The value of the first header named `name` (case-insensitive).
  std::optional<std::string_view> header(std::string_view name) const;
};

// A parsed head, or the status that refuses it (400, 411, 413, 414, 431, 505).
struct RequestHead {
  HttpRequest request;
  int refusal = 0;
};

// `head` runs from the request line to the blank line that ends the head, both included.
RequestHead parse_request_head(std::string_view head, std::size_t max_body_bytes);

// "%2e" and the like decoded; nullopt for a malformed escape.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace norva::shell
