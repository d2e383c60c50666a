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

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "shell/exit_codes.h"
#include "shell/http_bridge.h"
#include "tests/shell/shell_test_support.h"

// The parent's environment, copied into the child's below with one variable replaced.
extern char** environ;

namespace norva::shell {
namespace {

// Owns one spawned program and the read ends of its two pipes. TearDown closes both and kills the
// child if it is still running, so a failed assertion never leaves a server behind.
class ServeProcessTest : public ::testing::Test {
 protected:
  // Starts the program with stdout and stderr on pipes; returns false if it could not be
  // started.
  bool spawn_serve(const std::string& port = "0") {
    // fds carries the child's stdout and error_fds its stderr; index 0 is the read end kept here,
    // index 1 the write end handed to the child.
    int fds[2];
    int error_fds[2];
    if (pipe(fds) != 0) return false;
    if (pipe(error_fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error_fds[1], STDERR_FILENO);
    // After the dup2 actions the child keeps only its stdout and stderr; the original pipe
    // descriptors are closed in the child.
    for (int fd : {fds[0], fds[1], error_fds[0], error_fds[1]}) {
      posix_spawn_file_actions_addclose(&actions, fd);
    }

    // APPDATA is replaced by the fixture's temporary folder; every other variable is passed
    // through unchanged.
    std::vector<std::string> env_text = {"APPDATA=" + appdata_.path().string()};
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string_view(*e).starts_with("APPDATA=")) continue;
      env_text.emplace_back(*e);
    }
    std::vector<char*> env;
    // env and argv point into env_text and arg_text, which must stay alive until posix_spawn
    // returns.
    for (auto& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    std::string binary = NORVA_CALCULATOR_BINARY;
    // A --ui-dir that is never created, so the program must fall back to the pages built into it,
    // as the first test checks.
    std::string ui_dir = (appdata_.path() / "no-ui").string();
    // Port "0" by default lets the system pick a free port, which read_address then learns from
    // the printed URL.
    std::vector<std::string> arg_text = {binary, "serve", "--port", port, "--ui-dir", ui_dir};
    std::vector<char*> argv;
    for (auto& arg : arg_text) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends so that, once the child exits, reads on the read ends see
    // end of file instead of blocking.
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

  // The address line split into the port and the access token.
  struct Address {
    int port = 0;
    std::string token;
  };
  std::optional<Address> read_address() {
    const std::string url = read_first_line();
    const std::string prefix = "http://127.0.0.1:";
    const auto token_at = url.find("/?token=");
    if (!url.starts_with(prefix) || token_at == std::string::npos) return std::nullopt;
    return Address{std::stoi(url.substr(prefix.size(), token_at - prefix.size())),
                   url.substr(token_at + 8)};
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
    // WNOHANG returns 0 only while the child still runs; a child the test has already reaped gives
    // -1 and is left alone.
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

// Run once for each stop signal given by the instantiation at the end of the file.
class ServeBinaryTest : public ServeProcessTest, public ::testing::WithParamInterface<int> {};

TEST_P(ServeBinaryTest, PrintsItsUrlAnswersAndStopsCleanlyOnSignal) {
  ASSERT_TRUE(spawn_serve());
  const auto address = read_address();
  ASSERT_TRUE(address);

  httplib::Client client("127.0.0.1", address->port);
  const auto info =
      client.Post("/api/invoke/get_app_info", {{std::string(kTokenHeader), address->token}}, "{}",
                  "application/json");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 200);
  EXPECT_EQ(nlohmann::json::parse(info->body)["name"], "Norva Calculator Studio");
  // The --ui-dir folder does not exist: the pages compiled into the program are served.
  const auto index = client.Get("/");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->status, 200);
  EXPECT_NE(index->body.find("<title>Norva Calculator Studio</title>"), std::string::npos);

  // The program must handle the signal and exit normally with status 0; being ended by the signal
  // fails WIFEXITED.
  ASSERT_EQ(kill(pid_, GetParam()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid_, &status, 0), pid_);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ServeProcessTest, PortHeldByAnotherProgramEndsWithAClearError) {
  // Holds a loopback port with a listening socket of this process: binding with port 0 lets the
  // system pick one, which getsockname then reads back.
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
  // Both pipes are read to end of file, so the program must exit by itself; it must print nothing
  // on stdout and exactly one error line naming the port on stderr.
  const std::string out = read_to_end(stdout_fd_);
  const std::string err = read_to_end(stderr_fd_);
  int status = 0;
  ASSERT_EQ(waitpid(pid_, &status, 0), pid_);
  // The holder is closed only after the program has ended, so the port stays taken the whole time.
  close(holder);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kExitRejected);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "norva-calculator: Sistem / İşlem Hatası: 127.0.0.1:" + port +
                     " adresinde dinlenemedi (port kullanımda olabilir).\n");
}

// A field of /proc/PID/status in MiB ("VmRSS", "VmHWM"), or -1.
long status_mib(pid_t pid, std::string_view field) {
  // The status file gives these fields in kB, for example "VmRSS:   204800 kB"; stol skips the
  // spaces and stops at " kB", and dividing by 1024 gives 200 MiB.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // Requiring ':' right after the name keeps a field from matching a longer field name that
    // starts with it.
    if (line.starts_with(field) && line[field.size()] == ':') {
      return std::stol(line.substr(field.size() + 1)) / 1024;
    }
  }
  return -1;
}

