// Starting outside programs, and the folder opener the command table is given.
#include "shell/process_launcher.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "tests/support/temp_folder.h"

namespace norva::shell {
namespace {

using norva::testing::TempFolder;

// Zombie children of this process, found through /proc.
int zombie_children() {
  int zombies = 0;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return 0;
  while (dirent* entry = readdir(proc)) {
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string line;
    // Entries that are not processes, or processes that have already gone, give no line and are
    // skipped.
    if (!std::getline(stat, line)) continue;
    // The state letter and parent pid follow the last ')', because the command name inside the
    // parentheses may itself contain spaces or ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    std::istringstream rest(line.substr(close + 1));
    rest >> state >> parent;
    if (parent == getpid() && state == 'Z') ++zombies;
  }
  closedir(proc);
  return zombies;
}

TEST(ProcessLauncher, TheStartedProgramIsReapedWhenItEnds) {
  TempFolder temp;
  EXPECT_EQ(start_detached("true", temp.path().string()), std::nullopt);

  // Starts at 1 so the loop runs at least once; it polls every 10 ms for up to 200 rounds, about 2
  // s, until no zombie child is left.
  int zombies = 1;
  for (int i = 0; i < 200 && zombies != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    zombies = zombie_children();
  }
  EXPECT_EQ(zombies, 0);
}

TEST(ProcessLauncher, OpenLogDirectoryStartsTheGivenFileManager) {
  TempFolder temp;
  app::AppState state(temp.path());
  // The folder opener starts `true`, which exits at once; the reply's value is the logs folder
  // under the data folder.
  app::CommandTable table(state, app::CommandTableOptions{1, file_manager("true")});
  const app::CommandReply started = table.invoke("open_log_directory", nlohmann::json::object());
  EXPECT_TRUE(started.ok) << started.value;
  EXPECT_EQ(started.value, (temp / "logs").string());

  // An opener program that cannot be found gives a failed reply carrying the system's error text.
  app::CommandTable missing(
      state, app::CommandTableOptions{1, file_manager("norva-no-such-file-manager")});
  const app::CommandReply reply = missing.invoke("open_log_directory", nlohmann::json::object());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value,
            "Sistem / İşlem Hatası: Dosya gezgini açılamadı: No such file or directory");
}

}  // namespace
}  // namespace norva::shell
