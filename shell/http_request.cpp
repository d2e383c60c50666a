/*
 * Parses the head of an HTTP/1.0 or HTTP/1.1 request strictly and reports a status code instead of
 * guessing. parse_request_head runs parse_head, which checks the size and the blank line and
 * parses the request line: method token, origin-form target and version, with a percent-decoded
 * path. parse_head then reads each header line, counting Host and Content-Length and noting
 * Transfer-Encoding, and finally derives keep_alive from Connection. A non-zero code refuses the
 * request, and the partly filled request is replaced by an empty one.
 */
#include "shell/http_request.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace norva::shell {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kMaxMethodBytes = 16;

// Bytes are cast to unsigned char before tolower, because a negative char value is undefined for
// it.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// RFC 9110 token characters: header names and methods.
bool is_token(std::string_view text) {
  // An empty name is not a token, so a header line ": x" is refused.
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

// Visible characters, spaces and tabs; no other control byte (NUL, CR, LF) may hide in a value.
bool is_field_value(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses DEL and every control byte except tab; bytes at or above 0x80 pass.
    return (u < 0x20 && c != '\t') || u == 0x7f;
  });
}

// Trims only spaces and tabs.
std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Does a comma-separated Connection value name `option`?
bool names_option(std::string_view list, std::string_view option) {
  // "keep-alive, Close" names "close": each item is trimmed and compared without case.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (equals_ignoring_case(trim_spaces(list.substr(0, comma)), option)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// The request line: METHOD SP origin-form-target SP HTTP/1.x, single spaces.
int parse_request_line(std::string_view line, HttpRequest& request, bool& http_1_1) {
  // "GET / HTTP/1.1" splits cleanly; a line with a single space fails here, and "GET /a b
  // HTTP/1.1" leaves "/a b" as the target, which the visibility check refuses.
  const std::size_t first = line.find(' ');
  const std::size_t last = line.rfind(' ');
  if (first == std::string_view::npos || first == last) return 400;
  const std::string_view method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, last - first - 1);
  const std::string_view version = line.substr(last + 1);
  if (!is_token(method) || method.size() > kMaxMethodBytes) return 400;
  if (version == "HTTP/1.1") {
    http_1_1 = true;
  } else if (version == "HTTP/1.0") {
    http_1_1 = false;
  } else {
    // A well-formed but unsupported version such as "HTTP/2.0" gets 505; anything else is
    // malformed, 400.
    return version.starts_with("HTTP/") ? 505 : 400;
  }
  if (target.size() > kMaxRequestTargetBytes) return 414;
  // Only the origin form: this server is nobody's proxy.
  if (!target.starts_with('/')) return 400;
  const bool visible = std::all_of(target.begin(), target.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f;
  });
  if (!visible) return 400;
  // The query is left out of the decoded path but kept in the raw target.
  std::optional<std::string> path = percent_decode(target.substr(0, target.find('?')));
  if (!path) return 400;
  request.method = method;
  request.target = target;
  request.path = std::move(*path);
  return 0;
}

// Content-Length: digits only, no sign or spaces inside; the one way a body is framed.
int parse_content_length(std::string_view value, std::size_t max_body_bytes, std::size_t& length) {
  // At most 19 digits always fits in unsigned long long, so from_chars cannot overflow; "", "+5"
  // and "5 5" are all 400.
  if (value.empty() || value.size() > 19 ||
      !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 400;
  }
  unsigned long long parsed = 0;
  std::from_chars(value.data(), value.data() + value.size(), parsed);
  // Too large a body is refused with 413 before any of it is read.
  if (parsed > max_body_bytes) return 413;
  length = static_cast<std::size_t>(parsed);
  return 0;
}

int parse_head(std::string_view head, std::size_t max_body_bytes, HttpRequest& request) {
  if (head.size() > kMaxRequestHeadBytes) return 431;
  if (!head.ends_with("\r\n\r\n")) return 400;
  // Removing one CRLF leaves each remaining line ending in CRLF, so every find below succeeds and
  // the loop ends when head is empty.
  head.remove_suffix(kLineEnd.size());  // the blank line

  std::size_t end = head.find(kLineEnd);
  bool http_1_1 = true;
  if (const int refusal = parse_request_line(head.substr(0, end), request, http_1_1)) {
    return refusal;
  }
  head.remove_prefix(end + kLineEnd.size());

  int hosts = 0;
  int lengths = 0;
  bool chunked_or_other_coding = false;
  while (!head.empty()) {
    end = head.find(kLineEnd);
    const std::string_view line = head.substr(0, end);
    head.remove_prefix(end + kLineEnd.size());
    // Checked before adding, so at most kMaxHeaderCount headers are kept.
    if (request.headers.size() == kMaxHeaderCount) return 431;
    const std::size_t colon = line.find(':');
    // No space before the colon and no folded continuation lines: both smuggle headers.
    if (colon == std::string_view::npos || !is_token(line.substr(0, colon))) return 400;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trim_spaces(line.substr(colon + 1));
    if (!is_field_value(value)) return 400;
    if (equals_ignoring_case(name, "Host")) ++hosts;
    if (equals_ignoring_case(name, "Transfer-Encoding")) chunked_or_other_coding = true;
    if (equals_ignoring_case(name, "Content-Length")) {
      ++lengths;
      if (const int refusal = parse_content_length(value, max_body_bytes, request.content_length)) {
        return refusal;
      }
    }
    request.headers.emplace_back(name, value);
  }
  // HTTP/1.1 needs exactly one Host while 1.0 may have none; two Content-Length headers are
  // refused even when they agree.
  if (hosts > 1 || (http_1_1 && hosts == 0) || lengths > 1) return 400;
  // Any Transfer-Encoding is refused: together with Content-Length it gives 400, alone 411, since
  // Content-Length is the only framing accepted.
  if (chunked_or_other_coding) return lengths > 0 ? 400 : 411;

  const std::optional<std::string_view> connection = request.header("Connection");
  // HTTP/1.1 keeps the connection unless "close" is named; HTTP/1.0 keeps it only when
  // "keep-alive" is named.
  request.keep_alive = http_1_1 ? !(connection && names_option(*connection, "close"))
                                : (connection && names_option(*connection, "keep-alive"));
  return 0;
}

}  // namespace

// Case-insensitive linear scan; with duplicate names the first header wins.
std::optional<std::string_view> HttpRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (equals_ignoring_case(key, name)) return value;
  }
  return std::nullopt;
}

// "%41" becomes "A"; "%4" and "%zz" give nothing, and "+" stays as it is.
std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hex_value(text[i + 1]);
    const int low = hex_value(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

RequestHead parse_request_head(std::string_view head, std::size_t max_body_bytes) {
  RequestHead parsed;
  parsed.refusal = parse_head(head, max_body_bytes, parsed.request);
  // A refused request carries no partial fields.
  if (parsed.refusal != 0) parsed.request = HttpRequest{};
  return parsed;
}

}  // namespace norva::shell
