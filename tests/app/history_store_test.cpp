// The history's safety: two states on one data folder, concurrent appends and oversized
// texts. What needs POSIX processes and limits is in history_store_posix_test.cpp.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_state.h"
#include "app/command_table.h"
#include "app/storage/history_store.h"
#include "history_file_helpers.h"
#include "test_support.h"

namespace norva::app {
namespace {

using nlohmann::json;
using testing::ids_in_file;
using testing::one_to;
using testing::TempFolder;

// Two AppStates on one folder stand for the running program and a command-line run.
TEST(HistoryAcrossProcesses, AppendsAndClearsOfAnotherStateAreNeverUndone) {
  TempFolder temp;
  AppState program(temp.path());
  AppState command_line(temp.path());
  program.add_history("A", "1", "1");
  command_line.add_history("A", "2", "2");
  program.add_history("A", "3", "3");
  EXPECT_EQ(ids_in_file(temp / "history.json"), one_to(3));
  EXPECT_EQ(program.history_snapshot().size(), 3u);

  ASSERT_TRUE(command_line.clear_history().ok());
  program.add_history("A", "4", "4");  // must not bring the cleared records back
  EXPECT_EQ(ids_in_file(temp / "history.json"), std::vector<std::uint64_t>{4});
  // A state that issued fewer numbers still numbers after the file's largest.
  command_line.add_history("A", "5", "5");
  EXPECT_EQ(ids_in_file(temp / "history.json"), (std::vector<std::uint64_t>{4, 5}));
}

TEST(HistoryAcrossThreads, RecordsAreStoredInTheOrderOfTheirIdsAndTimes) {
  TempFolder temp;
  AppState state(temp.path());
  {
    CommandTable table(state, 8);
    std::vector<std::thread> callers;
    for (int t = 0; t < 8; ++t) {
      callers.emplace_back([&table] {
        for (int i = 0; i < 20; ++i) {
          EXPECT_TRUE(table.invoke("evaluate_expression", {{"req", {{"expression", "1+1"}}}}).ok);
        }
      });
    }
    for (std::thread& caller : callers) caller.join();
  }
  const auto records = state.history_snapshot();
  ASSERT_EQ(records.size(), 160u);
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_EQ(records[i].id, records[i - 1].id + 1);
    EXPECT_GE(records[i].timestamp_ms, records[i - 1].timestamp_ms);
  }
}

TEST(HistoryTexts, InputAndSummaryAreCutAtTenThousandCharacters) {
  const std::string exact(kHistoryTextLimit, 'a');
  EXPECT_EQ(shortened_history_text(exact), exact);
  std::string two_byte;
  for (std::size_t i = 0; i <= kHistoryTextLimit; ++i) two_byte += "ş";
  std::string expected;
  for (std::size_t i = 0; i < kHistoryTextLimit; ++i) expected += "ş";
  EXPECT_EQ(shortened_history_text(two_byte), expected + "…");
  EXPECT_EQ(shortened_history_text("1+€+2", 3), "1+€…");

  TempFolder temp;
  AppState state(temp.path());
  CommandTable table(state, 2);
  std::string long_sum = "1";
  long_sum.append(20000, ' ');
  long_sum += "+1";
  const CommandReply reply =
      table.invoke("evaluate_expression", {{"req", {{"expression", long_sum}}}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.value["result"], 2.0);
  const auto records = state.history_snapshot();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].input, long_sum.substr(0, kHistoryTextLimit) + "…");
  EXPECT_EQ(records[0].summary, "2 (radian)");
}

}  // namespace
}  // namespace norva::app
