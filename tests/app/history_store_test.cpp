// The history's safety: several processes on one data folder, failures that must not pass
// as success, oversized texts, and temporary files left by killed writers.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_state.h"
#include "app/command_table.h"
#include "app/storage/history_store.h"
#include "test_support.h"
#include "tests/support/file_size_limit.h"

namespace norva::app {
namespace {

using nlohmann::json;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

std::vector<std::uint64_t> ids_in_file(const std::filesystem::path& file) {
  std::vector<std::uint64_t> ids;
  for (const json& record : json::parse(read_file(file))) ids.push_back(record["id"]);
  return ids;
}

std::vector<std::uint64_t> one_to(std::uint64_t last) {
  std::vector<std::uint64_t> ids;
  for (std::uint64_t id = 1; id <= last; ++id) ids.push_back(id);
  return ids;
}

std::string log_of(const TempFolder& temp) {
  return read_file(temp / "logs" / "norva-calculator.log");
}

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

TEST(HistoryAcrossProcesses, ParallelProcessesLoseNoRecordAndReuseNoId) {
  TempFolder temp;
  constexpr int kProcesses = 4;
  constexpr int kEach = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        AppState state(temp.path());
        for (int i = 0; i < kEach; ++i) state.add_history("P", std::to_string(p), "x");
      }
      _exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(ids_in_file(temp / "history.json"), one_to(kProcesses * kEach));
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

TEST(HistoryFailures, ClearThatCannotDeleteTheFileFailsButEmptiesTheList) {
  TempFolder temp;
  AppState state(temp.path());
  CommandTable table(state, 2);
  ASSERT_TRUE(table.invoke("evaluate_expression", {{"req", {{"expression", "1+1"}}}}).ok);
  // A folder in the file's place cannot be deleted as a file can (a read-only data folder
  // would do the same, but not for root).
  std::filesystem::remove(temp / "history.json");
  write_file(temp / "history.json" / "blocker", "x");

  const CommandReply reply = table.invoke("clear_history", json::object());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value, "Sistem / İşlem Hatası: Geçmiş dosyası silinemedi: Directory not empty");
  EXPECT_EQ(table.invoke("get_history", json::object()).value, json::array());
  EXPECT_EQ(log_of(temp).find("Hesap geçmişi temizlendi."), std::string::npos);
}

TEST(HistoryFailures, AFailedWriteKeepsTheRecordAndLogsTheReason) {
  TempFolder temp;
  AppState state(temp.path());
  state.add_history("A", "1", "1");
  const std::string file_before = read_file(temp / "history.json");

  // Room for the log lines but not for a history file with a 5000-character summary,
  // as on a full disk.
  {
    const norva::testing::FileSizeLimit full_disk(
        std::filesystem::file_size(temp / "logs" / "norva-calculator.log") + 1000);
    state.add_history("A", "2", std::string(5000, 's'));
  }

  EXPECT_EQ(state.history_snapshot().size(), 2u);
  EXPECT_EQ(read_file(temp / "history.json"), file_before);
  EXPECT_NE(log_of(temp).find("[WARN] [AppState] Geçmiş dosyası yazılamadı: File too large\n"),
            std::string::npos)
      << log_of(temp);

  // The next successful write brings the file up to the history in memory.
  state.add_history("A", "3", "3");
  EXPECT_EQ(ids_in_file(temp / "history.json"), one_to(3));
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

TEST(HistoryStart, RemovesTemporaryFilesOnlyOfWritersThatAreGone) {
  TempFolder temp;
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);

  const auto stale = temp / ("history.json." + std::to_string(gone) + ".0.tmp");
  const auto live = temp / "history.json.1.0.tmp";  // process 1 always runs
  const auto unrelated = temp / "notes.tmp";
  for (const auto& path : {stale, live, unrelated}) write_file(path, "[]");
  AppState state(temp.path());
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(unrelated));
}

}  // namespace
}  // namespace norva::app
