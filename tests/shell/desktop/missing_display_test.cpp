// The program started without a display: a clear shell-failure report, not a crash.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/shell/desktop/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_file.h"

namespace norva::desktop::testing {
namespace {

using namespace std::chrono_literals;
using norva::testing::read_file;
using norva::testing::TempFolder;

// Starts the calculator with both display variables removed and its data folders placed in
// temporary folders. It then checks the exit status and both copies of the error report.
TEST(MissingDisplay, EndsWithTheShellFailureReport) {
  TempFolder folder;
  TempFolder local;
  // An entry set to std::nullopt removes that variable for the child. APPDATA and XDG_RUNTIME_DIR
  // share one folder, where the report and the log tree are read. LOCALAPPDATA gets its own
  // folder, so the second copy of the report is kept apart.
  ChildProcess program({NORVA_CALCULATOR_BINARY},
                       {{"DISPLAY", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"APPDATA", folder.path().string()},
                        {"XDG_RUNTIME_DIR", folder.path().string()},
                        {"LOCALAPPDATA", local.path().string()}},
                       folder.path());
  // The child must end with exit status 1 within the 30-second wait. A crash or a hang fails this
  // check.
  EXPECT_TRUE(exited_with(program.wait(30s), 1));
  const std::string report = read_file(folder / "norva_calculator_err.txt");
  EXPECT_TRUE(report.starts_with(
      "Norva Calculator Studio pencere kabuğu (GTK/WebKitGTK) çalışma hatası: ekran bulunamadı"))
      << report;
  EXPECT_TRUE(report.ends_with("\n"));
  // The copy under the local folder must match the main report byte for byte.
  EXPECT_EQ(read_file(local / "norva_calculator_err.log"), report);
  // Start-up got as far as the application state.
  EXPECT_NE(read_file(folder / "com.brenlow.norvacalculator" / "logs" / "norva-calculator.log")
                .find("Norva Calculator Studio başlatıldı."),
            std::string::npos);
}

}  // namespace
}  // namespace norva::desktop::testing
