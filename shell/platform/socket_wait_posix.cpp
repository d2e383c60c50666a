/*
 * POSIX side of the loopback server's socket helpers. StopWake is a self-pipe: trigger writes one
 * byte, and nothing here reads it back, so the read end stays readable and wakes every poll that
 * watches it, now and later. receive_some and send_some loop on EINTR. send uses MSG_NOSIGNAL so
 * that a closed peer gives an error instead of SIGPIPE. close_connection shuts both directions
 * down before closing.
 */
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "shell/platform/socket_wait.h"

namespace norva::shell::platform {

void claim_port_exclusively(socket_t sock) {
  int yes = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

// A pipe whose read end stays readable once a byte was written.
struct StopWake::Handles {
  int pipe[2] = {-1, -1};
};

StopWake::StopWake() : handles_(std::make_unique<Handles>()) {
  if (::pipe2(handles_->pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    // If the pipe cannot be made, both ends stay -1. trigger then writes nothing and wait watches
    // only the socket, so stoppable waits run to their deadline.
    handles_->pipe[0] = handles_->pipe[1] = -1;
  }
}

StopWake::~StopWake() {
  for (int fd : handles_->pipe) {
    if (fd >= 0) ::close(fd);
  }
}

void StopWake::trigger() {
  // The write end is non-blocking, so once the pipe is full a further trigger fails at once
  // instead of blocking; the read end is readable either way.
  if (handles_->pipe[1] >= 0) (void)!::write(handles_->pipe[1], "x", 1);
}

Wait StopWake::wait(socket_t sock, bool for_write, bool stoppable,
                    Clock::time_point deadline) const {
  const int stop_fd = stoppable ? handles_->pipe[0] : -1;
  const short events = for_write ? POLLOUT : POLLIN;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Wait::TimedOut;
    pollfd fds[2] = {{sock, events, 0}, {stop_fd, POLLIN, 0}};
    // Each poll lasts at most one second, after which the time left is recomputed from the
    // deadline. For example, 2500 ms left polls for 1000, 1000, then 500 ms.
    const int ready =
        ::poll(fds, stop_fd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 1000)));
    // An interrupted poll counts as no event and loops; any other poll error is reported as
    // TimedOut.
    if (ready < 0 && errno != EINTR) return Wait::TimedOut;
    if (ready <= 0) continue;
    // The stop is checked before socket readiness, so a triggered stop wins even when data has
    // also arrived.
    if (stop_fd >= 0 && (fds[1].revents & POLLIN)) return Wait::Stopped;
    // Any returned event, including POLLERR or POLLHUP, counts as Ready; the following recv or
    // send then reports the error.
    if (fds[0].revents != 0) return Wait::Ready;
  }
}

long receive_some(socket_t sock, char* buffer, std::size_t size) {
  ssize_t got;
  do {
    got = ::recv(sock, buffer, size, 0);
  } while (got < 0 && errno == EINTR);
  return static_cast<long>(got);
}

long send_some(socket_t sock, const char* data, std::size_t size) {
  ssize_t sent;
  do {
    sent = ::send(sock, data, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return static_cast<long>(sent);
}

void set_no_delay(socket_t sock) {
  int yes = 1;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

void close_connection(socket_t sock) {
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

}  // namespace norva::shell::platform
