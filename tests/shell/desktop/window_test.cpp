// The real window under a display (the suite runs under xvfb-run): the embedded interface
// loads, the bridge reaches the command table, a second start hands over and ends, and
// localStorage outlives a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/shell/desktop/child_process.h"
#include "tests/support/temp_folder.h"

namespace norva::desktop::testing {
namespace {

using namespace std::chrono_literals;
using norva::testing::TempFolder;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
  }

  std::map<std::string, std::optional<std::string>> environment() const {
    return {{"APPDATA", folder_.path().string()},
            {"XDG_RUNTIME_DIR", folder_.path().string()},
            {"LOCALAPPDATA", std::nullopt}};
  }

  std::unique_ptr<ChildProcess> start(std::vector<std::string> argv) const {
    return std::make_unique<ChildProcess>(std::move(argv), environment(), folder_.path());
  }

  // Runs the probe to its end and returns its one report line.
  std::string probe(std::vector<std::string> args) const {
    args.insert(args.begin(), NORVA_DESKTOP_PROBE);
    auto child = start(std::move(args));
    auto line = child->read_line(60s);
    EXPECT_TRUE(exited_with(child->wait(30s), 0));
    return line.value_or("");
  }

  std::string log_text() const {
    std::ifstream in(folder_.path() / "com.brenlow.norvacalculator" / "logs" /
                     "norva-calculator.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempFolder folder_;
};

TEST_F(WindowTest, InterfaceLoadsAndTheBridgeReachesCommandsAndPlatformOperations) {
  const std::string line = probe({"bridge"});
  ASSERT_TRUE(line.starts_with("bridge ")) << line;
  const auto report = nlohmann::json::parse(line.substr(7));
  EXPECT_EQ(report["href"], "norva://app/index.html");
  EXPECT_EQ(report["platform"], "desktop");
  EXPECT_EQ(report["result"]["result"], 14);
  EXPECT_EQ(report["result"]["formatted"], "14");
  EXPECT_EQ(report["rejected"], "unknown command `no_such_command`");
  EXPECT_EQ(report["maximized"], false);
  EXPECT_NE(report["opener"].get<std::string>().find("https"), std::string::npos);
  EXPECT_EQ(report["replaceable"], false);
  // The security policy holds: no evaluated and no inline script.
  EXPECT_EQ(report["evalBlocked"], true);
  EXPECT_EQ(report["inlineRan"], false);
  EXPECT_EQ(report["sheetsApplied"], true);
  // The call went through the envelope: it was recorded in the history.
  EXPECT_NE(log_text().find("Hesaplama yapıldı [ID: 1]: 2+3*4"), std::string::npos);
}

// The page's file goes through the real save dialog, which proposes the page's name and
// writes only where the user pointed it.
TEST_F(WindowTest, SaveFileAsksWithTheSuggestedNameAndWritesTheChosenPath) {
  const auto chosen = folder_.path() / "seçilen-grafik.png";
  auto child = start({NORVA_DESKTOP_PROBE, "save", chosen.string()});
  EXPECT_EQ(child->read_line(60s).value_or(""), "dialog norva-calculator-grafik.png");
  EXPECT_EQ(child->read_line(60s).value_or(""), "saved " + nlohmann::json(chosen.string()).dump());
  EXPECT_TRUE(exited_with(child->wait(30s), 0));
  std::ifstream saved(chosen, std::ios::binary);
  std::stringstream bytes;
  bytes << saved.rdbuf();
  EXPECT_EQ(bytes.str(), "\x89PNG probe");
}

TEST_F(WindowTest, LocalStorageSurvivesARestart) {
  EXPECT_EQ(probe({"store", "norva_calc_memory", "42.5"}), "stored true");
  EXPECT_EQ(probe({"load", "norva_calc_memory"}), "loaded \"42.5\"");
}

TEST_F(WindowTest, ASecondStartHandsOverToTheRunningWindowAndEnds) {
  auto first = start({NORVA_DESKTOP_PROBE, "wait"});
  ASSERT_EQ(first->read_line(60s), "ready");

  auto second = start({NORVA_CALCULATOR_BINARY});
  EXPECT_TRUE(exited_with(second->wait(30s), 0));
  EXPECT_EQ(first->read_line(30s), "activated");
  EXPECT_TRUE(exited_with(first->wait(30s), 0));

  // Both starts wrote their start line to the shared log before the hand-over.
  const std::string log = log_text();
  const std::string start_line = "Norva Calculator Studio başlatıldı.";
  const auto first_at = log.find(start_line);
  ASSERT_NE(first_at, std::string::npos);
  EXPECT_NE(log.find(start_line, first_at + 1), std::string::npos);
}

}  // namespace
}  // namespace norva::desktop::testing
