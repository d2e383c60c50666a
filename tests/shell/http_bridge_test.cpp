/*
 * Drives an HttpBridge over real loopback connections, both through the httplib client and through
 * raw sockets, and checks how it answers commands, page requests and malformed traffic. SetUp
 * starts each test's bridge on a system-chosen port with a UI folder that does not exist, so pages
 * come from built_in_page; tests that need another folder stop it and call start again. Command
 * calls POST to /api/invoke/<command> with the bridge's token header, and the fixture's history
 * count tells whether an evaluation actually ran. RawConnection and server_end_of reach below the
 * client library for pipelining, framing refusals, slow clients and the server socket's
 * TCP_NODELAY option.
 */
#include "shell/http_bridge.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/support/engine_error.h"
#include "shell/page_security.h"
#include "tests/shell/shell_test_support.h"

namespace norva::shell {
namespace {

namespace fs = std::filesystem;

// A valid evaluate_expression body whose answer is 2; the expression sits under a "req" object, as
// in every evaluate call in these tests.
const std::string kOnePlusOne = R"({"req":{"expression":"1+1"}})";
const std::string kBuiltInIndex = "<!doctype html><title>built in</title>";

// Stands for the interface compiled into the program: one index page.
std::optional<ServedPage> built_in_page(std::string_view path) {
  // Only the root and /index.html exist here; any other path yields nullopt, which the bridge
  // answers with 404, as the /nothing-here.js check below shows.
  if (path != "/" && path != "/index.html") return std::nullopt;
  return ServedPage{kBuiltInIndex, "text/html; charset=utf-8"};
}

// Builds on AppFixture for the command table, the temp folder and the state whose history the
// tests count; bridge_ holds the bridge under test.
class HttpBridgeTest : public testing::AppFixture {
 protected:
  // Port 0 lets the system choose a free port, and the nonzero port check confirms the bridge read
  // the real one back. ASSERT only returns from this helper, but gtest still skips the test body
  // when it fails inside SetUp.
  void start(const fs::path& ui_dir) {
    bridge_ = std::make_unique<HttpBridge>(table, ui_dir, built_in_page);
    const core::Status started = bridge_->start(0);
    ASSERT_TRUE(started.ok()) << started.error().display();
    ASSERT_NE(bridge_->port(), 0);
  }
  // The folder is never created, so every page request falls back to built_in_page.
  void SetUp() override { start(temp.path() / "no-ui-here"); }

  // Each call builds a new client, so threads and tests never share a connection; the 30-second
  // timeouts leave room for the 16 MiB bodies sent below.
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", bridge_->port());
    c.set_read_timeout(30, 0);
    c.set_write_timeout(30, 0);
    return c;
  }
  // The token travels in the kTokenHeader header; the credentials test shows that the same token
  // given only in the query string is refused.
  httplib::Headers with_token() const { return {{std::string(kTokenHeader), bridge_->token()}}; }

  httplib::Result post(const std::string& command, const std::string& body,
                       const httplib::Headers& headers) {
    // The command name becomes the last path segment, and every body is labelled application/json
    // whether or not it parses, so the label alone never decides a 400.
    return client().Post(("/api/invoke/" + command).c_str(), headers, body, "application/json");
  }

  std::unique_ptr<HttpBridge> bridge_;
};

// A refused or failed call answers with a JSON string, never with an empty or HTML body.
std::string json_text_of(const httplib::Result& res) {
  // nlohmann::json::parse throws on an empty or HTML body, so such an answer fails the test;
  // callers ASSERT that res holds a response before calling this.
  const nlohmann::json body = nlohmann::json::parse(res->body);
  EXPECT_TRUE(body.is_string()) << res->body;
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
  return body.is_string() ? body.get<std::string>() : "";
}

// The url joins the loopback address, the bound port and the token as a query parameter; the token
// is 64 characters long.
TEST_F(HttpBridgeTest, UrlCarriesLoopbackPortAndToken) {
  EXPECT_EQ(bridge_->token().size(), 64u);
  EXPECT_EQ(bridge_->url(),
            "http://127.0.0.1:" + std::to_string(bridge_->port()) + "/?token=" + bridge_->token());
}

TEST_F(HttpBridgeTest, CallWithTokenAnswersResultJson) {
  const auto info = post("get_app_info", "{}", with_token());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->status, 200);
  EXPECT_EQ(nlohmann::json::parse(info->body)["name"], "Norva Calculator Studio");

