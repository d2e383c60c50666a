// AppState on a throw-away data folder: the data-folder rule, first start, settings repair,
// history loading, the record cap and numbering, the log format and rotation, and the
// failure texts of a settings write (those with the system's own texts: settings_posix_test).

#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/app_logger.h"
#include "app/app_state.h"
#include "app/storage/history_store.h"
#include "settings_file_helpers.h"
#include "test_support.h"

namespace norva::app {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// resolve_data_dir takes a lookup function instead of the real environment, so each case supplies
// its own variables and its expected base folder.
TEST(DataFolder, FollowsTheEnvironmentInOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string base;
  };
  // Absolute paths on this system: "/a" on POSIX, "C:/a" on Windows.
  const std::string root = std::filesystem::current_path().root_path().generic_string();
  const auto at = [&root](const char* rest) { return root + rest; };
  // The cases show this order: APPDATA; then USERPROFILE plus a dot-folder; then an absolute
  // XDG_DATA_HOME; then HOME/.local/share. An empty APPDATA and a relative XDG_DATA_HOME are
  // skipped.
  const Case cases[] = {
      {{{"APPDATA", at("a")}, {"USERPROFILE", at("u")}, {"HOME", at("h")}}, at("a")},
      {{{"USERPROFILE", at("u")}, {"XDG_DATA_HOME", at("x")}}, at("u/.norvacalculator")},
      {{{"APPDATA", ""}, {"XDG_DATA_HOME", at("x")}, {"HOME", at("h")}}, at("x")},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", at("h")}}, at("h/.local/share")},
      {{{"HOME", at("h")}}, at("h/.local/share")},
  };
  for (const Case& c : cases) {
    const auto getenv = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(resolve_data_dir(getenv),
              std::filesystem::path(c.base) / "com.brenlow.norvacalculator");
  }
  // With no variable set at all, the folder falls back to the current directory.
  const auto nothing = [](const char*) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_EQ(resolve_data_dir(nothing),
            std::filesystem::current_path() / "com.brenlow.norvacalculator");
}

TEST(AppStateStart, FirstStartCreatesFoldersDefaultSettingsAndTheStartLine) {
  TempFolder temp;
  // The data folder is two levels deep and does not exist yet. Starting must create it along with
  // logs, write the default settings, create no history file, and log one start line in the
  // day-count UTC format.
  const auto data_dir = temp / "missing" / "data";
  AppState state(data_dir);
  EXPECT_TRUE(std::filesystem::is_directory(data_dir / "logs"));
  EXPECT_EQ(read_file(data_dir / "settings.json"), kDefaultSettingsText);
  EXPECT_FALSE(std::filesystem::exists(data_dir / "history.json"));
  EXPECT_EQ(state.current_config(), AppState::default_config());
  const std::string log = read_file(data_dir / "logs" / "norva-calculator.log");
  EXPECT_TRUE(
      std::regex_match(log, std::regex(R"(\[D\+\d+ \d\d:\d\d:\d\d UTC\] \[INFO\] \[AppLogger\] )"
                                       "Norva Calculator Studio başlatıldı\\.\n")))
      << log;
}

TEST(AppStateStart, UndecodableSettingsAreKeptAsBackupAndReplacedByDefaults) {
  // Each text fails in a different way: an empty object, a wrong field type, a negative precision
  // with theme "x", cut-off JSON, trailing text after valid JSON, and leading bytes that are not
  // valid UTF-8.
  const char* broken_texts[] = {
      "{}",
      R"({"auto_update_on_startup":true,"theme":"dark","precision":8,"angle_unit":"rad",)"
      R"("last_active_tab":"taylor","hardware_acceleration":"yes"})",
      R"({"auto_update_on_startup":true,"theme":"x","precision":-8,"angle_unit":"rad",)"
      R"("last_active_tab":"taylor","hardware_acceleration":true})",
      "{\"theme\": \"dark\"",
      R"({"auto_update_on_startup":true,"theme":"dark","precision":8,"angle_unit":"rad",)"
      R"("last_active_tab":"taylor","hardware_acceleration":true} x)",
      "\xFF\xFE{}",
  };
  for (const char* broken : broken_texts) {
    // A fresh folder per case, so each case expects exactly one backup, holding the broken text
    // byte for byte.
    TempFolder temp;
    write_file(temp / "settings.json", broken);
    AppState state(temp.path());
    EXPECT_EQ(state.current_config(), AppState::default_config()) << broken;
    EXPECT_EQ(read_file(temp / "settings.json"), kDefaultSettingsText);
    const auto backups = files_named_like(temp.path(), "settings.corrupted.");
    ASSERT_EQ(backups.size(), 1u) << broken;
    EXPECT_TRUE(std::regex_match(backups[0].filename().string(),
                                 std::regex(R"(settings\.corrupted\.\d+\.bak)")));
    EXPECT_EQ(read_file(backups[0]), broken);
  }
}

