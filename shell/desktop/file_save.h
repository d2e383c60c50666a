// Saving a file the page made (an exported picture, a report) where the user chooses. The
// page only proposes a file name; the folder and the final name always come from the user's
// own answer in the save dialog.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/support/result.h"

namespace norva::desktop {

inline constexpr std::size_t kMaxSavedFileBytes = 64u << 20;

struct SaveRequest {
  std::string suggested_name;
  std::string mime;
  std::string bytes;
};

// Reads {suggested_name, mime, data_base64}: a plain file name (no folder part, no control
// characters), a "type/subtype" mime and standard base64 of at most kMaxSavedFileBytes.
core::Result<SaveRequest> parse_save_request(const nlohmann::json& args);

// Writes `bytes` beside `path` first and then renames it into place, so an existing file is
// either kept whole or fully replaced.
core::Status write_file_whole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace norva::desktop
