// Runs the real program's `serve` and stops it with a signal, as a user's Ctrl+C would.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/exit_codes.h"
#include "shell/http_bridge.h"
#include "tests/shell/shell_test_support.h"

extern char** environ;

namespace norva::shell {
namespace {

class ServeProcessTest : public ::testing::Test {
 protected:
  // Starts the program with stdout and stderr on pipes; returns false if it could not be
  // started.
  bool spawn_serve(const std::string& port = "0") {
    int fds[2];
    int error_fds[2];
    if (pipe(fds) != 0) return false;
    if (pipe(error_fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error_fds[1], STDERR_FILENO);
    for (int fd : {fds[0], fds[1], error_fds[0], error_fds[1]}) {
      posix_spawn_file_actions_addclose(&actions, fd);
    }

    std::vector<std::string> env_text = {"APPDATA=" + appdata_.path().string()};
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string_view(*e).starts_with("APPDATA=")) continue;
      env_text.emplace_back(*e);
    }
    std::vector<char*> env;
    for (auto& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    std::string binary = NORVA_CALCULATOR_BINARY;
    std::string ui_dir = (appdata_.path() / "no-ui").string();
    std::vector<std::string> arg_text = {binary, "serve", "--port", port, "--ui-dir", ui_dir};
    std::vector<char*> argv;
    for (auto& arg : arg_text) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    close(error_fds[1]);
    stdout_fd_ = fds[0];
    stderr_fd_ = error_fds[0];
    return rc == 0;
  }

  // The first stdout line, or "" if none arrives within 30 s.
  std::string read_first_line() {
    std::string line;
    char c = 0;
    pollfd pfd{stdout_fd_, POLLIN, 0};
    while (poll(&pfd, 1, 30000) == 1 && read(stdout_fd_, &c, 1) == 1 && c != '\n') line += c;
    return c == '\n' ? line : "";
  }

  // Everything left on `fd` until the program closes it.
  static std::string read_to_end(int fd) {
    std::string text;
    char buffer[512];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    return text;
  }

  void TearDown() override {
    if (stdout_fd_ >= 0) close(stdout_fd_);
    if (stderr_fd_ >= 0) close(stderr_fd_);
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  testing::TempFolder appdata_;
  pid_t pid_ = -1;
  int stdout_fd_ = -1;
  int stderr_fd_ = -1;
};

class ServeBinaryTest : public ServeProcessTest, public ::testing::WithParamInterface<int> {};

TEST_P(ServeBinaryTest, PrintsItsUrlAnswersAndStopsCleanlyOnSignal) {
  ASSERT_TRUE(spawn_serve());
  const std::string url = read_first_line();
  const std::string prefix = "http://127.0.0.1:";
  ASSERT_TRUE(url.starts_with(prefix)) << url;
  const auto token_at = url.find("/?token=");
  ASSERT_NE(token_at, std::string::npos) << url;
  const int port = std::stoi(url.substr(prefix.size(), token_at - prefix.size()));
  const std::string token = url.substr(token_at + 8);

  httplib::Client client("127.0.0.1", port);
  const auto info = client.Post("/api/invoke/get_app_info", {{std::string(kTokenHeader), token}},
                                "{}", "application/json");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 200);
  EXPECT_EQ(nlohmann::json::parse(info->body)["name"], "Norva Calculator Studio");
  // The --ui-dir folder does not exist: the pages compiled into the program are served.
  const auto index = client.Get("/");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->status, 200);
  EXPECT_NE(index->body.find("<title>Norva Calculator Studio</title>"), std::string::npos);

  ASSERT_EQ(kill(pid_, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid_, &status, 0), pid_);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ServeProcessTest, PortHeldByAnotherProgramEndsWithAClearError) {
  const int holder = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(holder, 4), 0);
  ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string port = std::to_string(ntohs(address.sin_port));

  ASSERT_TRUE(spawn_serve(port));
  const std::string out = read_to_end(stdout_fd_);
  const std::string err = read_to_end(stderr_fd_);
  int status = 0;
  ASSERT_EQ(waitpid(pid_, &status, 0), pid_);
  close(holder);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kExitRejected);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "norva-calculator: Sistem / İşlem Hatası: 127.0.0.1:" + port +
                     " adresinde dinlenemedi (port kullanımda olabilir).\n");
}

INSTANTIATE_TEST_SUITE_P(StopSignals, ServeBinaryTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                           return info.param == SIGINT ? "Sigint" : "Sigterm";
                         });

}  // namespace
}  // namespace norva::shell
