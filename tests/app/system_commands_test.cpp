// The eight system commands through the command table on a throw-away data folder.
#include <fstream>
#include <optional>
#include <regex>

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/command_table.h"
#include "test_support.h"

namespace norva::app {
namespace {

using nlohmann::json;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

json defaults_json() {
  return json{{"auto_update_on_startup", true},
              {"theme", "dark"},
              {"precision", 8},
              {"angle_unit", "rad"},
              {"last_active_tab", "taylor"},
              {"hardware_acceleration", true}};
}

// Fixture members are built in declaration order, which the code relies on: state needs temp's
// folder, and the table's folder opener pushes into opened_folders through this. The opener
// records each folder it is asked to open and returns an empty optional, which the table takes as
// success; SystemCommandFailures below shows that a returned text becomes the failure detail.
class SystemCommands : public ::testing::Test {
 protected:
  TempFolder temp;
  AppState state{temp.path()};
  std::vector<std::string> opened_folders;
  CommandTable table{state, CommandTableOptions{2, [this](const std::string& folder) {
                                                  opened_folders.push_back(folder);
                                                  return std::optional<std::string>();
                                                }}};

  std::filesystem::path log_file() const { return temp / "logs" / "norva-calculator.log"; }

  // Expects success, then parses reply.text() so that tests compare the serialised form a caller
  // receives. A failed reply is recorded as a test failure but is still parsed, and reply.value is
  // printed as the reason.
  json call(const char* name, const json& args = json::object()) {
    const CommandReply reply = table.invoke(name, args);
    EXPECT_TRUE(reply.ok) << name << ": " << reply.value;
    return json::parse(reply.text());
  }
};

TEST_F(SystemCommands, AppInfoNamesTheBuildTarget) {
  const CommandReply reply = table.invoke("get_app_info", json::object());
  ASSERT_TRUE(reply.ok);
  // The match is over the whole text, so the key order and the absence of extra fields are part of
  // the check. The version carries a parenthesised part of any content; os must be lower-case
  // letters and arch lower-case letters, digits or underscores.
  const std::regex layout(
      R"re(\{"name":"Norva Calculator Studio","version":"4\.0\.0 \([^)]+\)","author":"Brenlow",)re"
      R"re("os":"([a-z]+)","arch":"([a-z0-9_]+)"\})re");
  std::smatch match;
  const std::string text = reply.text();
  ASSERT_TRUE(std::regex_match(text, match, layout)) << text;
#if defined(__linux__) && defined(__x86_64__)
  EXPECT_EQ(match[1], "linux");
  EXPECT_EQ(match[2], "x86_64");
#endif
}

// Clearing answers null and deletes history.json rather than leaving an empty file.
TEST_F(SystemCommands, HistoryIsEmptyAtFirstAndAfterClearing) {
  EXPECT_EQ(call("get_history"), json::array());
  call("evaluate_expression", {{"req", {{"expression", "1+1"}}}});
  const json history = call("get_history");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["input"], "1+1");
  EXPECT_TRUE(std::filesystem::exists(temp / "history.json"));

  EXPECT_TRUE(call("clear_history").is_null());
  EXPECT_EQ(call("get_history"), json::array());
  EXPECT_FALSE(std::filesystem::exists(temp / "history.json"));
}

// The missing field is refused while the arguments are read, before any settings code runs, so the
// log file must be byte-for-byte unchanged.
TEST_F(SystemCommands, SaveRejectsIncompleteSettingsWithoutALogLine) {
  const std::string log_before = read_file(log_file());
  json lacking_theme = defaults_json();
  lacking_theme.erase("theme");
  const CommandReply reply = table.invoke("save_app_config", {{"config", lacking_theme}});
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value,
            "invalid args `config` for command `save_app_config`: missing field `theme`");
  EXPECT_EQ(read_file(log_file()), log_before);
}

// The settings file is written with two-space indentation, the keys in this order and no final
// newline, and the reply echoes the stored settings.
TEST_F(SystemCommands, SaveStoresCompleteSettingsAndLogsFirst) {
  const json wanted = {{"auto_update_on_startup", false},
                       {"theme", "light"},
                       {"precision", 4},
                       {"angle_unit", "deg"},
                       {"last_active_tab", "matrix"},
                       {"hardware_acceleration", false}};
  const CommandReply reply = table.invoke("save_app_config", {{"config", wanted}});
  ASSERT_TRUE(reply.ok) << reply.value;
  EXPECT_EQ(reply.text(),
            R"({"auto_update_on_startup":false,"theme":"light","precision":4,"angle_unit":"deg",)"
            R"("last_active_tab":"matrix","hardware_acceleration":false})");
  EXPECT_EQ(read_file(temp / "settings.json"),
            "{\n  \"auto_update_on_startup\": false,\n  \"theme\": \"light\",\n"
            "  \"precision\": 4,\n  \"angle_unit\": \"deg\",\n  \"last_active_tab\": \"matrix\",\n"
            "  \"hardware_acceleration\": false\n}");
  EXPECT_EQ(call("get_app_config"), wanted);
  EXPECT_TRUE(read_file(log_file()).ends_with("[INFO] [Config] Kullanıcı ayarları güncellendi.\n"));
}