  // An empty body is taken like "{}" for a command that needs no arguments.
  const auto empty_body = post("get_app_info", "", with_token());
  ASSERT_TRUE(empty_body);
  EXPECT_EQ(empty_body->status, 200);

  const auto sum = post("evaluate_expression", kOnePlusOne, with_token());
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->status, 200);
  EXPECT_EQ(nlohmann::json::parse(sum->body)["result"], 2.0);
  // Only the evaluation adds to history; the two get_app_info calls leave it untouched, giving 1.
  EXPECT_EQ(history_size(), 1u);
}

// 422 means the request passed every check but the command itself refused; the answer body is the
// rejection text as a JSON string, and history stays at 0 because neither call evaluated anything.
TEST_F(HttpBridgeTest, RejectedCallAnswers422WithTheRejectionText) {
  const auto bad = post("evaluate_expression", R"({"req":{"expression":"1+"}})", with_token());
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 422);
  EXPECT_TRUE(json_text_of(bad).starts_with(core::error_prefix(core::ErrorKind::Parse)));

  const auto unknown = post("no_such_command", "{}", with_token());
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 422);
  EXPECT_EQ(json_text_of(unknown), "unknown command `no_such_command`");
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(HttpBridgeTest, MalformedBodyIsABadRequest) {
  // Each body fails differently: "{" is cut off, "[1]" and "\"text\"" are valid JSON but not
  // objects, 1e999 is beyond a double's range, the million brackets never close, and too_deep
  // nests 513 arrays under req. Every one must come back as a 400 with a JSON string.
  const std::string unclosed(1000000, '[');
  const std::string too_deep = R"({"req":)" + std::string(513, '[') + std::string(513, ']') + "}";
  for (const std::string& body : {std::string("{"), std::string("[1]"), std::string("\"text\""),
                                  std::string(R"({"x":1e999})"), unclosed, too_deep}) {
    const auto res = post("get_app_info", body, with_token());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << body.substr(0, 20);
    EXPECT_FALSE(json_text_of(res).empty());
  }
}

TEST_F(HttpBridgeTest, CallsWithoutTheRightCredentialsAreRefusedBeforeRunning) {
  const std::string port = std::to_string(bridge_->port());
  std::string almost_token = bridge_->token();
  // Flipping only the last character to '0' or '1' keeps the length of the real token but makes it
  // differ in exactly one position.
  almost_token.back() = almost_token.back() == '0' ? '1' : '0';
  const struct {
    const char* what;
    httplib::Headers headers;
  } cases[] = {
      {"no token", {}},
      {"empty token", {{std::string(kTokenHeader), ""}}},
      {"wrong token", {{std::string(kTokenHeader), almost_token}}},
      {"token as query only", {}},
      {"foreign origin",
       {{std::string(kTokenHeader), bridge_->token()}, {"Origin", "http://evil.example"}}},
      {"origin on another port",
       {{std::string(kTokenHeader), bridge_->token()}, {"Origin", "http://127.0.0.1:1"}}},
      {"foreign host",
       {{std::string(kTokenHeader), bridge_->token()}, {"Host", "evil.example:" + port}}},
  };
  // The "token as query only" case is picked out by its name: its headers carry no token, and the
  // token is appended to the path instead.
  for (const auto& c : cases) {
    const std::string path =
        std::string("/api/invoke/evaluate_expression") +
        (std::string(c.what) == "token as query only" ? "?token=" + bridge_->token() : "");
    const auto res = client().Post(path.c_str(), c.headers, kOnePlusOne, "application/json");
    ASSERT_TRUE(res) << c.what;
    // Every case answers 403, and the history check after the loop shows none of the seven
    // evaluations ran.
    EXPECT_EQ(res->status, 403) << c.what;
    EXPECT_FALSE(json_text_of(res).empty()) << c.what;
  }
  EXPECT_EQ(history_size(), 0u);
}

