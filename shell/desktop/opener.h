// Opening an https address or a folder with the system's default program. The page may ask
// for nothing else: a file, a program or another scheme could run code on the user's behalf.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/support/result.h"

namespace norva::desktop {

// An https address with a host and without blanks or control characters.
core::Status check_openable_url(std::string_view url);
// An absolute path naming an existing folder.
core::Status check_openable_folder(const std::filesystem::path& folder);

// Start `program` (the platform's default opener when empty) with the address or folder as
// its one argument, without a shell and without waiting.
core::Status open_url(std::string_view url, const std::string& program = {});
core::Status open_folder(const std::filesystem::path& folder, const std::string& program = {});

}  // namespace norva::desktop
