/*
 * Jobs wait in one deque guarded by one mutex. enqueue starts a new thread only while queued jobs
 * outnumber idle workers and the cap allows it. Workers loop taking jobs until shutdown has set
 * stopping_ and the queue is empty.
 */
#include "shell/worker_pool.h"

#include <system_error>

namespace norva::shell {

void WorkerPool::enqueue(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  // For example, with two idle workers and a third job queued, a thread is started; with one job
  // queued and one idle worker, none is.
  if (idle_ < jobs_.size() && threads_.size() < max_threads_) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // No thread to spare: the job waits for a busy one, unless there is none at all.
      if (threads_.empty()) {
        // The job is removed again before rethrowing, so a failed enqueue leaves nothing queued.
        jobs_.pop_back();
        throw;
      }
    }
  }
  lock.unlock();
  ready_.notify_one();
}

void WorkerPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Threads are swapped out under the lock and joined outside it, so workers can still lock to
    // drain the queue. A second call finds an empty vector.
    threads.swap(threads_);
  }
  ready_.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    // A worker returns only when stopping and the queue is empty, so jobs already queued still run
    // after shutdown begins.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace norva::shell