// A non-empty folder in the place of settings.json makes opening the file fail. Only the prefix is
// compared because the rest is the system's text. The settings in memory stay at the defaults, yet
// the INFO line is present, so logging happens before the write.
TEST_F(SystemCommands, SaveReportsAWriteFailureAfterLogging) {
  std::filesystem::remove(temp / "settings.json");
  std::filesystem::create_directories(temp / "settings.json" / "x");
  json wanted = defaults_json();
  wanted["theme"] = "light";
  const CommandReply reply = table.invoke("save_app_config", {{"config", wanted}});
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(
      reply.value.get<std::string>().starts_with("Sistem / İşlem Hatası: Ayar dosyası açılamadı: "))
      << reply.value;
  EXPECT_EQ(call("get_app_config"), defaults_json());
  EXPECT_TRUE(read_file(log_file()).ends_with("[INFO] [Config] Kullanıcı ayarları güncellendi.\n"));
}

// Reset touches only the settings: the one history record from 3*3 survives, and a WARN line is
// logged instead of the INFO line of a save.
TEST_F(SystemCommands, ResetReturnsTheDefaultsAndLeavesTheHistory) {
  json changed = defaults_json();
  changed["precision"] = 2;
  call("save_app_config", {{"config", changed}});
  call("evaluate_expression", {{"req", {{"expression", "3*3"}}}});

  EXPECT_EQ(call("reset_app_config").dump(), defaults_json().dump());
  EXPECT_EQ(call("get_app_config"), defaults_json());
  EXPECT_EQ(call("get_history").size(), 1u);
  EXPECT_TRUE(read_file(log_file())
                  .ends_with("[WARN] [Config] Kullanıcı ayarları varsayılana sıfırlandı.\n"));
}

TEST_F(SystemCommands, DiagnosticsReportTheLast50LogLines) {
  call("evaluate_expression", {{"req", {{"expression", "7"}}}});
  std::string log;
  for (int i = 1; i <= 120; ++i) log += "line " + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
  write_file(log_file(), log);

  const json report = call("get_diagnostics_report");
  const CommandReply reply = table.invoke("get_diagnostics_report", json::object());
  std::vector<std::string> keys;
  for (const auto& item : reply.value.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"app_name", "app_version", "os", "arch", "log_dir",
                                            "history_count", "config", "recent_logs",
                                            "generated_at_ms"}));
  EXPECT_EQ(report["app_name"], "Norva Calculator Studio");
  EXPECT_EQ(report["app_version"], "4.0.0");
  EXPECT_EQ(report["log_dir"], (temp / "logs").string());
  EXPECT_EQ(report["history_count"], 1);
  EXPECT_EQ(report["config"], defaults_json());
  ASSERT_EQ(report["recent_logs"].size(), 50u);
  EXPECT_EQ(report["recent_logs"][0], "line 71");
  EXPECT_EQ(report["recent_logs"][49], "line 120");
  EXPECT_GT(report["generated_at_ms"].get<std::uint64_t>(), 1'600'000'000'000u);

  // With no log file the report still succeeds and recent_logs is an empty array.
  std::filesystem::remove(log_file());
  EXPECT_EQ(call("get_diagnostics_report")["recent_logs"], json::array());
}

// The logs folder is deleted first, so the command must create it again before handing it to the
// opener. It returns the path as a JSON string, and the opener is called exactly once with the
// same text.
TEST_F(SystemCommands, OpenLogDirectoryOpensTheFolderAndReturnsThePath) {
  std::filesystem::remove_all(temp / "logs");
  const json path = call("open_log_directory");
  EXPECT_EQ(path, (temp / "logs").string());
  EXPECT_TRUE(std::filesystem::is_directory(temp / "logs"));
  EXPECT_EQ(opened_folders, std::vector<std::string>{(temp / "logs").string()});
}

TEST(SystemCommandFailures, AFolderOpenerFailureIsASystemError) {
  TempFolder temp;
  AppState state(temp.path());
  // An opener that returns a text is a failure, and that text becomes the detail of a system
  // error. A table built without an opener fails with a fixed detail instead.
  CommandTable table(state, CommandTableOptions{1, [](const std::string&) {
                                                  return std::optional<std::string>("kapalı");
                                                }});
  const CommandReply reply = table.invoke("open_log_directory", json::object());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value, "Sistem / İşlem Hatası: Dosya gezgini açılamadı: kapalı");

  CommandTable without_opener(state, 1);
  EXPECT_EQ(without_opener.invoke("open_log_directory", json::object()).value,
            "Sistem / İşlem Hatası: Dosya gezgini açılamadı: bu ortamda dosya gezgini yok");
}

// The working directory is moved to the temporary folder so that the relative data path cannot
// land anywhere else. The command refuses the relative log folder as an invalid parameter before
// the opener runs. The inner block destroys the table and state before the previous working
// directory is restored.
TEST(SystemCommandFailures, ARelativeLogFolderIsRefused) {
  TempFolder temp;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(temp.path());
  {
    AppState state("relative-data");
    bool opened = false;
    CommandTable table(state, CommandTableOptions{1, [&opened](const std::string&) {
                                                    opened = true;
                                                    return std::optional<std::string>();
                                                  }});
    const CommandReply reply = table.invoke("open_log_directory", json::object());
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.value, "Geçersiz Parametre Girdisi: Geçersiz log dizini yolu.");
    EXPECT_FALSE(opened);
  }
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace norva::app
