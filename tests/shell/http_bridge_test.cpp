#include "shell/http_bridge.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/support/engine_error.h"
#include "shell/placeholder_page.h"
#include "tests/shell/shell_test_support.h"

namespace norva::shell {
namespace {

namespace fs = std::filesystem;

const std::string kOnePlusOne = R"({"req":{"expression":"1+1"}})";

class HttpBridgeTest : public testing::AppFixture {
 protected:
  void start(const fs::path& ui_dir) {
    bridge_ = std::make_unique<HttpBridge>(table, ui_dir);
    const core::Status started = bridge_->start(0);
    ASSERT_TRUE(started.ok()) << started.error().display();
    ASSERT_NE(bridge_->port(), 0);
  }
  void SetUp() override { start(temp.path() / "no-ui-here"); }

  httplib::Client client() const {
    httplib::Client c("127.0.0.1", bridge_->port());
    c.set_read_timeout(30, 0);
    c.set_write_timeout(30, 0);
    return c;
  }
  httplib::Headers with_token() const { return {{std::string(kTokenHeader), bridge_->token()}}; }

  httplib::Result post(const std::string& command, const std::string& body,
                       const httplib::Headers& headers) {
    return client().Post(("/api/invoke/" + command).c_str(), headers, body, "application/json");
  }

  std::unique_ptr<HttpBridge> bridge_;
};

// A refused or failed call answers with a JSON string, never with an empty or HTML body.
std::string json_text_of(const httplib::Result& res) {
  const nlohmann::json body = nlohmann::json::parse(res->body);
  EXPECT_TRUE(body.is_string()) << res->body;
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=utf-8");
  return body.is_string() ? body.get<std::string>() : "";
}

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

  const auto empty_body = post("get_app_info", "", with_token());
  ASSERT_TRUE(empty_body);
  EXPECT_EQ(empty_body->status, 200);

  const auto sum = post("evaluate_expression", kOnePlusOne, with_token());
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->status, 200);
  EXPECT_EQ(nlohmann::json::parse(sum->body)["result"], 2.0);
  EXPECT_EQ(history_size(), 1u);
}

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
  for (const char* body : {"{", "[1]", "\"text\""}) {
    const auto res = post("get_app_info", body, with_token());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << body;
    EXPECT_FALSE(json_text_of(res).empty());
  }
}

TEST_F(HttpBridgeTest, CallsWithoutTheRightCredentialsAreRefusedBeforeRunning) {
  const std::string port = std::to_string(bridge_->port());
  std::string almost_token = bridge_->token();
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
  for (const auto& c : cases) {
    const std::string path =
        std::string("/api/invoke/evaluate_expression") +
        (std::string(c.what) == "token as query only" ? "?token=" + bridge_->token() : "");
    const auto res = client().Post(path.c_str(), c.headers, kOnePlusOne, "application/json");
    ASSERT_TRUE(res) << c.what;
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
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(HttpBridgeTest, PlaceholderPageCarriesStrictHeadersAndNoInlineScript) {
  const auto page = client().Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  const std::string csp = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(csp.find("default-src 'self'"), std::string::npos) << csp;
  EXPECT_NE(csp.find("frame-ancestors 'none'"), std::string::npos) << csp;
  EXPECT_EQ(csp.find("unsafe-inline"), std::string::npos) << csp;
  EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");
  EXPECT_NE(page->body.find("lang=\"tr\""), std::string::npos);
  EXPECT_EQ(page->body.find("<script>"), std::string::npos);

  const std::string script_path(kPlaceholderScriptPath);
  EXPECT_NE(page->body.find("<script src=\"" + script_path + "\""), std::string::npos);
  const auto script = client().Get(script_path.c_str());
  ASSERT_TRUE(script);
  EXPECT_EQ(script->status, 200);
  EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_NE(script->body.find(std::string(kTokenHeader)), std::string::npos);

  const auto missing = client().Get("/nothing-here.js");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

TEST_F(HttpBridgeTest, PagesAreRefusedForAForeignHostToo) {
  const auto page =
      client().Get("/", {{"Host", "evil.example:" + std::to_string(bridge_->port())}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 403);
}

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

  for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/assets/%2E%2E/../secret.txt",
                           "/assets/..%2f..%2fsecret.txt"}) {
    const auto res = client().Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    EXPECT_EQ(res->body.find("top secret"), std::string::npos) << path;
  }
}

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
  ASSERT_EQ(history.size(), static_cast<std::size_t>(kCalls));
}

TEST_F(HttpBridgeTest, BusyPortFailsAndStopReleasesThePort) {
  HttpBridge second(table, "");
  const core::Status clash = second.start(bridge_->port());
  ASSERT_FALSE(clash.ok());
  EXPECT_EQ(clash.error().kind, core::ErrorKind::System);

  const std::uint16_t port = bridge_->port();
  const std::string first_token = bridge_->token();
  bridge_->stop();
  bridge_->stop();  // idempotent
  EXPECT_FALSE(client().Get("/"));

  const core::Status again = second.start(port);
  ASSERT_TRUE(again.ok()) << again.error().display();
  EXPECT_NE(second.token(), first_token);
}

}  // namespace
}  // namespace norva::shell
