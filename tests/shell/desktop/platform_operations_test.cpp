// The platform operations as the page reaches them: names, argument handling, answers and
// the update events' JSON shape, over a recording window and a local update server.
#include "shell/desktop/platform_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "shell/desktop/file_save.h"
#include "shell/desktop/updater/minisign.h"
#include "shell/desktop/updater/updater.h"
#include "shell/desktop/window_host.h"
#include "tests/shell/desktop/test_signing_key.h"
#include "tests/shell/desktop/update_server.h"
#include "tests/support/app_fixture.h"

namespace norva::desktop::testing {
namespace {

using namespace std::chrono_literals;

// Records the window operations asked for; the toolkit itself is covered by the window tests.
class RecordingWindow final : public WindowHost {
 public:
  core::Status initialize() override { return core::ok_status(); }
  void open_window(const WindowConfig&, std::function<void(std::string_view)>) override {}
  void run_event_loop() override {}
  void quit() override { calls.push_back("quit"); }
  // Runs the task at once on the calling thread, so work that an operation posts to the window
  // finishes inside dispatch.
  void post(std::function<void()> task) override { task(); }
  void run_script(const std::string&) override {}
  void minimize() override { calls.push_back("minimize"); }
  // Flips the flag and returns the new state. From the initial false the first call returns true,
  // and is_maximized then reports true as well.
  bool toggle_maximize() override {
    maximized = !maximized;
    return maximized;
  }
  bool is_maximized() override { return maximized; }
  void close() override { calls.push_back("close"); }
  void start_drag() override { calls.push_back("drag"); }
  bool present(std::string_view) override { return true; }
  // Records the request as "save <name> <mime>" and answers at once with save_answer. An empty
  // optional plays the part of the user cancelling.
  void choose_save_path(const std::string& suggested_name, const std::string& mime,
                        std::function<void(std::optional<std::filesystem::path>)> done) override {
    calls.push_back("save " + suggested_name + " " + mime);
    done(save_answer);
  }
  void on_page_loaded(std::function<void()>) override {}
  void call_script_async(const std::string&, std::function<void(bool, std::string)>) override {}

  std::vector<std::string> calls;
  bool maximized = false;
  std::optional<std::filesystem::path> save_answer;  // what the user "chooses"
};

// One answer or event as the router's sink delivered it. kind is "ok", "error" or "event", and
// value holds the parsed JSON payload.
struct Message {
  unsigned long long id;
  std::string kind;
  nlohmann::json value;
};

class PlatformOperationsTest : public norva::testing::AppFixture {
 protected:
  // Writes a program file for the updater to replace. It then registers the operations with exit
  // and restart callbacks that only record what they were asked, so the test process keeps
  // running.
  void SetUp() override {
    std::ofstream(program_) << "old program";
    register_platform_operations(router_,
                                 PlatformServices{window_, updater_, background_,
                                                  [this](int code) { exit_codes_.push_back(code); },
                                                  [this] { ++restarts_; }, "true"});
  }

  // Blocks for up to 20 seconds until at least count messages have arrived, then returns a copy of
  // all of them. On timeout it returns fewer, and the callers' size assertions catch that.
  std::vector<Message> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 20s, [&] { return messages_.size() >= count; });
    return messages_;
  }

  // Everything received until call `id` was answered.
  std::vector<Message> wait_until_answered(unsigned long long id) {
    std::unique_lock lock(mutex_);
    // A call counts as answered by any message with its id whose kind is not "event". Events
    // carrying the same id therefore do not end the wait.
    changed_.wait_for(lock, 20s, [&] {
      return std::any_of(messages_.begin(), messages_.end(),
                         [&](const Message& m) { return m.id == id && m.kind != "event"; });
    });
    return messages_;
  }

  // The sink may call this from a background thread. The push is done under mutex_, and every
  // waiter is woken to recheck its condition.
  void record(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    changed_.notify_all();
  }