TEST(AppStateStart, ValidSettingsAreUsedAsTheyAre) {
  // The array form lists the six fields in declaration order. The file is left as written and is
  // not rewritten in object form.
  TempFolder temp;
  const std::string text =
      R"([false, "light", 3, "deg", "graph", false])";  // the positional form decodes too
  write_file(temp / "settings.json", text);
  AppState state(temp.path());
  EXPECT_EQ(state.current_config(), (AppConfig{false, "light", 3, "deg", "graph", false}));
  EXPECT_EQ(read_file(temp / "settings.json"), text);
  EXPECT_TRUE(files_named_like(temp.path(), "settings.corrupted.").empty());
}

TEST(AppStateStart, UnreadableSettingsGiveDefaultsAndWriteNothing) {
  TempFolder temp;
  // A directory stands where the file should be. Defaults apply, and no backup is made and nothing
  // is written over it.
  std::filesystem::create_directories(temp / "settings.json");  // exists, cannot be read
  AppState state(temp.path());
  EXPECT_EQ(state.current_config(), AppState::default_config());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "settings.json"));
  EXPECT_TRUE(files_named_like(temp.path(), "settings.corrupted.").empty());
}

// Records keep file order, not id order, and an unknown extra field such as x is ignored. The next
// id is one past the largest, 9 + 1 = 10, not one past the last record's 4.
TEST(AppStateHistory, LoadsRecordsAndNumbersOnFromTheLargestId) {
  TempFolder temp;
  write_file(temp / "history.json",
             R"([{"id":9,"category":"A","input":"1","summary":"1","timestamp_ms":5},)"
             R"({"id":4,"category":"B","input":"2","summary":"2","timestamp_ms":6,"x":0}])");
  AppState state(temp.path());
  const auto loaded = state.history_snapshot();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0], (CalculationRecord{9, "A", "1", "1", 5}));
  EXPECT_EQ(loaded[1].id, 4u);
  state.add_history("C", "3", "3");
  EXPECT_EQ(state.history_snapshot().back().id, 10u);
}

TEST(AppStateHistory, MalformedFileIsKeptAsBackupAndTheHistoryStartsAfresh) {
  const std::string deep(600, '[');
  // Each text fails in a different way: a record missing timestamp_ms, an id given as a string, an
  // object instead of an array, a cut-off array, and 600 opening brackets that never close.
  const char* malformed[] = {
      R"([{"id":1,"category":"A","input":"1","summary":"1","timestamp_ms":5},)"
      R"({"id":2,"category":"A","input":"1","summary":"1"}])",
      R"([{"id":"1","category":"A","input":"1","summary":"1","timestamp_ms":5}])",
      R"({"id":1})",
      "[1, 2",
      deep.c_str(),
  };
  for (const char* text : malformed) {
    TempFolder temp;
    write_file(temp / "history.json", text);
    AppState state(temp.path());
    EXPECT_TRUE(state.history_snapshot().empty()) << text;
    // The bad file is moved aside, not copied, so history.json is absent until the next record is
    // added.
    EXPECT_FALSE(std::filesystem::exists(temp / "history.json"));
    const auto backups = files_named_like(temp.path(), "history.corrupted.");
    ASSERT_EQ(backups.size(), 1u) << text;
    EXPECT_TRUE(std::regex_match(backups[0].filename().string(),
                                 std::regex(R"(history\.corrupted\.\d+\.bak)")));
    EXPECT_EQ(read_file(backups[0]), text);
    const std::string log = read_file(temp / "logs" / "norva-calculator.log");
    EXPECT_NE(log.find("[WARN] [AppState] Geçmiş dosyası çözümlenemedi; " + backups[0].string()),
              std::string::npos)
        << log;

    state.add_history("Hesap Makinesi", "2+2", "4 (radian)");
    const auto records = state.history_snapshot();
    ASSERT_EQ(records.size(), 1u);
    // No valid record survived, so numbering restarts at 1, and the rewritten file equals the
    // compact form of the one record.
    EXPECT_EQ(records[0].id, 1u);
    EXPECT_EQ(read_file(temp / "history.json"), history_file_text(records));
  }
}

