// Shared helpers of the application tests: a throw-away data folder and whole-file access.
#pragma once

#include "tests/support/temp_folder.h"
#include "tests/support/text_file.h"

namespace norva::app::testing {

using norva::testing::read_file;
using norva::testing::TempFolder;
using norva::testing::write_file;

}  // namespace norva::app::testing
