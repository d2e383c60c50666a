// One running program per user on Windows: a named mutex in the session's namespace decides
// which start runs; the running one answers hand-overs on a named pipe that only this
// machine's clients may open. Both names carry a digest of the instance path, which lies in
// the user's own data folder, so every user (and every data folder) has its own instance.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "shell/desktop/single_instance.h"

namespace norva::desktop {

namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kAcknowledge[] = "ok\n";
constexpr DWORD kReplyTimeoutMs = 5000;
// A start that finds the mutex taken waits this long for the running one's pipe.
constexpr DWORD kPipeWaitMs = 5000;

std::string os_error(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

std::wstring instance_name(const std::filesystem::path& path) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the path's UTF-16 units
  for (wchar_t unit : path.wstring()) {
    hash ^= static_cast<std::uint64_t>(unit);
    hash *= 1099511628211ull;
  }
  wchar_t digest[17];
  std::swprintf(digest, 17, L"%016llx", static_cast<unsigned long long>(hash));
  return std::wstring(L"com.brenlow.norvacalculator-") + digest;
}

}  // namespace

std::filesystem::path instance_socket_path(
    const std::function<std::optional<std::string>(const char*)>& /*getenv*/,
    const std::filesystem::path& data_dir) {
  return data_dir / "instance.sock";
}

struct SingleInstance::Channel {
  std::wstring mutex_name;
  std::wstring pipe_name;
  HANDLE mutex = nullptr;
  HANDLE stop = nullptr;  // manual-reset event that ends the listener

  // Sends the hand-over and waits for the answer; false when no running instance answered.
  bool hand_over() const {
    // The running one may still be starting: its pipe does not exist until it listens.
    const ULONGLONG deadline = GetTickCount64() + kPipeWaitMs;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    while (pipe == INVALID_HANDLE_VALUE && GetTickCount64() < deadline) {
      if (!WaitNamedPipeW(pipe_name.c_str(), kPipeWaitMs)) {
        Sleep(50);
        continue;
      }
      pipe = CreateFileW(pipe_name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         0, nullptr);
    }
    if (pipe == INVALID_HANDLE_VALUE) return false;
    DWORD mode = PIPE_READMODE_MESSAGE;
    SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
    char reply[16] = {};
    DWORD read = 0;
    // One transaction: the running instance answers once the request is queued.
    const BOOL answered =
        TransactNamedPipe(pipe, const_cast<char*>(kActivate), sizeof kActivate - 1, reply,
                          sizeof reply, &read, nullptr);
    CloseHandle(pipe);
    return answered != FALSE;
  }

  void serve(const std::function<void()>& on_activate) const {
    for (;;) {
      HANDLE pipe = CreateNamedPipeW(
          pipe_name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
          PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64,
          64, kReplyTimeoutMs, nullptr);
      if (pipe == INVALID_HANDLE_VALUE) return;
      OVERLAPPED connected{};
      connected.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
      bool client =
          ConnectNamedPipe(pipe, &connected) != FALSE || GetLastError() == ERROR_PIPE_CONNECTED;
      if (!client && GetLastError() == ERROR_IO_PENDING) {
        const HANDLE events[2] = {connected.hEvent, stop};
        if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
          CancelIo(pipe);
          CloseHandle(connected.hEvent);
          CloseHandle(pipe);
          return;
        }
        DWORD ignored = 0;
        client = GetOverlappedResult(pipe, &connected, &ignored, FALSE) != FALSE;
      }
      CloseHandle(connected.hEvent);
      if (client) answer(pipe, on_activate);
      DisconnectNamedPipe(pipe);
      CloseHandle(pipe);
    }
  }

 private:
  static void answer(HANDLE pipe, const std::function<void()>& on_activate) {
    OVERLAPPED io{};
    io.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    char request[16] = {};
    DWORD read = 0;
    if (!ReadFile(pipe, request, sizeof request, nullptr, &io) &&
        GetLastError() != ERROR_IO_PENDING) {
      CloseHandle(io.hEvent);
      return;
    }
    if (WaitForSingleObject(io.hEvent, kReplyTimeoutMs) != WAIT_OBJECT_0 ||
        !GetOverlappedResult(pipe, &io, &read, FALSE)) {
      CancelIo(pipe);
      CloseHandle(io.hEvent);
      return;
    }
    if (std::string(request, read) == kActivate) {
      on_activate();
      ResetEvent(io.hEvent);
      DWORD written = 0;
      if (!WriteFile(pipe, kAcknowledge, sizeof kAcknowledge - 1, nullptr, &io) &&
          GetLastError() == ERROR_IO_PENDING) {
        WaitForSingleObject(io.hEvent, kReplyTimeoutMs);
      }
      GetOverlappedResult(pipe, &io, &written, FALSE);
      FlushFileBuffers(pipe);
    }
    CloseHandle(io.hEvent);
  }
};

SingleInstance::SingleInstance(std::filesystem::path socket_path)
    : path_(std::move(socket_path)), channel_(std::make_unique<Channel>()) {
  const std::wstring name = instance_name(path_);
  channel_->mutex_name = L"Local\\" + name;
  channel_->pipe_name = L"\\\\.\\pipe\\" + name;
}

SingleInstance::~SingleInstance() {
  if (channel_->stop != nullptr) SetEvent(channel_->stop);
  if (listener_.joinable()) listener_.join();
  if (channel_->stop != nullptr) CloseHandle(channel_->stop);
  if (channel_->mutex != nullptr) CloseHandle(channel_->mutex);
}

SingleInstance::Role SingleInstance::acquire() {
  HANDLE mutex = CreateMutexW(nullptr, TRUE, channel_->mutex_name.c_str());
  if (mutex == nullptr) {
    error_ = "tek örnek kilidi oluşturulamadı: " + os_error(GetLastError());
    return Role::Alone;
  }
  if (GetLastError() != ERROR_ALREADY_EXISTS) {
    channel_->mutex = mutex;
    return Role::Primary;
  }
  CloseHandle(mutex);
  // Another start holds the mutex: it is the running one even when it does not answer yet.
  if (!channel_->hand_over()) {
    error_ = "çalışan örnek yanıt vermedi";
  }
  return Role::HandedOver;
}

void SingleInstance::listen(std::function<void()> on_activate) {
  if (channel_->mutex == nullptr || listener_.joinable()) return;
  channel_->stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (channel_->stop == nullptr) return;
  listener_ = std::thread([channel = channel_.get(), on_activate = std::move(on_activate)] {
    channel->serve(on_activate);
  });
}

}  // namespace norva::desktop