TEST_F(HttpBridgeTest, OwnOriginAndLocalhostNameAreAccepted) {
  const std::string port = std::to_string(bridge_->port());
  httplib::Headers headers = with_token();
  headers.emplace("Origin", "http://localhost:" + port);
  headers.emplace("Host", "localhost:" + port);
  const auto res = post("evaluate_expression", kOnePlusOne, headers);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST_F(HttpBridgeTest, BodyOverSixteenMebibytesIsRefused) {
  // Pads a valid request to an exact size; the limit itself is still accepted.
  const auto padded = [](std::size_t size) {
    const std::string head = R"({"req":{"expression":"1+1"},"pad":")";
    const std::string tail = "\"}";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  };
  const auto at_limit = post("evaluate_expression", padded(kMaxRequestBodyBytes), with_token());
  ASSERT_TRUE(at_limit);
  EXPECT_EQ(at_limit->status, 200);

  const auto over = post("evaluate_expression", padded(kMaxRequestBodyBytes + 1), with_token());
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  EXPECT_FALSE(json_text_of(over).empty());
  // Only the call at the limit ran; the 413 refusal for one byte more evaluated nothing.
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(HttpBridgeTest, WithoutAFolderTheBuiltInPagesAreServedWithStrictHeaders) {
  // No token is sent: page requests are answered without one, unlike /api/invoke calls.
  const auto page = client().Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, kBuiltInIndex);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  const std::string csp = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(csp.find("default-src 'self'"), std::string::npos) << csp;
  EXPECT_NE(csp.find("frame-ancestors 'none'"), std::string::npos) << csp;
  EXPECT_EQ(csp.find("unsafe-inline"), std::string::npos) << csp;
  // The window serves its pages with the same policy.
  EXPECT_EQ(csp, kContentSecurityPolicy);
  EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");

  // A path the built-in page source does not know gives 404.
  const auto missing = client().Get("/nothing-here.js");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

// The stand-in page (embedded while the interface is not built) must work under the strict
// policy in a browser tab too: no inline script, and its calls carry the access token.
TEST_F(HttpBridgeTest, TheStandInPageIsTurkishAndItsScriptSendsTheToken) {
  // The running bridge is stopped before start replaces bridge_ with a new one on a new port.
  bridge_->stop();
  start(NORVA_STAND_IN_UI_DIR);
  const auto page = client().Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("lang=\"tr\""), std::string::npos);
  // The page holds no inline <script> element; its script must come from a separate file, which
  // the policy permits.
  EXPECT_EQ(page->body.find("<script>"), std::string::npos);

  const std::string script_path = "/main.js";
  EXPECT_NE(page->body.find("src=\"" + script_path + "\""), std::string::npos);
  const auto script = client().Get(script_path.c_str());
  ASSERT_TRUE(script);
  EXPECT_EQ(script->status, 200);
  EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  // The script text names the token header, so its calls can send the token from a browser tab.
  EXPECT_NE(script->body.find(std::string(kTokenHeader)), std::string::npos);
}

// The Host check also covers pages, which need no token, and refuses them with 403.
TEST_F(HttpBridgeTest, PagesAreRefusedForAForeignHostToo) {
  const auto page =
      client().Get("/", {{"Host", "evil.example:" + std::to_string(bridge_->port())}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 403);
}

// secret.txt sits in the parent of the served folder, one level outside the UI root.
TEST_F(HttpBridgeTest, ServesTheUiFolderWithoutEscapingIt) {
  bridge_->stop();
  const fs::path ui = temp.path() / "dist";
  fs::create_directories(ui / "assets");
  std::ofstream(ui / "index.html") << "<!doctype html><title>ui</title>";
  std::ofstream(ui / "assets" / "app.js") << "console.log(1);";
  std::ofstream(temp.path() / "secret.txt") << "top secret";
  start(ui);

  const auto index = client().Get("/");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->status, 200);
  EXPECT_EQ(index->body, "<!doctype html><title>ui</title>");
  EXPECT_NE(index->get_header_value("Content-Security-Policy").find("default-src 'self'"),
            std::string::npos);

  const auto js = client().Get("/assets/app.js");
  ASSERT_TRUE(js);
  EXPECT_EQ(js->status, 200);
  EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(js->body, "console.log(1);");

  // Four spellings of climbing out of the folder: literal dots, lower-case escapes, upper-case
  // escapes after a real subfolder, and escaped slashes. Each must give 404 and never the file's
  // text.
  for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/assets/%2E%2E/../secret.txt",
                           "/assets/..%2f..%2fsecret.txt"}) {
    const auto res = client().Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    EXPECT_EQ(res->body.find("top secret"), std::string::npos) << path;
  }
}

