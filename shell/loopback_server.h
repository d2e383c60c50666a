// LoopbackServer: the HTTP server under the bridge, with the connection handling a local
// interface needs and the library's default lacks:
//  - TCP_NODELAY on every connection, so an answer on a kept-alive connection is sent at
//    once instead of waiting for the client's delayed acknowledgement;
//  - a bounded time to read each request, so a client that trickles its header lines
//    cannot hold a worker for ever;
//  - a worker for every open connection (up to a cap), so slow clients never keep a
//    normal request waiting;
//  - a stop that wakes every connection waiting for or reading a request, so it returns
//    within moments while requests already being answered are finished.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace norva::shell {

namespace platform {
class StopWake;
}

inline constexpr std::chrono::seconds kRequestReadLimit{10};
inline constexpr std::chrono::seconds kKeepAliveIdleLimit{5};
inline constexpr std::size_t kMaxConnectionWorkers = 256;

class LoopbackServer : public httplib::Server {
 public:
  LoopbackServer();
  ~LoopbackServer() override;

  // Wakes the connections that wait for or read a request, then stops accepting.
  void stop_now();

 private:
  // Called by the library on a worker for each accepted connection.
  bool process_and_close_socket(socket_t sock) override;

  std::unique_ptr<platform::StopWake> stop_wake_;
};

}  // namespace norva::shell