  // Members are built in declaration order. program_, signer_ and server_ therefore exist before
  // updater_ reads them, and mutex_, changed_ and messages_ exist before router_, whose sink
  // writes into them.
  std::filesystem::path program_ = temp / "norva-calculator";
  TestSigningKey signer_;
  UpdateServer server_;
  RecordingWindow window_;
  // The updater reports version 4.3.0 for linux-x86_64, fetches its manifest from the local
  // server, trusts signer_'s key and installs over program_.
  Updater updater_{UpdaterConfig{server_.url("/latest.json"), signer_.public_key_base64(), "4.3.0",
                                 "linux-x86_64", program_}};
  BackgroundTasks background_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Message> messages_;
  // The first callback turns each answer into an "ok" or "error" message. The second turns each
  // event into an "event" message under the call's id. Both parse the payload with
  // nlohmann::json::parse, which throws if the text is not JSON.
  BridgeRouter router_{table,
                       BridgeSink{[this](unsigned long long id, bool ok, std::string value) {
                                    record({id, ok ? "ok" : "error", nlohmann::json::parse(value)});
                                  },
                                  [this](unsigned long long id, std::string event) {
                                    record({id, "event", nlohmann::json::parse(event)});
                                  }}};
  std::vector<int> exit_codes_;
  int restarts_ = 0;
};

TEST_F(PlatformOperationsTest, WindowOpenerAndProcessOperations) {
  const std::vector<std::pair<std::string, nlohmann::json>> calls = {
      {"window_minimize", {}},
      {"window_toggle_maximize", {}},
      {"window_is_maximized", {}},
      {"window_start_drag", {}},
      {"window_close", {}},
      {"opener_open_url", {{"url", "https://example.org"}}},
      {"opener_open_url", {{"url", "javascript:alert(1)"}}},
      {"opener_open_path", {{"path", temp.path().string()}}},
      {"opener_open_path", nlohmann::json::array()},
  };
  // Each call uses its index as its id, so answers can be matched back by position.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    router_.dispatch(
        nlohmann::json{{"id", i}, {"name", calls[i].first}, {"args", calls[i].second}}.dump());
  }
  const auto messages = wait_for(calls.size());
  ASSERT_EQ(messages.size(), calls.size());
  // toggle_maximize and is_maximized both give true because the recording window starts
  // unmaximized. The javascript: address and the array given in place of an args object both give
  // errors.
  const std::vector<std::pair<std::string, nlohmann::json>> expected = {
      {"ok", nullptr}, {"ok", true},       {"ok", true},    {"ok", nullptr},    {"ok", nullptr},
      {"ok", nullptr}, {"error", nullptr}, {"ok", nullptr}, {"error", nullptr},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messages[i].id, i);
    EXPECT_EQ(messages[i].kind, expected[i].first) << calls[i].first;
    if (expected[i].first == "ok") {
      EXPECT_EQ(messages[i].value, expected[i].second) << calls[i].first;
    }
  }
  // Only minimize, start_drag and close show up in the window's call list. Maximizing only flips a
  // flag, and opener calls never touch the window.
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"minimize", "drag", "close"}));

  // These are checked with no wait, so exit and restart must reach their callbacks before dispatch
  // returns. A process_exit call without args exits with code 0.
  router_.dispatch(R"({"id":20,"name":"process_exit","args":{"code":3}})");
  router_.dispatch(R"({"id":21,"name":"process_exit"})");
  router_.dispatch(R"({"id":22,"name":"process_restart"})");
  EXPECT_EQ(exit_codes_, (std::vector<int>{3, 0}));
  EXPECT_EQ(restarts_, 1);
}

