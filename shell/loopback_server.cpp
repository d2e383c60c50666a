#include "shell/loopback_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace norva::shell {
namespace {

using Clock = std::chrono::steady_clock;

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

enum class Wait { Ready, TimedOut, Stopped };

// Waits until `sock` has `events` or the deadline passes; a byte on `stop_fd` ends it early.
Wait wait_for(int sock, short events, int stop_fd, Clock::time_point deadline) {
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Wait::TimedOut;
    pollfd fds[2] = {{sock, events, 0}, {stop_fd, POLLIN, 0}};
    const int ready =
        ::poll(fds, stop_fd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready < 0 && errno != EINTR) return Wait::TimedOut;
    if (ready <= 0) continue;
    if (stop_fd >= 0 && (fds[1].revents & POLLIN)) return Wait::Stopped;
    if (fds[0].revents != 0) return Wait::Ready;
  }
}

// One connection as the library's stream: buffered reads that all end at the request's
// deadline (or at stop), writes bounded by their own time limit.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(int sock, int stop_fd) : sock_(sock), stop_fd_(stop_fd) {}

  void start_request() { read_deadline_ = Clock::now() + kRequestReadLimit; }
  bool has_buffered() const { return begin_ < end_; }

  bool is_readable() const override {
    return has_buffered() || wait_for(sock_, POLLIN, stop_fd_, read_deadline_) == Wait::Ready;
  }
  bool is_writable() const override {
    return wait_for(sock_, POLLOUT, -1, Clock::now() + kWriteLimit) == Wait::Ready;
  }

  ssize_t read(char* ptr, std::size_t size) override {
    if (!has_buffered()) {
      if (!is_readable()) return -1;
      ssize_t got;
      do {
        got = ::recv(sock_, buffer_, sizeof buffer_, 0);
      } while (got < 0 && errno == EINTR);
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
    ssize_t sent;
    do {
      sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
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

  int sock_;
  int stop_fd_;
  Clock::time_point read_deadline_ = Clock::now() + kRequestReadLimit;
  char buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

LoopbackServer::LoopbackServer() {
  if (::pipe2(stop_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) stop_pipe_[0] = stop_pipe_[1] = -1;
  new_task_queue = [] { return new ElasticTaskQueue(kMaxConnectionWorkers); };
}

LoopbackServer::~LoopbackServer() {
  stop_now();
  for (int fd : stop_pipe_) {
    if (fd >= 0) ::close(fd);
  }
}

void LoopbackServer::stop_now() {
  if (stop_pipe_[1] >= 0) (void)::write(stop_pipe_[1], "x", 1);  // stays readable for all
  stop();
}

bool LoopbackServer::process_and_close_socket(socket_t sock) {
  int yes = 1;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  ConnectionStream stream(sock, stop_pipe_[0]);
  bool answered = false;
  for (std::size_t left = kKeepAliveRequests; left > 0 && is_running(); --left) {
    // Between requests a connection may stay idle only so long.
    if (!stream.has_buffered() &&
        wait_for(sock, POLLIN, stop_pipe_[0], Clock::now() + kKeepAliveIdleLimit) != Wait::Ready) {
      break;
    }
    stream.start_request();
    bool connection_closed = false;
    answered = process_request(stream, left == 1, connection_closed, nullptr);
    if (!answered || connection_closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return answered;
}

}  // namespace norva::shell
