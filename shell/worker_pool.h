// Threads for the server's answers: one more is started whenever every existing one is busy,
// up to a cap, so a long computation never keeps a quick request waiting; threads stay for
// reuse until shutdown.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace norva::shell {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t max_threads) : max_threads_(max_threads) {}
  ~WorkerPool() { shutdown(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Throws std::system_error only when no thread at all could be started.
  void enqueue(std::function<void()> job);
  // Runs the jobs still queued, then joins every thread. Idempotent.
  void shutdown();

 private:
  void work();

  const std::size_t max_threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;  // guarded by mutex_ until shutdown
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace norva::shell