// Each wrong or missing argument is refused with a message that names the argument and the
// command, and the operation does not run.
TEST_F(PlatformOperationsTest, ArgumentsAreDecodedLikeACommandsAndRefusedWhenMissing) {
  const std::vector<std::pair<std::string, nlohmann::json>> calls = {
      {"opener_open_url", nlohmann::json::object()},
      {"opener_open_path", {{"path", 7}}},
      {"process_exit", {{"code", "3"}}},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    router_.dispatch(
        nlohmann::json{{"id", i}, {"name", calls[i].first}, {"args", calls[i].second}}.dump());
  }
  const auto messages = wait_for(calls.size());
  ASSERT_EQ(messages.size(), calls.size());
  // The wording is fixed: "invalid args `<arg>` for command `<command>`: " followed by the reason,
  // such as a missing argument, a type mismatch, or the 32-bit integer range for code.
  const std::vector<std::string> expected = {
      "invalid args `url` for command `opener_open_url`: missing required argument `url`",
      "invalid args `path` for command `opener_open_path`: invalid type: integer `7`, "
      "expected a string",
      "invalid args `code` for command `process_exit`: invalid type: string, expected an "
      "integer (-2147483648 to 2147483647)",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messages[i].kind, "error") << calls[i].first;
    EXPECT_EQ(messages[i].value, expected[i]) << calls[i].first;
  }
  // The string "3" is not converted to a number, so process_exit never reaches the exit callback.
  EXPECT_TRUE(exit_codes_.empty());
}

TEST_F(PlatformOperationsTest, SaveFileRefusesMalformedRequestsBeforeAskingTheUser) {
  const nlohmann::json good = {
      {"suggested_name", "grafik.png"}, {"mime", "image/png"}, {"data_base64", "iVBORw=="}};
  // Copies the valid request and replaces one field. Each refused case therefore differs from an
  // accepted request in exactly that field.
  const auto with = [&good](const char* field, nlohmann::json value) {
    nlohmann::json args = good;
    args[field] = std::move(value);
    return args;
  };
  // Refused: a non-object; names that are empty, contain a path separator or a line break, equal
  // "..", are 256 characters long or are not strings; mime values that are empty, carry parameters
  // or have no slash; and base64 that is badly padded, has invalid characters or is null.
  const std::vector<nlohmann::json> refused = {
      nlohmann::json::array(),
      with("suggested_name", ""),
      with("suggested_name", "../grafik.png"),
      with("suggested_name", "/tmp/grafik.png"),
      with("suggested_name", "alt\\grafik.png"),
      with("suggested_name", ".."),
      with("suggested_name", "gra\nfik.png"),
      with("suggested_name", std::string(256, 'a')),
      with("suggested_name", 7),
      with("mime", ""),
      with("mime", "image/png; charset=x"),
      with("mime", "image"),
      with("data_base64", "iVBORw="),
      with("data_base64", "not base64!"),
      with("data_base64", nullptr),
  };
  for (std::size_t i = 0; i < refused.size(); ++i) {
    router_.dispatch(nlohmann::json{{"id", i}, {"name", "save_file"}, {"args", refused[i]}}.dump());
  }
  const auto messages = wait_for(refused.size());
  ASSERT_EQ(messages.size(), refused.size());
  for (std::size_t i = 0; i < refused.size(); ++i) {
    EXPECT_EQ(messages[i].kind, "error") << refused[i].dump();
  }
  // choose_save_path was never called, so every check runs before the user is asked.
  EXPECT_TRUE(window_.calls.empty());

  // Sizes around the limit: "AAAA" is three zero bytes, "AA==" one and "AAA=" two.
  const std::string whole_groups((kMaxSavedFileBytes / 3) * 4, 'A');
  static_assert(kMaxSavedFileBytes % 3 == 1);
  EXPECT_FALSE(parse_save_request(with("data_base64", whole_groups + "AAA=")));
  const auto accepted = parse_save_request(with("data_base64", whole_groups + "AA=="));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->bytes.size(), kMaxSavedFileBytes);
}

