// Shared by the shell tests: a fresh data folder with its AppState and CommandTable.
#pragma once

#include "tests/support/app_fixture.h"
#include "tests/support/temp_folder.h"

namespace norva::shell::testing {

using norva::testing::AppFixture;
using norva::testing::TempFolder;

}  // namespace norva::shell::testing