// Eight threads each post through their own client and write only their own slot in statuses, so
// no lock is needed; -1 marks a call that got no response.
TEST_F(HttpBridgeTest, ConcurrentCallsAllAnswer) {
  constexpr int kCalls = 8;
  std::vector<int> statuses(kCalls, 0);
  std::vector<std::thread> callers;
  for (int i = 0; i < kCalls; ++i) {
    callers.emplace_back([&, i] {
      const auto res = post("evaluate_expression", kOnePlusOne, with_token());
      statuses[i] = res ? res->status : -1;
    });
  }
  for (auto& t : callers) t.join();
  for (int status : statuses) EXPECT_EQ(status, 200);
  const auto history = state.history_snapshot();
  // Eight history entries show every concurrent call ran exactly once.
  ASSERT_EQ(history.size(), static_cast<std::size_t>(kCalls));
}

TEST_F(HttpBridgeTest, BusyPortFailsAndStopReleasesThePort) {
  // A second bridge tries to bind the port the fixture's bridge already holds and must fail with a
  // System error.
  HttpBridge second(table, "");
  const core::Status clash = second.start(bridge_->port());
  ASSERT_FALSE(clash.ok());
  EXPECT_EQ(clash.error().kind, core::ErrorKind::System);

  const std::uint16_t port = bridge_->port();
  const std::string first_token = bridge_->token();
  bridge_->stop();
  bridge_->stop();  // idempotent
  // With no listener left, the client gets no response at all, so the Result is false.
  EXPECT_FALSE(client().Get("/"));

  // The freed port can now be taken by the second bridge, whose token differs from the first
  // one's.
  const core::Status again = second.start(port);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_NE(second.token(), first_token);
}

// A port held by another program's plain listening socket, with or without SO_REUSEADDR
// and on the loopback or the wildcard address: starting on it must fail at once.
TEST_F(HttpBridgeTest, PortHeldByAnotherListenerFailsToStart) {
  struct Holder {
    const char* name;
    in_addr_t address;
    bool reuse_address;
  };
  // Each holder is bound to port 0 on its address, so the system picks the port; getsockname reads
  // it back for the bridge to try.
  for (const Holder holder : {Holder{"loopback", htonl(INADDR_LOOPBACK), false},
                              Holder{"loopback, reusable", htonl(INADDR_LOOPBACK), true},
                              Holder{"any address", htonl(INADDR_ANY), false}}) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    int yes = 1;
    // SO_REUSEADDR is set on the holder only in the second case; the bridge must still fail to
    // start on that port.
    if (holder.reuse_address) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = holder.address;
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::uint16_t port = ntohs(address.sin_port);

    HttpBridge bridge(table, "");
    const core::Status started = bridge.start(port);
    EXPECT_FALSE(started.ok()) << holder.name;
    if (!started.ok()) {
      EXPECT_EQ(started.error().kind, core::ErrorKind::System);
      // The error text must name the port that could not be bound.
      EXPECT_NE(started.error().display().find(std::to_string(port)), std::string::npos)
          << started.error().display();
    }
    ::close(fd);
  }
}

