// Shared by the shell tests: a fresh data folder with its AppState and CommandTable.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/command_table.h"

namespace norva::shell::testing {

// A new empty folder under the system temp folder, removed on destruction.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "norva-shell-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One application (state + command table) over a fresh data folder.
class AppFixture : public ::testing::Test {
 protected:
  TempFolder data_folder_;
  app::AppState state_{data_folder_.path()};
  app::CommandTable table_{state_, 2};

  std::size_t history_size() const { return state_.history_snapshot().size(); }
};

}  // namespace norva::shell::testing
