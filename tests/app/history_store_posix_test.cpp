// The history's safety where POSIX processes and limits are needed: several processes on
// one data folder, failures that must not pass as success (with the system's own texts),
// and temporary files left by killed writers.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/app_state.h"
#include "app/command_table.h"
#include "history_file_helpers.h"
#include "test_support.h"
#include "tests/support/file_size_limit.h"

namespace norva::app {
namespace {

using nlohmann::json;
using testing::ids_in_file;
using testing::log_of;
using testing::one_to;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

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
