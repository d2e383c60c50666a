// AppFixture: one application — AppState and CommandTable — over a fresh data folder, for
// tests that call commands the way the interface does.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/app_state.h"
#include "app/command_table.h"
#include "tests/support/temp_folder.h"

namespace norva::testing {

class AppFixture : public ::testing::Test {
 protected:
  TempFolder temp;
  app::AppState state{temp.path()};
  app::CommandTable table{state, 2};

  std::size_t history_size() const { return state.history_snapshot().size(); }

  // The newest history entry is the one a command should have left.
  void expect_last_history(const std::string& category, const std::string& input,
                           const std::string& summary) const {
    const auto history = state.history_snapshot();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().category, category);
    EXPECT_EQ(history.back().input, input);
    EXPECT_EQ(history.back().summary, summary);
  }
};

}  // namespace norva::testing