TEST(AppStateHistory, KeepsTheNewest200AndWritesThemCompactly) {
  TempFolder temp;
  AppState state(temp.path());
  // The 201 records push out the oldest one, leaving ids 2 to 201, 200 in all.
  for (int i = 1; i <= 201; ++i) state.add_history("Kat", "in" + std::to_string(i), "out");
  const auto records = state.history_snapshot();
  ASSERT_EQ(records.size(), 200u);
  EXPECT_EQ(records.front().id, 2u);
  EXPECT_EQ(records.back().id, 201u);

  const std::string file = read_file(temp / "history.json");
  EXPECT_EQ(file, history_file_text(records));
  EXPECT_TRUE(file.starts_with(R"([{"id":2,"category":"Kat","input":"in2","summary":"out",)"
                               R"("timestamp_ms":)"))
      << file.substr(0, 100);
  // The compact form has no spaces or line breaks, and an empty list writes "[]".
  EXPECT_EQ(file.find_first_of(" \n"), std::string::npos);
  EXPECT_EQ(history_file_text({}), "[]");
}

TEST(AppStateHistory, ClearDeletesTheFileAndNumberingContinues) {
  TempFolder temp;
  AppState state(temp.path());
  state.add_history("A", "1", "1");
  state.add_history("A", "2", "2");
  // Clearing removes the file but keeps the id counter, so after ids 1 and 2 the next record gets
  // 3.
  EXPECT_TRUE(state.clear_history().ok());
  EXPECT_TRUE(state.history_snapshot().empty());
  EXPECT_FALSE(std::filesystem::exists(temp / "history.json"));
  state.add_history("A", "3", "3");
  EXPECT_EQ(state.history_snapshot().at(0).id, 3u);

  const std::string log = read_file(temp / "logs" / "norva-calculator.log");
  // Each record also logs a line under its category tag, with the id and the summary.
  EXPECT_NE(log.find("[INFO] [A] Hesaplama yapıldı [ID: 2]: 2\n"), std::string::npos);
  EXPECT_NE(log.find("[INFO] [AppState] Hesap geçmişi temizlendi.\n"), std::string::npos);
}

TEST(AppLog, LinesCarryDaysAndUtcTimeAndStayOneLine) {
  // format_log_line takes seconds since the epoch. 19000 days plus 3 h 4 min 5 s prints as D+19000
  // 03:04:05, and 86399 is the last second of day 0. Line breaks in the message are escaped as \n
  // and \r, so each entry stays on one line.
  EXPECT_EQ(
      format_log_line(19000ull * 86400 + 3 * 3600 + 4 * 60 + 5, LogLevel::Warn, "Config", "m"),
      "[D+19000 03:04:05 UTC] [WARN] [Config] m\n");
  EXPECT_EQ(format_log_line(86399, LogLevel::Info, "T", "a\nb\r\nc"),
            "[D+0 23:59:59 UTC] [INFO] [T] a\\nb\\r\\nc\n");
}