TEST_F(PlatformOperationsTest, SaveFileWritesWhereTheUserChoseOrNothingOnCancel) {
  // The length 15 is passed explicitly, so the embedded zero byte and the bytes after it stay in
  // the string.
  const std::string bytes("\x89PNG\r\n\x1a\n\0binary", 15);
  const nlohmann::json args = {{"suggested_name", "norva-calculator-grafik.png"},
                               {"mime", "image/png"},
                               {"data_base64", minisign::base64_encode(bytes)}};
  const auto read_back = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::filesystem::path chosen = temp / "seçilen.png";

  // save_answer is still empty here, so this request plays a cancel. It is answered ok with null,
  // and nothing is written.
  router_.dispatch(nlohmann::json{{"id", 1}, {"name", "save_file"}, {"args", args}}.dump());
  window_.save_answer = chosen;
  // An existing file at the chosen path must be replaced, and the answer carries the chosen path
  // as a string.
  std::ofstream(chosen) << "older file";
  router_.dispatch(nlohmann::json{{"id", 2}, {"name", "save_file"}, {"args", args}}.dump());
  // A path inside a folder that does not exist makes the write fail with an error message. The
  // user is still asked first.
  window_.save_answer = temp / "no-such-folder" / "x.png";
  router_.dispatch(nlohmann::json{{"id", 3}, {"name", "save_file"}, {"args", args}}.dump());

  const auto messages = wait_for(3);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].kind, "ok");
  EXPECT_EQ(messages[0].value, nullptr);
  EXPECT_EQ(messages[1].kind, "ok");
  EXPECT_EQ(messages[1].value, chosen.string());
  EXPECT_EQ(read_back(chosen), bytes);
  EXPECT_EQ(messages[2].kind, "error");
  EXPECT_NE(messages[2].value.get<std::string>().find("Dosya kaydedilemedi"), std::string::npos);
  // The user is asked once per request with the suggested name and mime, including the cancelled
  // and the failed request.
  EXPECT_EQ(window_.calls,
            std::vector<std::string>(3, "save norva-calculator-grafik.png image/png"));
  // No partial copy is left beside the chosen file.
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_NE(entry.path().extension(), ".kaydediliyor") << entry.path();
  }
}

TEST_F(PlatformOperationsTest, UpdaterCheckThenInstallWithEvents) {
  const std::string package = make_package();
  server_.set(manifest("4.5.0", server_.url("/package"), signer_.manifest_signature(package)),
              package);
  router_.dispatch(R"({"id":1,"name":"updater_check"})");
  const auto checked = wait_for(1);
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0].kind, "ok");
  // The check answer is a JSON object holding available, the current version and the manifest's
  // version, notes and pub_date.
  EXPECT_EQ(checked[0].value, (nlohmann::json{{"available", true},
                                              {"current_version", "4.3.0"},
                                              {"version", "4.5.0"},
                                              {"notes", "Yeni özellikler"},
                                              {"pub_date", "2026-12-01T10:00:00Z"}}));

  router_.dispatch(R"({"id":2,"name":"updater_download_and_install"})");
  // Message 0 is the answer to the check (id 1). After it come Started, one or more Progress
  // events, Finished, and last the answer to id 2. Five is the smallest count with a single
  // Progress event.
  const std::vector<Message> messages = wait_until_answered(2);
  ASSERT_GE(messages.size(), 5u);
  EXPECT_EQ(messages[1].value,
            (nlohmann::json{{"event", "Started"}, {"data", {{"content_length", package.size()}}}}));
  std::size_t downloaded = 0;
  // The Progress events lie between index 2 and the final two messages, which are Finished and the
  // answer. Their chunk lengths must add up to the package size.
  for (std::size_t i = 2; i + 2 < messages.size(); ++i) {
    EXPECT_EQ(messages[i].value["event"], "Progress");
    downloaded += messages[i].value["data"]["chunk_length"].get<std::size_t>();
  }
  EXPECT_EQ(downloaded, package.size());
  EXPECT_EQ(messages[messages.size() - 2].value, (nlohmann::json{{"event", "Finished"}}));
  EXPECT_EQ(messages.back().id, 2u);
  EXPECT_EQ(messages.back().kind, "ok");
  // The program file now holds exactly the package bytes.
  std::ifstream installed(program_, std::ios::binary);
  std::stringstream bytes;
  bytes << installed.rdbuf();
  EXPECT_EQ(bytes.str(), package);
}

}  // namespace
}  // namespace norva::desktop::testing
