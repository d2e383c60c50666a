/*
 * Tests BridgeRouter, which takes JSON messages holding an id, a command name and args, and runs
 * them against the fixture's command table. It reports back through a BridgeSink of two callbacks,
 * one for a final ok or error value and one for events tied to an id. RecordingSink stores every
 * callback under a mutex and wakes waiters, so a test can wait for a count of messages whichever
 * thread sends them. Platform operations registered by name must emit their events before a single
 * answer.
 */
#include "shell/desktop/bridge_router.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/app_fixture.h"

namespace norva::desktop {
namespace {

using namespace std::chrono_literals;

// Collects what the router sends back, from whichever thread.
class RecordingSink {
 public:
  struct Message {
    unsigned long long id;
    std::string kind;  // "ok", "error" or "event"
    nlohmann::json value;
  };

  BridgeSink sink() {
    // Values arrive as JSON text; parsing them here lets the tests compare them as JSON values.
    return BridgeSink{[this](unsigned long long id, bool ok, std::string value) {
                        add({id, ok ? "ok" : "error", nlohmann::json::parse(value)});
                      },
                      [this](unsigned long long id, std::string event) {
                        add({id, "event", nlohmann::json::parse(event)});
                      }};
  }

  std::vector<Message> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Waits at most ten seconds and returns whatever has arrived, possibly fewer than count, so
    // the caller's size check reports a hang instead of blocking forever.
    changed_.wait_for(lock, 10s, [&] { return messages_.size() >= count; });
    return messages_;
  }

 private:
  void add(Message message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Message> messages_;
};

class BridgeRouterTest : public norva::testing::AppFixture {
 protected:
  RecordingSink recorded_;
  // Declared after recorded_, so the recorder captured by the sink is already built when the
  // router is.
  BridgeRouter router_{table, recorded_.sink()};
};

TEST_F(BridgeRouterTest, CommandsResolveWithTheirResultOrRejectWithTheirText) {
  router_.dispatch(R"({"id":1,"name":"evaluate_expression",
                       "args":{"req":{"expression":"2+3*4","angle_mode":"radian"}}})");
  router_.dispatch(R"({"id":2,"name":"evaluate_expression","args":{}})");
  router_.dispatch(R"({"id":3,"name":"no_such_command"})");
  const auto messages = recorded_.wait_for(3);
  ASSERT_EQ(messages.size(), 3u);
  // Replies may come in any order, so each one is matched by id and not by position.
  for (const auto& message : messages) {
    if (message.id == 1) {
      EXPECT_EQ(message.kind, "ok");
      EXPECT_EQ(message.value["formatted"], "14");
    } else if (message.id == 2) {
      EXPECT_EQ(message.kind, "error");
      EXPECT_TRUE(message.value.get<std::string>().starts_with(
          "invalid args `req` for command `evaluate_expression`"));
    } else {
      EXPECT_EQ(message.kind, "error");
      EXPECT_EQ(message.value, "unknown command `no_such_command`");
    }
  }
  // Only the successful evaluation is recorded in history.
  EXPECT_EQ(history_size(), 1u);
}

TEST_F(BridgeRouterTest, MessagesWithoutAUsableIdAreDroppedAndWithoutANameRejected) {
  // None of these has a non-negative integer id: one is not JSON, one is not an object, one has no
  // id, one is negative and one is a string. No reply can be addressed, which the test proves by
  // the next two replies being the first ones recorded.
  for (const char* message : {"not json", "[]", R"({"name":"get_app_info"})",
                              R"({"id":-1,"name":"get_app_info"})", R"({"id":"7"})"}) {
    router_.dispatch(message);
  }
  // A usable id with no name is answered with an error.
  router_.dispatch(R"({"id":9,"args":{}})");
  router_.dispatch(R"({"id":10,"name":"get_app_info"})");
  const auto messages = recorded_.wait_for(2);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].id, 9u);
  EXPECT_EQ(messages[0].kind, "error");
  EXPECT_EQ(messages[1].id, 10u);
  EXPECT_EQ(messages[1].value["name"], "Norva Calculator Studio");
}

TEST_F(BridgeRouterTest, PlatformOperationsEmitEventsThenSettleOnce) {
  router_.add_platform_operation("get_app_info", [](PlatformCall call) {
    call.emit({{"event", "Started"}});
    call.emit({{"event", "Finished"}});
    // The first answer settles the call; the second answer and the later emit are dropped, leaving
    // two events and one ok.
    call.answer(true, call.args);
    call.answer(false, "ignored second answer");
    call.emit({{"event", "late"}});
  });
  router_.add_platform_operation(
      "fails", [](PlatformCall) -> void { throw std::runtime_error("işlem başarısız"); });
  router_.dispatch(R"({"id":4,"name":"get_app_info","args":{"x":1}})");
  router_.dispatch(R"({"id":5,"name":"fails"})");
  recorded_.wait_for(4);
  // Nothing arrives after the answer.
  std::this_thread::sleep_for(100ms);
  // The second wait returns at once with the full list, which the size check then holds to exactly
  // four.
  const auto messages = recorded_.wait_for(4);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].value["event"], "Started");
  EXPECT_EQ(messages[1].value["event"], "Finished");
  EXPECT_EQ(messages[2].kind, "ok");
  EXPECT_EQ(messages[2].value, nlohmann::json({{"x", 1}}));
  EXPECT_EQ(messages[3].id, 5u);
  EXPECT_EQ(messages[3].kind, "error");
  EXPECT_EQ(messages[3].value, "işlem başarısız");
}

}  // namespace
}  // namespace norva::desktop