TEST(AppLog, AFileAbove5MiBIsRotatedBeforeTheNextLine) {
  TempFolder temp;
  AppState state(temp.path());
  const auto log_file = temp / "logs" / "norva-calculator.log";
  // 6,000,000 bytes is above 5 MiB (5,242,880), so before the next line is written the old content
  // moves to the .old.log file and the new line starts a fresh log.
  const std::string big(6'000'000, 'x');
  write_file(log_file, big);
  state.log(LogLevel::Info, "T", "after");
  EXPECT_EQ(read_file(temp / "logs" / "norva-calculator.old.log"), big);
  EXPECT_TRUE(std::regex_match(
      read_file(log_file), std::regex(R"(\[D\+\d+ \d\d:\d\d:\d\d UTC\] \[INFO\] \[T\] after\n)")));

  // Exactly 5 MiB is not above the limit.
  write_file(log_file, std::string(kLogRotationBytes, 'y'));
  state.log(LogLevel::Info, "T", "kept");
  const std::string kept = read_file(log_file);
  // All kLogRotationBytes y's remain with the new line appended after them. The .old.log still
  // holds the earlier big file, so no second rotation took place.
  EXPECT_EQ(kept.find_first_not_of('y'), kLogRotationBytes);
  EXPECT_TRUE(kept.ends_with("[INFO] [T] kept\n"));
  EXPECT_EQ(read_file(temp / "logs" / "norva-calculator.old.log"), big);
}

TEST(AppLog, RecentLinesDropLineEndsAndKeepTheLastOnes) {
  TempFolder temp;
  AppState state(temp.path());
  write_file(temp / "logs" / "norva-calculator.log", "a\r\nb\n\nc\rd\ne");
  // Lines are split on \n, and a \r just before it is dropped: "a\r\n" gives "a", "c\rd" keeps its
  // inner \r, and the empty line between b and c stays. A limit of 2 keeps only the last two
  // lines.
  EXPECT_EQ(state.recent_log_lines(50), (std::vector<std::string>{"a", "b", "", "c\rd", "e"}));
  EXPECT_EQ(state.recent_log_lines(2), (std::vector<std::string>{"c\rd", "e"}));
  std::filesystem::remove(temp / "logs" / "norva-calculator.log");
  // A missing log file gives an empty list instead of an error.
  EXPECT_TRUE(state.recent_log_lines(50).empty());
}

TEST(AppSettings, UpdateWritesThePrettyFileThenReplacesTheSettings) {
  TempFolder temp;
  AppState state(temp.path());
  // The theme holds a non-ASCII letter and quotes to exercise escaping. The file must be two-space
  // indented, with the fields in declaration order and no trailing newline.
  const AppConfig wanted{false, "açık \"tema\"", 12, "deg", "matrix", false};
  const auto stored = state.update_config(wanted);
  ASSERT_TRUE(stored.ok()) << stored.error().display();
  EXPECT_EQ(*stored, wanted);
  EXPECT_EQ(state.current_config(), wanted);
  EXPECT_EQ(read_file(temp / "settings.json"),
            "{\n  \"auto_update_on_startup\": false,\n  \"theme\": \"açık \\\"tema\\\"\",\n"
            "  \"precision\": 12,\n  \"angle_unit\": \"deg\",\n  \"last_active_tab\": \"matrix\",\n"
            "  \"hardware_acceleration\": false\n}");
  // No temporary file is left behind.
  EXPECT_EQ(files_named_like(temp.path(), "settings.json.").size(), 0u);
}

TEST(AppSettings, FailuresReportTheirTextAndKeepTheSettings) {
  const AppConfig wanted{false, "light", 3, "deg", "graph", false};
  {
    TempFolder temp;
    AppState state(temp.path());
    std::filesystem::remove(temp / "settings.json");
    // A non-empty folder in place of settings.json makes opening for writing fail. The error is of
    // System kind, and the settings in memory stay the defaults.
    std::filesystem::create_directories(temp / "settings.json" / "inside");
    const auto stored = state.update_config(wanted);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().kind, core::ErrorKind::System);
    EXPECT_TRUE(
        stored.error().display().starts_with("Sistem / İşlem Hatası: Ayar dosyası açılamadı: "))
        << stored.error().display();
    EXPECT_EQ(state.current_config(), AppState::default_config());
  }
}

}  // namespace
}  // namespace norva::app