// A nine-equation system at the stored-values limit: an answer of about 13 MB.
std::string large_ode_system() {
  // A cyclic system over v0..v8 run from 0 to 0.49999 with steps of 1e-5, about 50000 steps of
  // nine values each; the test expects an answer over 10 MB.
  nlohmann::json equations, names;
  for (int i = 0; i < 9; ++i) {
    names.push_back(fmt::format("v{}", i));
    // Equation i is the negation of the next variable, wrapping around: for i = 8 it is -v0.
    equations.push_back(fmt::format("-v{}", (i + 1) % 9));
  }
  nlohmann::json request = {{"expr_f", "0"},
                            {"expr_g", "0"},
                            {"var_t", "t"},
                            {"var_x", "x"},
                            {"var_y", "y"},
                            {"x0", 0},
                            {"y0", 0},
                            {"t0", 0},
                            {"t_end", 0.49999},
                            {"step_size", 1e-5},
                            {"equations", equations},
                            {"var_names", names},
                            {"initial_values", std::vector(9, 1.0)},
                            {"method", "rk4"}};
  return nlohmann::json{{"req", request}}.dump();
}

// Several large answers at once swell the process; once they are sent, the idle program
// gives the memory back instead of staying at its peak.
TEST_F(ServeProcessTest, IdleMemoryReturnsAfterLargeAnswers) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory in quarantine";
#endif
  ASSERT_TRUE(spawn_serve());
  const auto address = read_address();
  ASSERT_TRUE(address);
  const httplib::Headers headers = {{std::string(kTokenHeader), address->token}};
  {
    httplib::Client client("127.0.0.1", address->port);
    ASSERT_TRUE(client.Post("/api/invoke/get_app_info", headers, "{}", "application/json"));
  }
  const long idle = status_mib(pid_, "VmRSS");
  ASSERT_GT(idle, 0);

  const std::string body = large_ode_system();
  std::vector<std::thread> callers;
  // Four callers at once, each with its own client and a 120 s read timeout, so the large answers
  // are in memory together.
  for (int i = 0; i < 4; ++i) {
    callers.emplace_back([&] {
      httplib::Client client("127.0.0.1", address->port);
      client.set_read_timeout(std::chrono::seconds(120));
      const auto answer =
          client.Post("/api/invoke/solve_system_ode", headers, body, "application/json");
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->status, 200);
      EXPECT_GT(answer->body.size(), 10'000'000u);
    });
  }
  for (std::thread& caller : callers) caller.join();

  // VmHWM is the peak resident size, reported only in the failure message.
  const long peak = status_mib(pid_, "VmHWM");
  long after = status_mib(pid_, "VmRSS");
  // Waits up to 50 rounds of 100 ms, 5 s in all, for resident memory to fall back within 100 MiB
  // of the idle figure.
  for (int wait = 0; wait < 50 && after > idle + 100; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    after = status_mib(pid_, "VmRSS");
  }
  EXPECT_LE(after, idle + 100) << "idle " << idle << " MiB, peak " << peak << " MiB";
}

// The name generator gives each instantiated test the suffix Sigint or Sigterm.
INSTANTIATE_TEST_SUITE_P(StopSignals, ServeBinaryTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) {
                           return info.param == SIGINT ? "Sigint" : "Sigterm";
                         });

}  // namespace
}  // namespace norva::shell
