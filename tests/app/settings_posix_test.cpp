// Settings writes that fail with the POSIX system's own texts: a path below a regular file,
// and a write cut short by a file-size limit as a full disk would.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "settings_file_helpers.h"
#include "test_support.h"
#include "tests/support/file_size_limit.h"

namespace norva::app {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

TEST(AppSettings, AFolderBelowAFileReportsTheSystemText) {
  const AppConfig wanted{false, "light", 3, "deg", "graph", false};
  {
    TempFolder temp;
    write_file(temp / "blocker", "a regular file");
    AppState state(temp / "blocker" / "data");  // no folder can be made below a file
    const auto stored = state.update_config(wanted);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().display(),
              "Sistem / İşlem Hatası: Ayar dosyası açılamadı: Not a directory");
    EXPECT_EQ(state.current_config(), AppState::default_config());
  }
}

TEST(AppSettings, AFailedWriteReportsTheWriteTextAndLeavesTheOldFile) {
  TempFolder temp;
  AppState state(temp.path());
  // A file-size limit of a few bytes makes the write itself fail, as a full disk would.
  const auto stored = [&] {
    const norva::testing::FileSizeLimit tiny(16);
    return state.update_config(AppConfig{false, "light", 3, "deg", "graph", false});
  }();

  ASSERT_FALSE(stored.ok());
  EXPECT_EQ(stored.error().display(),
            "Sistem / İşlem Hatası: Ayar verisi diske yazılamadı: File too large");
  EXPECT_EQ(state.current_config(), AppState::default_config());
  EXPECT_EQ(read_file(temp / "settings.json"), kDefaultSettingsText);
  EXPECT_EQ(files_named_like(temp.path(), "settings.json.").size(), 0u);
}

}  // namespace
}  // namespace norva::app