// A plain TCP connection to the bridge, for what an HTTP client library would hide.
class RawConnection {
 public:
  explicit RawConnection(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { ::close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // MSG_NOSIGNAL makes a send on a connection the server has closed return an error rather than
  // raise SIGPIPE; the result is ignored.
  void send_text(const std::string& text) const {
    (void)::send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
  }
  std::string receive_some() const {
    char buffer[4096];
    // One recv of up to 4096 bytes; a closed connection (0) and an error or timeout (-1) both give
    // an empty string.
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  }
  // Everything until the server closes the connection (or a read times out).
  std::string receive_all() const {
    // The 5-second receive timeout ends the loop with an empty read if the server keeps the
    // connection open.
    timeval limit{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string all;
    for (std::string part = receive_some(); !part.empty(); part = receive_some()) all += part;
    return all;
  }
  // The client's local port, which server_end_of matches against the peer port of the server's
  // accepted socket.
  std::uint16_t local_port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }

 private:
  int fd_;
};

// The server's end of the connection from `client_port`, found among this process's sockets.
int server_end_of(std::uint16_t server_port, std::uint16_t client_port) {
  // The bridge runs in this process, so its accepted sockets appear in /proc/self/fd. Descriptors
  // that are not sockets fail getsockname, the listening socket fails getpeername, and the
  // client's own socket has the two ports swapped, so only the server's end matches.
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t local_length = sizeof local;
    socklen_t peer_length = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_length) != 0 ||
        local.sin_family != AF_INET ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0) {
      continue;
    }
    if (ntohs(local.sin_port) == server_port && ntohs(peer.sin_port) == client_port) return fd;
  }
  return -1;
}

