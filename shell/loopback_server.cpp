#include "shell/loopback_server.h"

#include <asio.hpp>

#include <array>
#include <exception>
#include <set>
#include <system_error>
#include <thread>

#include "shell/platform/listen_socket.h"
#include "shell/worker_pool.h"

namespace norva::shell {
namespace {

using asio::ip::tcp;
using Duration = std::chrono::steady_clock::duration;

// Bound on sending one response; a client that stops reading has its socket closed by the timer.
constexpr std::chrono::seconds kWriteLimit{30};
// After a refusal or a last answer: how long to take in what the client still sends, so
// closing with unread bytes does not reset the connection before it has read the answer.
constexpr std::chrono::seconds kLingerLimit{2};
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
// An accept beyond this count is dropped at once: the socket goes out of scope in the accept
// handler without a Connection.
constexpr std::size_t kMaxConnections = 1024;
// Each response, refusals included, uses one; the response that reaches zero is sent with
// Connection: close.
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::string_view reason_phrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 411:
      return "Length Required";
    case 413:
      return "Content Too Large";
    case 414:
      return "URI Too Long";
    case 422:
      return "Unprocessable Content";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Unknown";
  }
}

}  // namespace

std::string status_line_text(int status) {
  return std::to_string(status) + " " + std::string(reason_phrase(status));
}

// Content-Length is the body's size even when head_only leaves the body out, so a HEAD answer
// announces the length a GET would get; default headers come before Content-Type.
std::string serialize_response(const HttpResponse& response, const HeaderList& headers, bool close,
                               bool head_only) {
  std::string out = "HTTP/1.1 " + status_line_text(response.status) + "\r\n";
  const auto add = [&out](std::string_view name, std::string_view value) {
    out.append(name).append(": ").append(value).append("\r\n");
  };
  for (const auto& [name, value] : headers) add(name, value);
  if (!response.content_type.empty()) add("Content-Type", response.content_type);
  add("Content-Length", std::to_string(response.body.size()));
  if (close) add("Connection", "close");
  out += "\r\n";
  if (!head_only) out += response.body;
  return out;
}

// State shared by the acceptor and every Connection; the set's shared pointers, together with
// those captured by pending handlers, keep each Connection alive between callbacks.
struct LoopbackServer::Impl {
  HttpHandlers handlers;
  HeaderList default_headers;
  std::size_t max_body_bytes;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer accept_retry{io};
  std::thread network;
  WorkerPool workers{kMaxConnectionWorkers};
  // Touched on the network thread only.
  std::set<std::shared_ptr<Connection>> connections;
  bool stopping = false;

  Impl(HttpHandlers h, HeaderList headers, std::size_t max_body)
      : handlers(std::move(h)), default_headers(std::move(headers)), max_body_bytes(max_body) {}

  void accept_next();
};

