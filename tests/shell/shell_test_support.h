// Shared by the shell tests: a fresh data folder with its AppState and CommandTable.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/command_table.h"
#include "tests/support/temp_folder.h"

namespace norva::shell::testing {

using norva::testing::TempFolder;

// One application (state + command table) over a fresh data folder.
class AppFixture : public ::testing::Test {
 protected:
  TempFolder data_folder_;
  app::AppState state_{data_folder_.path()};
  app::CommandTable table_{state_, 2};

  std::size_t history_size() const { return state_.history_snapshot().size(); }
};

}  // namespace norva::shell::testing