// Headers and body leave in separate writes; without TCP_NODELAY every answer on a
// kept-alive connection waits for the client's delayed acknowledgement.
TEST_F(HttpBridgeTest, KeptAliveConnectionsSendAnswersWithoutDelay) {
  // A raw connection stays open after the first answer, and receive_some reads only its first
  // chunk, whose status line is checked.
  RawConnection connection(bridge_->port());
  const std::string request = "POST /api/invoke/get_app_info HTTP/1.1\r\nHost: 127.0.0.1:" +
                              std::to_string(bridge_->port()) + "\r\n" + std::string(kTokenHeader) +
                              ": " + bridge_->token() + "\r\nContent-Length: 2\r\n\r\n{}";
  connection.send_text(request);
  EXPECT_TRUE(connection.receive_some().starts_with("HTTP/1.1 200"));

  // Looked up after the answer arrives, when the server has certainly accepted the connection.
  const int server_end = server_end_of(bridge_->port(), connection.local_port());
  ASSERT_GE(server_end, 0);
  int no_delay = 0;
  socklen_t length = sizeof no_delay;
  ASSERT_EQ(::getsockopt(server_end, IPPROTO_TCP, TCP_NODELAY, &no_delay, &length), 0);
  // A nonzero value means TCP_NODELAY is set on the server's end of the connection.
  EXPECT_NE(no_delay, 0);
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Searching again from at + 1 counts overlapping matches as well.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Requests sent back to back on one connection are each answered, in order; the last asks
// to close, and the server does.
TEST_F(HttpBridgeTest, PipelinedRequestsAreAnsweredInOrder) {
  RawConnection connection(bridge_->port());
  const std::string head = "POST /api/invoke/evaluate_expression HTTP/1.1\r\nHost: 127.0.0.1:" +
                           std::to_string(bridge_->port()) + "\r\n" + std::string(kTokenHeader) +
                           ": " + bridge_->token() + "\r\nContent-Length: ";
  // Each request carries its own exact Content-Length; only the last adds Connection: close.
  const auto request = [&](const std::string& expression, bool last) {
    const std::string body = R"({"req":{"expression":")" + expression + R"("}})";
    return head + std::to_string(body.size()) + (last ? "\r\nConnection: close" : "") + "\r\n\r\n" +
           body;
  };
  // All three requests leave in one send, so the server may read them together and must split them
  // by Content-Length.
  connection.send_text(request("2+3", false) + request("2^10", false) + request("7*6", true));
  const std::string answers = connection.receive_all();
  EXPECT_EQ(count_of(answers, "HTTP/1.1 200 OK\r\n"), 3u) << answers;
  const std::size_t five = answers.find("\"formatted\":\"5\"");
  const std::size_t kilo = answers.find("\"formatted\":\"1024\"");
  const std::size_t forty_two = answers.find("\"formatted\":\"42\"");
  // 2+3 gives 5, 2^10 gives 1024 and 7*6 gives 42, and their positions must rise in that order;
  // since find returns npos, the largest value, when nothing matches, requiring forty_two to be
  // found also proves the other two were found.
  EXPECT_TRUE(five < kilo && kilo < forty_two && forty_two != std::string::npos) << answers;
  // Only the final answer carries Connection: close, matching the request that asked for it.
  EXPECT_EQ(count_of(answers, "Connection: close"), 1u);
}

// Bodies come with Content-Length only: a chunked one is refused before it runs anything,
// and a head the server cannot parse is answered 400, both in the bridge's JSON form.
TEST_F(HttpBridgeTest, UnframedOrMalformedRequestsAreRefused) {
  // Each case opens its own connection and reads until the server closes it or the 5-second
  // timeout in receive_all ends the read.
  const std::string host = "Host: 127.0.0.1:" + std::to_string(bridge_->port()) + "\r\n";
  const struct {
    std::string request;
    const char* status_line;
  } cases[] = {
      {"POST /api/invoke/evaluate_expression HTTP/1.1\r\n" + host + std::string(kTokenHeader) +
           ": " + bridge_->token() +
           "\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       "HTTP/1.1 411 Length Required\r\n"},
      {"GET / HTTP/1.1\r\n" + host + "Bad Header\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"DELETE / HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n",
       "HTTP/1.1 405 Method Not Allowed\r\n"},
  };
  for (const auto& c : cases) {
    RawConnection connection(bridge_->port());
    connection.send_text(c.request);
    const std::string answer = connection.receive_all();
    EXPECT_TRUE(answer.starts_with(c.status_line)) << answer;
    // Even refusals made before routing carry the bridge's JSON content type.
    EXPECT_NE(answer.find("application/json; charset=utf-8"), std::string::npos) << answer;
  }
  // The chunked evaluate_expression request carried a valid token but never reached the command.
  EXPECT_EQ(history_size(), 0u);
}

// Clients that trickle their header lines hold connections, but neither keep a normal call
// waiting nor hold up stopping.
TEST_F(HttpBridgeTest, SlowClientsNeitherBlockOtherCallsNorDelayStop) {
  // Twelve connections each send only a request line and never finish their head.
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 12; ++i) {
    slow.push_back(std::make_unique<RawConnection>(bridge_->port()));
    slow.back()->send_text("POST /api/invoke/get_app_info HTTP/1.1\r\n");
  }
  std::atomic<bool> trickling{true};
  // Every 250 ms, for at most 40 rounds (about 10 seconds), each slow connection gets one more
  // header line, so none of them goes quiet.
  std::thread trickle([&] {
    for (int round = 0; round < 40 && trickling; ++round) {
      for (const auto& connection : slow) connection->send_text("X-Slow: 1\r\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  });
  // 300 ms lets the first trickle round reach the server before the normal call.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // A separate client with a 3-second read timeout makes a call stuck behind the slow connections
  // fail quickly instead of waiting 30 seconds.
  httplib::Client c("127.0.0.1", bridge_->port());
  c.set_read_timeout(3, 0);
  const auto res =
      c.Post("/api/invoke/evaluate_expression", with_token(), kOnePlusOne, "application/json");
  EXPECT_TRUE(res && res->status == 200);

  const auto before = std::chrono::steady_clock::now();
  bridge_->stop();
  // Stop is timed while the trickle is still sending; the flag is cleared and the thread joined
  // only afterwards, and the stop must take under 2 seconds.
  const auto stopping = std::chrono::steady_clock::now() - before;
  trickling = false;
  trickle.join();
  EXPECT_LT(stopping, std::chrono::seconds(2));
}

}  // namespace
}  // namespace norva::shell
