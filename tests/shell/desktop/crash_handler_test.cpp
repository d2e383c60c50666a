// The crash handler in a real crashing process: the report line, where it is written, and
// that the process still dies the normal way.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "shell/desktop/crash_handler.h"
#include "tests/shell/desktop/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_file.h"

namespace norva::desktop::testing {
namespace {

using namespace std::chrono_literals;
using norva::testing::read_file;
using norva::testing::TempFolder;

// What one crashed child leaves behind: its first standard output line and its raw wait status.
struct Crash {
  std::string stdout_line;
  int status = 0;
};

// Runs the crash probe in the given mode with cwd as its working folder, setting LOCALAPPDATA or
// removing it when it is nullopt. The output line is "" if none arrives within 20 s. The status is
// 0 if the child has not ended by then, which also fails an expectation.
Crash crash(const std::string& mode, const TempFolder& cwd,
            std::optional<std::string> local_app_data) {
  ChildProcess child({NORVA_CRASH_PROBE, mode}, {{"LOCALAPPDATA", std::move(local_app_data)}},
                     cwd.path());
  Crash result;
  result.stdout_line = child.read_line(20s).value_or("");
  const auto status = child.wait(20s);
  EXPECT_TRUE(status.has_value());
  result.status = status.value_or(0);
  return result;
}

// With LOCALAPPDATA set, the same report goes to panic.txt in the working folder and to
// norva_calculator_panic.log in that folder, and it equals the line the probe printed itself.
TEST(CrashHandler, FatalErrorReportsFileLineAndColumnToBothFiles) {
  TempFolder cwd;
  TempFolder local;
  // Stale reports are overwritten, not appended to.
  std::ofstream(cwd / "panic.txt") << "old report\n";
  const Crash result = crash("fatal", cwd, local.path().string());
  // The handler writes its report and the process still aborts.
  EXPECT_TRUE(WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGABRT);
  const std::string report = read_file(cwd / "panic.txt");
  EXPECT_EQ(report, result.stdout_line + "\n");
  EXPECT_TRUE(std::regex_match(
      report,
      std::regex("PANIC: panicked at tests/shell/desktop/crash_probe\\.cpp:[0-9]+:[0-9]+\n")))
      << report;
  EXPECT_EQ(read_file(local / "norva_calculator_panic.log"), report);
}

TEST(CrashHandler, FatalSignalIsNamedAndTheProcessStillDiesOfIt) {
  TempFolder cwd;
  // LOCALAPPDATA is removed, so only panic.txt is written; the report names the signal and its
  // number.
  const Crash result = crash("segv", cwd, std::nullopt);
  EXPECT_TRUE(WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGSEGV);
  EXPECT_EQ(read_file(cwd / "panic.txt"), "PANIC: fatal signal SIGSEGV (11)\n");
  EXPECT_FALSE(std::filesystem::exists(cwd / "norva_calculator_panic.log"));
}

TEST(CrashHandler, UncaughtExceptionIsReportedOnce) {
  TempFolder cwd;
  const Crash result = crash("throw", cwd, std::nullopt);
  EXPECT_TRUE(WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGABRT);
  // The abort that follows must not overwrite the first report.
  EXPECT_EQ(read_file(cwd / "panic.txt"), "PANIC: uncaught exception (std::terminate)\n");
}

}  // namespace
}  // namespace norva::desktop::testing
