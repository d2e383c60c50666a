// The operating-system half of the data folder's files (one implementation per platform):
// the same expectations hold on every system the program is built for.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/storage/file_io.h"
#include "app/storage/file_lock.h"
#include "app/storage/platform_files.h"
#include "test_support.h"

namespace norva::app {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

TEST(PlatformFiles, ReplacingMovesTheNewFileOverTheOldOne) {
  TempFolder temp;
  write_file(temp / "target", "old");
  write_file(temp / "new", "new");
  EXPECT_EQ(platform::replace_file(temp / "new", temp / "target"), std::nullopt);
  EXPECT_EQ(read_file(temp / "target"), "new");
  EXPECT_FALSE(std::filesystem::exists(temp / "new"));

  // A missing source is an error with the system's text, and the target stays.
  const std::optional<std::string> failure =
      platform::replace_file(temp / "missing", temp / "target");
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->empty());
  EXPECT_EQ(read_file(temp / "target"), "new");
}

TEST(PlatformFiles, NamesOutsideAsciiReachTheSystemIntact) {
  TempFolder temp;
  const std::u8string name = u8"geçmiş İşlem ğüö.json";
  const std::filesystem::path file = temp.path() / name;
  ASSERT_EQ(write_file_atomically(file, "[]"), std::nullopt);
  EXPECT_EQ(read_whole_file(file), "[]");
  // Compared as bytes: the test library prints no char8_t strings.
  const auto bytes = [](const std::u8string& text) {
    return std::string(text.begin(), text.end());
  };
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    names.push_back(bytes(entry.path().filename().u8string()));
  }
  EXPECT_EQ(names, std::vector<std::string>{bytes(name)});
}

TEST(PlatformFiles, OnlyARunningProcessCountsAsRunning) {
  EXPECT_TRUE(platform::process_is_running(platform::current_process_id()));
  // Process ids are far below this on every system the program runs on.
  EXPECT_FALSE(platform::process_is_running(0x3ffffff0));
}

TEST(FileLockTest, ASecondHolderWaitsUntilTheFirstLetsGo) {
  TempFolder temp;
  std::optional<FileLock> first = FileLock::acquire(temp / "history.lock");
  ASSERT_TRUE(first.has_value());
  std::atomic<bool> second_holds = false;
  std::thread second([&] {
    std::optional<FileLock> lock = FileLock::acquire(temp / "history.lock");
    second_holds = lock.has_value();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(second_holds);
  first.reset();
  second.join();
  EXPECT_TRUE(second_holds);
}

}  // namespace
}  // namespace norva::app
