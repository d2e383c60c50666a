// Installing a new program file: written beside the old one, flushed, then renamed over
// it in one step, so the program on disk is always either the old or the new one whole.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/support/result.h"

namespace norva::desktop {

// Replaces the file `target` (symbolic links followed) with `contents`, keeping its mode.
core::Status replace_executable(const std::filesystem::path& target, std::string_view contents);

}  // namespace norva::desktop
