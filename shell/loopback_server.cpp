#include "shell/loopback_server.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "shell/platform/socket_wait.h"

namespace norva::shell {
namespace {

using platform::Clock;
using platform::StopWake;
using platform::Wait;

constexpr std::chrono::seconds kWriteLimit{5};
constexpr std::size_t kKeepAliveRequests = 1000;

// Starts a thread whenever every existing one is busy, up to a cap; threads stay for reuse.
class ElasticTaskQueue : public httplib::TaskQueue {
 public:
  explicit ElasticTaskQueue(std::size_t max_threads) : max_threads_(max_threads) {}

  void enqueue(std::function<void()> job) override {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (idle_ < jobs_.size() && threads_.size() < max_threads_) {
      try {
        threads_.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        // No thread to spare: the job waits for a busy one, unless there is none at all.
        if (threads_.empty()) throw;
      }
    }
    lock.unlock();
    ready_.notify_one();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      ++idle_;
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (jobs_.empty()) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const std::size_t max_threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;  // guarded by mutex_ until shutdown
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

// One connection as the library's stream: buffered reads that all end at the request's
// deadline (or at stop), writes bounded by their own time limit.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t sock, const StopWake& stop) : sock_(sock), stop_(stop) {}

  void start_request() { read_deadline_ = Clock::now() + kRequestReadLimit; }
  bool has_buffered() const { return begin_ < end_; }

  bool is_readable() const override {
    return has_buffered() || stop_.wait(sock_, false, true, read_deadline_) == Wait::Ready;
  }
  bool is_writable() const override {
    return stop_.wait(sock_, true, false, Clock::now() + kWriteLimit) == Wait::Ready;
  }

  ssize_t read(char* ptr, std::size_t size) override {
    if (!has_buffered()) {
      if (!is_readable()) return -1;
      const long got = platform::receive_some(sock_, buffer_, sizeof buffer_);
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t count = std::min(size, end_ - begin_);
    std::copy_n(buffer_ + begin_, count, ptr);
    begin_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, std::size_t size) override {
    if (!is_writable()) return -1;
    return platform::send_some(sock_, ptr, size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    address_of(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    address_of(::getsockname, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  template <class Query>
  void address_of(Query query, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (query(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sin_family != AF_INET) {
      return;
    }
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
  }

  socket_t sock_;
  const StopWake& stop_;
  Clock::time_point read_deadline_ = Clock::now() + kRequestReadLimit;
  char buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

LoopbackServer::LoopbackServer() : stop_wake_(std::make_unique<StopWake>()) {
  new_task_queue = [] { return new ElasticTaskQueue(kMaxConnectionWorkers); };
}

LoopbackServer::~LoopbackServer() {
  stop_now();
}

void LoopbackServer::stop_now() {
  stop_wake_->trigger();
  stop();
}

bool LoopbackServer::process_and_close_socket(socket_t sock) {
  platform::set_no_delay(sock);
  ConnectionStream stream(sock, *stop_wake_);
  bool answered = false;
  for (std::size_t left = kKeepAliveRequests; left > 0 && is_running(); --left) {
    // Between requests a connection may stay idle only so long.
    if (!stream.has_buffered() &&
        stop_wake_->wait(sock, false, true, Clock::now() + kKeepAliveIdleLimit) != Wait::Ready) {
      break;
    }
    stream.start_request();
    bool connection_closed = false;
    answered = process_request(stream, left == 1, connection_closed, nullptr);
    if (!answered || connection_closed) break;
  }
  platform::close_connection(sock);
  return answered;
}

}  // namespace norva::shell
