// Many calculations at once: every record gets its own number, and history.json always
// ends up holding the newest in-memory history, never an older copy.
#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/command_table.h"
#include "app/storage/history_store.h"
#include "test_support.h"

namespace norva::app {
namespace {

using nlohmann::json;

void calculate_from_threads(CommandTable& table, int threads, int per_thread) {
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&table, t, per_thread] {
      for (int i = 0; i < per_thread; ++i) {
        const json args = {
            {"req", {{"expression", std::to_string(t) + "*1000+" + std::to_string(i)}}}};
        const CommandReply reply = table.invoke("evaluate_expression", args);
        EXPECT_TRUE(reply.ok) << reply.value;
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
}

TEST(HistoryConcurrency, EightThreadsOfAHundredGiveDistinctIdsAndTheNewestFile) {
  testing::TempFolder temp;
  AppState state(temp.path());
  std::atomic<bool> done{false};
  int regressions = 0;
  // Watches the file while it is rewritten: a later copy's newest record may never be one
  // that an earlier-seen copy already held below its own newest (that copy would be older).
  std::thread watcher([&] {
    std::vector<std::uint64_t> previous;
    while (!done) {
      const json file = json::parse(testing::read_file(temp / "history.json"), nullptr, false);
      if (!file.is_array() || file.empty()) continue;
      std::vector<std::uint64_t> ids;
      for (const json& record : file) ids.push_back(record["id"].get<std::uint64_t>());
      const auto seen = std::find(previous.begin(), previous.end(), ids.back());
      if (seen != previous.end() && seen + 1 != previous.end()) ++regressions;
      previous = std::move(ids);
    }
  });
  {
    CommandTable table(state, 8);
    calculate_from_threads(table, 8, 100);
  }
  done = true;
  watcher.join();
  EXPECT_EQ(regressions, 0);

  // Every append logs its number once; the log keeps all 800 while the history keeps 200.
  std::istringstream log(testing::read_file(temp / "logs" / "norva-calculator.log"));
  std::multiset<std::uint64_t> logged;
  const std::string marker = "Hesaplama yapıldı [ID: ";
  for (std::string line; std::getline(log, line);) {
    if (const auto at = line.find(marker); at != std::string::npos) {
      logged.insert(std::stoull(line.substr(at + marker.size())));
    }
  }
  EXPECT_EQ(logged.size(), 800u);
  EXPECT_EQ(std::set<std::uint64_t>(logged.begin(), logged.end()).size(), 800u);

  const auto history = state.history_snapshot();
  ASSERT_EQ(history.size(), 200u);
  std::set<std::uint64_t> kept;
  for (const CalculationRecord& record : history) kept.insert(record.id);
  EXPECT_EQ(kept.size(), 200u);
  EXPECT_EQ(testing::read_file(temp / "history.json"), history_file_text(history));
}

TEST(HistoryConcurrency, ClearingAmidAppendsNeverLeavesAStaleFile) {
  testing::TempFolder temp;
  AppState state(temp.path());
  {
    CommandTable table(state, 4);
    std::thread clearer([&] {
      for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(table.invoke("clear_history", json::object()).ok);
        std::this_thread::yield();
      }
    });
    calculate_from_threads(table, 4, 50);
    clearer.join();
  }
  const auto history = state.history_snapshot();
  if (history.empty()) {
    EXPECT_FALSE(std::filesystem::exists(temp / "history.json"));
  } else {
    EXPECT_EQ(testing::read_file(temp / "history.json"), history_file_text(history));
  }
}

}  // namespace
}  // namespace norva::app
