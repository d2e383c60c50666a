/*
 * Keeps one running instance per user with a Unix stream socket. acquire either connects to a live
 * socket owned by the same user and sends the activate line, or removes a stale socket of its own
 * and binds a fresh one with mode 0600. listen then serves activations on a thread until the
 * destructor writes to the wake pipe. A peer must share the user id and send exactly "activate\n"
 * before on_activate runs and "ok\n" is returned.
 */
#include "shell/desktop/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/app_state.h"

namespace norva::desktop {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kAcknowledge[] = "ok\n";
constexpr int kReplyTimeoutMs = 5000;

std::string os_error(int error) {
  return std::generic_category().message(error);
}

bool make_address(const std::filesystem::path& path, sockaddr_un& address) {
  const std::string text = path.string();
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  // sun_path must hold the text and its NUL. A path of that length or longer cannot be bound, and
  // acquire falls back to Alone.
  if (text.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

bool same_user(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  // SO_PEERCRED reports the connected process's credentials; only the same user id counts.
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

// Reads until a line end, `timeout_ms` at most in total; the line without its end.
std::string read_line(int fd, int timeout_ms) {
  std::string line;
  char c = 0;
  // A line is capped at 64 characters, and a read error or end of stream ends it early.
  while (line.size() < 64) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) break;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    line += c;
  }
  return line;
}

void write_all(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    // MSG_NOSIGNAL keeps a peer that has gone away from raising SIGPIPE. Any failed send ends the
    // write without a report.
    const ssize_t written = send(fd, text, length, MSG_NOSIGNAL);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void hand_over(int fd) {
  write_all(fd, kActivate, sizeof kActivate - 1);
  // The running instance answers once the request is queued for its window; without an
  // answer it is still the running one, so this start ends either way.
  (void)read_line(fd, kReplyTimeoutMs);
}

}  // namespace

struct SingleInstance::Channel {
  int listen_fd = -1;
  int wake_pipe[2] = {-1, -1};

  void serve(const std::function<void()>& on_activate) const {
    for (;;) {
      pollfd ready[2] = {{listen_fd, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
      // An interrupted poll is retried; any other poll failure ends serving.
      if (poll(ready, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // Any event on the wake pipe stops the loop before another connection is accepted.
      if (ready[1].revents != 0) return;
      const int peer = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) continue;
      // read_line drops the '\n', so it is added back for the comparison with kActivate. The
      // acknowledgement is sent only after on_activate returns.
      if (same_user(peer) && read_line(peer, kReplyTimeoutMs) + "\n" == kActivate) {
        on_activate();
        write_all(peer, kAcknowledge, sizeof kAcknowledge - 1);
      }
      close(peer);
    }
  }
};

// With XDG_RUNTIME_DIR set and non-empty, the socket lives there, named after the app identifier
// with ".sock". Otherwise it is "instance.sock" in data_dir.
std::filesystem::path instance_socket_path(
    const std::function<std::optional<std::string>(const char*)>& getenv,
    const std::filesystem::path& data_dir) {
  if (auto runtime = getenv("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
    return std::filesystem::path(*runtime) / (std::string(app::kAppIdentifier) + ".sock");
  }
  return data_dir / "instance.sock";
}

SingleInstance::SingleInstance(std::filesystem::path socket_path)
    : path_(std::move(socket_path)), channel_(std::make_unique<Channel>()) {}

SingleInstance::~SingleInstance() {
  // The wake byte stops the listener thread. It is joined before the descriptors it polls are
  // closed. The socket file is unlinked only when this instance bound it.
  if (channel_->wake_pipe[1] >= 0) {
    const char stop = 'x';
    (void)!write(channel_->wake_pipe[1], &stop, 1);
  }
  if (listener_.joinable()) listener_.join();
  for (int fd : channel_->wake_pipe) {
    if (fd >= 0) close(fd);
  }
  if (channel_->listen_fd >= 0) {
    close(channel_->listen_fd);
    unlink(path_.c_str());
  }
}

SingleInstance::Role SingleInstance::acquire() {
  sockaddr_un address{};
  if (!make_address(path_, address)) {
    error_ = "soket yolu çok uzun: " + path_.string();
    return Role::Alone;
  }
  // Up to three rounds of: connect, else clear a stale socket, then bind. Losing the bind race
  // with EADDRINUSE returns to connecting, which then reaches the winner.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) {
      error_ = "soket açılamadı: " + os_error(errno);
      return Role::Alone;
    }
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      if (!same_user(client)) {
        close(client);
        error_ = "soket başka bir kullanıcıya ait: " + path_.string();
        return Role::Alone;
      }
      hand_over(client);
      close(client);
      return Role::HandedOver;
    }
    const int connect_error = errno;
    close(client);

    struct stat existing {};
    // lstat does not follow links, so a symbolic link at the path counts as a non-socket and is
    // refused.
    if (lstat(path_.c_str(), &existing) == 0) {
      // Nobody listens: a stale socket from a run that crashed. Only our own socket is removed.
      if (!S_ISSOCK(existing.st_mode) || existing.st_uid != getuid() ||
          connect_error != ECONNREFUSED) {
        error_ = "soket kullanılamıyor (" + os_error(connect_error) + "): " + path_.string();
        return Role::Alone;
      }
      unlink(path_.c_str());
    }

    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) {
      error_ = "soket açılamadı: " + os_error(errno);
      return Role::Alone;
    }
    // The file is created by bind with the umask's mode; no moment with wider access.
    const mode_t previous = umask(0177);
    const int bound = bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int bind_error = errno;
    umask(previous);
    if (bound == 0 && chmod(path_.c_str(), 0600) == 0 && ::listen(server, 8) == 0) {
      channel_->listen_fd = server;
      return Role::Primary;
    }
    close(server);
    // Another start won the race for the name: hand over to it on the next round.
    if (bound != 0 && bind_error == EADDRINUSE) continue;
    error_ = "soket dinlenemedi: " + os_error(bound != 0 ? bind_error : errno);
    return Role::Alone;
  }
  error_ = "tek örnek soketi alınamadı: " + path_.string();
  return Role::Alone;
}

void SingleInstance::listen(std::function<void()> on_activate) {
  // Serving starts only for a Primary instance, and at most once.
  if (channel_->listen_fd < 0 || listener_.joinable()) return;
  if (pipe2(channel_->wake_pipe, O_CLOEXEC) != 0) return;
  // The thread gets the raw Channel pointer. channel_ stays alive until the destructor has joined
  // this thread.
  listener_ = std::thread([channel = channel_.get(), on_activate = std::move(on_activate)] {
    channel->serve(on_activate);
  });
}

}  // namespace norva::desktop
