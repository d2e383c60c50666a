// The socket calls of the loopback server that differ between systems, one implementation
// file per platform (socket_wait_posix.cpp, socket_wait_win.cpp).
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace norva::shell::platform {

using Clock = std::chrono::steady_clock;

enum class Wait { Ready, TimedOut, Stopped };

// For the listening socket. POSIX: rebinding right after a restart (SO_REUSEADDR). Windows:
// no other socket may bind the port (SO_EXCLUSIVEADDRUSE); SO_REUSEADDR there would let
// another program take the port over.
void claim_port_exclusively(socket_t sock);

// A stop that every waiting connection notices; once triggered it stays so.
class StopWake {
 public:
  StopWake();
  ~StopWake();
  StopWake(const StopWake&) = delete;
  StopWake& operator=(const StopWake&) = delete;

  void trigger();

  // Waits until `sock` is readable (`for_write` false) or writable, or the deadline passes;
  // when `stoppable`, a trigger ends the wait early.
  Wait wait(socket_t sock, bool for_write, bool stoppable, Clock::time_point deadline) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

// recv and send that retry on interruption and never raise a signal; < 0 on failure.
long receive_some(socket_t sock, char* buffer, std::size_t size);
long send_some(socket_t sock, const char* data, std::size_t size);
void set_no_delay(socket_t sock);
// Shuts both directions down and closes.
void close_connection(socket_t sock);

}  // namespace norva::shell::platform