// One connection's life on the network thread: wait for a request, read its head, screen it,
// read its body, answer on a worker, write, and again while the client keeps it alive.
class LoopbackServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Impl& server, tcp::socket socket)
      : server_(server), socket_(std::move(socket)), timer_(server.io) {}

  void start() { wait_for_request(); }

  // The server stops: drop the connection unless an answer is being made or sent.
  void stop() {
    // A connection still answering writes its response later; write then sees `stopping`, forces
    // close_after, and linger closes at once instead of draining.
    if (phase_ != Phase::Answering && phase_ != Phase::Writing) close();
  }

 private:
  enum class Phase { Waiting, Reading, Answering, Writing, Lingering, Closed };

  // Closes the socket when `limit` passes before the next re-arm or cancel; the pending
  // operation then fails and closes the connection.
  void arm_timer(Duration limit) {
    // expires_after cancels the earlier wait, whose handler then gets operation_aborted and does
    // nothing; only a real expiry closes the socket.
    timer_.expires_after(limit);
    timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
      if (!ec) {
        asio::error_code ignored;
        self->socket_.close(ignored);
      }
    });
  }

  void wait_for_request() {
    // A connection that used up its allowance or sees the server stopping ends here instead of
    // reading again.
    if (server_.stopping || requests_left_ == 0) return close();
    phase_ = Phase::Waiting;
    // Bytes left over from the previous read, such as a pipelined request, go straight to head
    // parsing without waiting on the socket.
    if (!buffer_.empty()) return read_head();
    arm_timer(kKeepAliveIdleLimit);
    socket_.async_read_some(asio::buffer(chunk_),
                            [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                              if (ec) return self->close();
                              self->buffer_.append(self->chunk_.data(), n);
                              self->read_head();
                            });
  }

  void read_head() {
    phase_ = Phase::Reading;
    arm_timer(kRequestReadLimit);
    // The dynamic_buffer cap makes async_read_until fail with not_found when kMaxRequestHeadBytes
    // arrive without the blank line, which becomes 431; a head already in `buffer_` completes
    // without reading.
    asio::async_read_until(
        socket_, asio::dynamic_buffer(buffer_, kMaxRequestHeadBytes), kHeadEnd,
        [self = shared_from_this()](const asio::error_code& ec, std::size_t head_size) {
          if (ec == asio::error::not_found) return self->refuse(431);
          if (ec) return self->close();
          self->on_head(head_size);
        });
  }

  void on_head(std::size_t head_size) {
    RequestHead head =
        parse_request_head(std::string_view(buffer_).substr(0, head_size), server_.max_body_bytes);
    buffer_.erase(0, head_size);
    if (head.refusal != 0) return refuse(head.refusal);
    request_ = std::move(head.request);
    // A screened refusal is written with close_after set, and linger then discards whatever body
    // the client still sends.
    if (std::optional<HttpResponse> refused = server_.handlers.screen(request_)) {
      return write(std::move(*refused), true);
    }
    const std::size_t needed = request_.content_length;
    // Example: content_length 10 with 4 body bytes already buffered reads exactly 6 more; capping
    // the buffer at `needed` keeps the read from running past the body.
    if (buffer_.size() >= needed) return take_body();
    asio::async_read(socket_, asio::dynamic_buffer(buffer_, needed),
                     asio::transfer_exactly(needed - buffer_.size()),
                     [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                       if (ec) return self->close();
                       self->take_body();
                     });
  }

  void take_body() {
    const std::size_t needed = request_.content_length;
    // A buffer holding exactly the body is moved rather than copied, then cleared because a
    // moved-from string has no specified contents; otherwise the surplus stays for the next
    // request.
    if (buffer_.size() == needed) {
      request_.body = std::move(buffer_);
      buffer_.clear();
    } else {
      request_.body = buffer_.substr(0, needed);
      buffer_.erase(0, needed);
    }
    answer();
  }

  void answer() {
    phase_ = Phase::Answering;
    // No timer runs while the worker computes, so a slow answer is never cut off.
    timer_.cancel();
    // The work guard keeps io.run from returning while the job runs, so stop's join waits for the
    // posted write instead of losing it.
    auto job = [self = shared_from_this(), work = asio::make_work_guard(server_.io)] {
      HttpResponse response;
      try {
        response = self->server_.handlers.answer(self->request_);
      } catch (...) {
        response = self->server_.handlers.refusal(500);
      }
      // Writing returns to the network thread, which owns the socket and the connection set.
      asio::post(self->server_.io, [self, response = std::move(response)]() mutable {
        self->write(std::move(response), !self->request_.keep_alive);
      });
    };
    try {
      server_.workers.enqueue(std::move(job));
    } catch (const std::system_error&) {
      write(server_.handlers.refusal(503), true);
    }
  }

  void refuse(int status) {
    // Clearing the request gives write an empty method, so a refusal is always sent with its body.
    request_ = HttpRequest{};
    write(server_.handlers.refusal(status), true);
  }

  void write(HttpResponse response, bool close_after) {
    // A response posted after the timer or stop closed the connection is dropped.
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Writing;
    --requests_left_;
    close_after = close_after || server_.stopping || requests_left_ == 0;
    // out_ is a member because async_write reads it until the completion handler runs.
    out_ = serialize_response(response, server_.default_headers, close_after,
                              request_.method == "HEAD");
    // The worker has finished with the request by now, so it can be reset before the next one is
    // read.
    request_ = HttpRequest{};
    arm_timer(kWriteLimit);
    asio::async_write(
        socket_, asio::buffer(out_),
        [self = shared_from_this(), close_after](const asio::error_code& ec, std::size_t) {
          self->out_.clear();
          if (ec) return self->close();
          if (close_after) return self->linger();
          self->wait_for_request();
        });
  }

  void linger() {
    if (server_.stopping) return close();
    phase_ = Phase::Lingering;
    asio::error_code ignored;
    // Sending FIN tells the client the answer is complete while reads continue, for at most
    // kLingerLimit, so unread bytes do not cause a reset.
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    arm_timer(kLingerLimit);
    drain();
  }

  void drain() {
    socket_.async_read_some(asio::buffer(chunk_),
                            [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              // Draining ends when the client closes, on any read error, or when
                              // the timer closes the socket.
                              if (ec) return self->close();
                              self->drain();
                            });
  }

  void close() {
    if (phase_ == Phase::Closed) return;
    phase_ = Phase::Closed;
    timer_.cancel();
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    // The pointer from shared_from_this keeps the object alive through this erase, even when the
    // set held the last other reference.
    server_.connections.erase(shared_from_this());
  }

  Impl& server_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  Phase phase_ = Phase::Waiting;
  std::size_t requests_left_ = kKeepAliveRequests;
  std::string buffer_;  // received and not yet consumed
  std::array<char, 4096> chunk_{};
  HttpRequest request_;  // read by the worker while Answering
  std::string out_;
};

