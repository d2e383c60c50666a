// FileSizeLimit: while it lives, no file of this process may grow beyond `max_bytes`, so a
// write fails the way it would on a full disk. SIGXFSZ is ignored meanwhile so that the write
// reports the failure instead of killing the test; both are restored on destruction.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>

namespace norva::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t max_bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous_);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = max_bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct sigaction previous_ {};
  rlimit saved_{};
};

}  // namespace norva::testing
