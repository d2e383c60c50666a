// Wall time of one computation on the monotonic clock, for the solvers' elapsed_ms.
#pragma once

#include <chrono>

namespace norva::core {

class RunClock {
 public:
  double elapsed_ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace norva::core