void LoopbackServer::Impl::accept_next() {
  acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
    // Once stop closes the acceptor, the pending accept completes and no new one is queued, so
    // `io` can run out of work.
    if (stopping || !acceptor.is_open()) return;
    if (ec) {
      // Out of descriptors or similar: try again shortly instead of spinning.
      accept_retry.expires_after(kAcceptRetryDelay);
      accept_retry.async_wait([this](const asio::error_code& wait_ec) {
        if (!wait_ec && !stopping) accept_next();
      });
      return;
    }
    // Over the limit, the socket is closed when it goes out of scope and accepting continues.
    if (connections.size() < kMaxConnections) {
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      auto connection = std::make_shared<Connection>(*this, std::move(socket));
      connections.insert(connection);
      connection->start();
    }
    accept_next();
  });
}

LoopbackServer::LoopbackServer(HttpHandlers handlers, HeaderList default_headers,
                               std::size_t max_body_bytes)
    : impl_(std::make_unique<Impl>(std::move(handlers), std::move(default_headers),
                                   max_body_bytes)) {}

LoopbackServer::~LoopbackServer() {
  stop();
}

std::optional<std::uint16_t> LoopbackServer::start(std::uint16_t port) {
  Impl& s = *impl_;
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  asio::error_code ec;
  s.acceptor.open(endpoint.protocol(), ec);
  if (ec) return std::nullopt;
  platform::claim_port_exclusively(s.acceptor);
  s.acceptor.bind(endpoint, ec);
  if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  // With port 0 the system picks a free port, and the real one is read back from local_endpoint.
  const std::uint16_t bound = ec ? 0 : s.acceptor.local_endpoint(ec).port();
  if (ec || bound == 0) {
    s.acceptor.close(ec);
    return std::nullopt;
  }
  // The first accept is queued before the thread starts, so io.run has work and does not return at
  // once.
  s.accept_next();
  try {
    s.network = std::thread([&s] {
      // A run ended by an exception is restarted; a normal return means `io` ran out of work after
      // stop.
      while (true) {
        try {
          s.io.run();
          return;
        } catch (const std::exception&) {
          // A handler threw (allocation failure): keep serving the others.
        }
      }
    });
  } catch (const std::system_error&) {
    s.acceptor.close(ec);
    return std::nullopt;
  }
  return bound;
}

void LoopbackServer::stop() {
  Impl& s = *impl_;
  // Before start, or after an earlier stop has joined, the thread is not joinable and nothing is
  // done.
  if (!s.network.joinable()) return;
  asio::post(s.io, [&s] {
    s.stopping = true;
    asio::error_code ignored;
    s.acceptor.close(ignored);
    s.accept_retry.cancel();
    // Each close erases from the set, so the loop walks a copy.
    const auto connections = s.connections;  // closing erases from the set
    for (const auto& connection : connections) connection->stop();
  });
  // Returns once the answers in flight are written and every connection is closed.
  s.network.join();
  // The pool shuts down after the join, by which point every job has posted its write.
  s.workers.shutdown();
}

}  // namespace norva::shell
