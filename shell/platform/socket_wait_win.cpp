/*
 * Windows side of the same helpers. StopWake is only an atomic flag, because WSAPoll watches
 * sockets and nothing else. wait therefore polls the socket in slices of at most 50 ms and reads
 * the flag before each slice. recv and send are called once, with the length clamped to INT_MAX
 * and no retry loop.
 */
#include <algorithm>
#include <atomic>
#include <climits>

#include "shell/platform/socket_wait.h"

namespace norva::shell::platform {

namespace {

// WSAPoll watches sockets only, so a stop is noticed at the next slice.
constexpr long long kStopCheckMs = 50;

}  // namespace

void claim_port_exclusively(socket_t sock) {
  BOOL yes = TRUE;
  setsockopt(sock, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
             sizeof yes);
}

struct StopWake::Handles {
  std::atomic<bool> triggered{false};
};

StopWake::StopWake() : handles_(std::make_unique<Handles>()) {}

StopWake::~StopWake() = default;

void StopWake::trigger() {
  handles_->triggered = true;
}

Wait StopWake::wait(socket_t sock, bool for_write, bool stoppable,
                    Clock::time_point deadline) const {
  while (true) {
    // The flag is read before the deadline check, so a triggered stop is reported as Stopped even
    // when the deadline has already passed.
    if (stoppable && handles_->triggered) return Wait::Stopped;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Wait::TimedOut;
    WSAPOLLFD fd{sock, static_cast<SHORT>(for_write ? POLLOUT : POLLIN), 0};
    // For example, 120 ms left polls for 50, 50, then 20 ms, so a trigger is noticed at most one
    // slice late.
    const int ready = WSAPoll(&fd, 1, static_cast<INT>(std::min(left, kStopCheckMs)));
    // Every WSAPoll error is reported as TimedOut.
    if (ready < 0) return Wait::TimedOut;
    if (ready > 0 && fd.revents != 0) return Wait::Ready;
  }
}

long receive_some(socket_t sock, char* buffer, std::size_t size) {
  // A size above INT_MAX is clamped, so one call moves at most INT_MAX bytes; the return value
  // gives the count actually moved.
  return ::recv(sock, buffer, static_cast<int>(std::min<std::size_t>(size, INT_MAX)), 0);
}

long send_some(socket_t sock, const char* data, std::size_t size) {
  return ::send(sock, data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)), 0);
}

void set_no_delay(socket_t sock) {
  BOOL yes = TRUE;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&yes), sizeof yes);
}

void close_connection(socket_t sock) {
  ::shutdown(sock, SD_BOTH);
  ::closesocket(sock);
}

}  // namespace norva::shell::platform
