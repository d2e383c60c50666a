/*
 * Checks update addresses and downloads them with cpp-httplib. split_url breaks a URL into scheme,
 * host, origin and path. check_update_url accepts https anywhere, and http only to a loopback
 * host. http_get follows redirects itself so that each target passes the same check. All requests
 * share one deadline, a byte cap and a check against the announced length.
 */
#include "shell/desktop/updater/http_download.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>

namespace norva::desktop {

namespace {

// The loop runs with redirects from 0 to 5, so at most six requests are made in all.
constexpr int kMaxRedirects = 5;

core::EngineError failure(std::string detail) {
  return core::make_error(core::ErrorKind::System, std::move(detail));
}

struct SplitUrl {
  std::string scheme;
  std::string host;    // without brackets
  std::string origin;  // scheme://host[:port]
  std::string path;    // from the first '/', at least "/"
};

std::optional<SplitUrl> split_url(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  SplitUrl split;
  split.scheme = std::string(url.substr(0, scheme_end));
  std::transform(split.scheme.begin(), split.scheme.end(), split.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string_view rest = url.substr(scheme_end + 3);
  const std::size_t path_start = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, path_start);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  split.origin = split.scheme + "://" + std::string(authority);
  split.path = path_start == std::string_view::npos ? "/" : std::string(rest.substr(path_start));
  if (split.path.front() != '/') split.path.insert(split.path.begin(), '/');
  split.path = split.path.substr(0, split.path.find('#'));
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    split.host = std::string(authority.substr(1, close - 1));
  } else {
    // Without brackets the host ends at the first ':', so "example.org:8443" gives "example.org".
    split.host = std::string(authority.substr(0, authority.find(':')));
  }
  if (split.host.empty()) return std::nullopt;
  // The whole URL is scanned, not only the parts kept, so a space in the path is refused too.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
  });
  if (!clean) return std::nullopt;
  return split;
}

// 127.0.0.0/8 as a strict dotted quad, or ::1. inet_pton takes no octal, hexadecimal or
// short forms and no overflowing parts (127.0.0.4294967297 is not an address).
bool is_loopback(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

// http_get calls this again for every redirect target, not only for the first address.
core::Status check_update_url(std::string_view url) {
  const auto split = split_url(url);
  if (split &&
      (split->scheme == "https" || (split->scheme == "http" && is_loopback(split->host)))) {
    return core::ok_status();
  }
  return failure(
      "Güvensiz güncelleme adresi reddedildi (yalnızca https; http yalnızca yerel "
      "döngü adresinde): " +
      std::string(url));
}

core::Result<std::string> http_get(std::string url, std::size_t max_bytes,
                                   const DownloadCallbacks& callbacks,
                                   std::chrono::steady_clock::duration limit) {
  // The deadline is fixed once, so redirects and slow chunks all draw on the same `limit`.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const auto late = [&] { return std::chrono::steady_clock::now() >= deadline; };
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    if (late()) return failure("Güncelleme indirmesi süre sınırını aştı: " + url);
    // Once this check passes, split_url has already succeeded on the same text, so dereferencing
    // it on the next line is sound.
    if (auto checked = check_update_url(url); !checked) return checked.error();
    const SplitUrl split = *split_url(url);
    httplib::Client client(split.origin);
    client.set_connection_timeout(std::chrono::seconds(15));
    client.set_read_timeout(std::chrono::seconds(60));
    client.enable_server_certificate_verification(true);
    // The library must not follow redirects itself, or targets would skip check_update_url and the
    // redirect count.
    client.set_follow_location(false);

    int status = 0;
    std::string location;
    std::optional<std::uint64_t> announced;
    std::string body;
    bool too_large = false;
    bool timed_out = false;
    const auto result = client.Get(
        split.path,
        [&](const httplib::Response& response) {
          // Returning false from this handler cancels the transfer. A 3xx response only records
          // Location. Any status other than 200 stops before the body. An unparsable
          // Content-Length is treated as absent. A length above `max_bytes` stops before any byte
          // is read.
          status = response.status;
          if (status >= 300 && status < 400) {
            location = response.get_header_value("Location");
            return false;
          }
          if (status != 200) return false;
          if (response.has_header("Content-Length")) {
            try {
              announced = std::stoull(response.get_header_value("Content-Length"));
            } catch (...) {
              announced.reset();
            }
          }
          if (announced && *announced > max_bytes) {
            too_large = true;
            return false;
          }
          if (callbacks.started) callbacks.started(announced);
          return true;
        },
        [&](const char* data, std::size_t length) {
          // The deadline is tested on every chunk, because the per-read timeout restarts with each
          // byte a slow server sends.
          if (late()) {
            timed_out = true;
            return false;
          }
          // The cap is checked before appending, so `body` never grows past `max_bytes`.
          if (body.size() + length > max_bytes) {
            too_large = true;
            return false;
          }
          body.append(data, length);
          if (callbacks.progress) callbacks.progress(length);
          return true;
        });

    if (!location.empty()) {
      // Relative targets stay on the same origin.
      url = location.starts_with('/') ? split.origin + location : location;
      continue;
    }
    // A handler's cancellation also makes `result` fail, so these specific causes are tested
    // before `result`.
    if (too_large) return failure("Güncelleme yanıtı izin verilen boyutu aşıyor: " + url);
    if (timed_out) return failure("Güncelleme indirmesi süre sınırını aştı: " + url);
    // Status 0 means no response header arrived, and that case is reported from `result` below.
    if (status != 0 && status != 200) {
      return failure("Güncelleme sunucusu " + std::to_string(status) + " yanıtı verdi: " + url);
    }
    // This catches a connection closed before the announced number of bytes arrived.
    if (announced && body.size() != *announced) {
      return failure("Güncelleme eksik indirildi (" + std::to_string(body.size()) + " / " +
                     std::to_string(*announced) + " bayt): " + url);
    }
    if (!result) {
      return failure("Güncelleme sunucusuna ulaşılamadı (" + httplib::to_string(result.error()) +
                     "): " + url);
    }
    return body;
  }
  // Reached only when all six responses were redirects.
  return failure("Güncelleme adresi çok fazla yönlendirme yaptı: " + url);
}

}  // namespace norva::desktop
