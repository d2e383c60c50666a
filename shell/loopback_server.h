// LoopbackServer: a small HTTP/1.1 server on 127.0.0.1 for the bridge, the same on every
// platform. One network thread reads and writes every connection; answers are computed on a
// worker pool, so a slow computation never holds up other connections.
//  - TCP_NODELAY on every connection, so an answer on a kept-alive connection is sent at once
//    instead of waiting for the client's delayed acknowledgement;
//  - a bounded time to read each request and to stay idle between requests, so a client that
//    trickles its header lines cannot hold a connection for ever;
//  - the head is screened before any body byte is read, so refused callers cannot make the
//    server buffer a large body;
//  - stop() closes every connection that waits for or reads a request, finishes the answers
//    in flight and returns.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/http_request.h"

namespace norva::shell {

inline constexpr std::chrono::seconds kRequestReadLimit{10};
inline constexpr std::chrono::seconds kKeepAliveIdleLimit{5};
inline constexpr std::size_t kMaxConnectionWorkers = 256;

struct HttpResponse {
  int status = 200;
  std::string content_type;
  std::string body;
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpHandlers {
  // On the network thread once the head is read, before any body byte: a response refuses
  // the request (the connection is closed after it).
  std::function<std::optional<HttpResponse>(const HttpRequest&)> screen;
  // On a worker, with the whole request. An exception answers 500.
  std::function<HttpResponse(const HttpRequest&)> answer;
  // The response for a status the server gives itself (400, 411, 413, 431, 500, ...).
  std::function<HttpResponse(int status)> refusal;
};

// "200 OK", "404 Not Found", ...: the status line's text.
std::string status_line_text(int status);

// The bytes of a response: status line, `headers`, Content-Type, Content-Length, Connection:
// close when `close`, then the body unless `head_only`.
std::string serialize_response(const HttpResponse& response, const HeaderList& headers, bool close,
                               bool head_only);

class LoopbackServer {
 public:
  // `default_headers` go on every response; bodies above `max_body_bytes` are refused (413).
  LoopbackServer(HttpHandlers handlers, HeaderList default_headers, std::size_t max_body_bytes);
  ~LoopbackServer();  // stops
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port) and starts answering; the bound port, or
  // nothing when the port cannot be had or no thread started. Call once.
  std::optional<std::uint16_t> start(std::uint16_t port);

  // Idempotent.
  void stop();

 private:
  struct Impl;
  class Connection;
  std::unique_ptr<Impl> impl_;
};

}  // namespace norva::shell
