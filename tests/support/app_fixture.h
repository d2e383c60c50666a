// AppFixture: one application — AppState and CommandTable — over a fresh data folder, for
// tests that call commands the way the interface does.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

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
};

}  // namespace norva::testing
