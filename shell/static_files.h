// Serving the built interface from a folder: mapping request paths to files that are
// guaranteed to lie inside that folder, and the content type of each file.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace norva::shell {

// The file under `root` that `url_path` (already percent-decoded) names; "/" and folder
// paths mean their index.html. nullopt for anything that could leave the folder or reach
// hidden files: ".." or other dot segments, back-slashes, NUL bytes, or a symbolic link
// that resolves outside `root`. Does not check that the file exists.
std::optional<std::filesystem::path> resolve_static_path(const std::filesystem::path& root,
                                                         std::string_view url_path);

// A MIME type from the file extension; unknown extensions are served as opaque bytes.
std::string_view content_type_for(const std::filesystem::path& file);

}  // namespace norva::shell
