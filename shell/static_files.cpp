/*
 * Maps a URL path to a file under the served folder in two stages. A textual pass rejects
 * back-slashes, NUL bytes and any segment that starts with a dot, and builds a relative path from
 * the rest. A filesystem pass then canonicalises both the root and the candidate and refuses any
 * candidate that does not resolve under the root. content_type_for lower-cases the extension and
 * looks it up in a fixed table, defaulting to opaque bytes.
 */
#include "shell/static_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace norva::shell {
namespace fs = std::filesystem;

namespace {

// True when `inner` is `outer` itself or lies below it (both already canonical).
bool is_within(const fs::path& outer, const fs::path& inner) {
  // Path elements are compared, not characters, so "/srv/dist2" is not within "/srv/dist". inner
  // counts as within when every element of outer was matched.
  auto [outer_end, inner_it] =
      std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outer_end == outer.end();
}

}  // namespace

std::optional<fs::path> resolve_static_path(const fs::path& root, std::string_view url_path) {
  // Only paths that start with a slash are accepted, so "index.html" without one is refused.
  if (!url_path.starts_with('/')) return std::nullopt;
  if (url_path.find('\\') != std::string_view::npos) return std::nullopt;
  if (url_path.find('\0') != std::string_view::npos) return std::nullopt;

  fs::path relative;
  std::string_view rest = url_path.substr(1);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    // Empty segments from doubled or trailing slashes are skipped, so "/a//b/" gives "a/b".
    if (segment.empty()) continue;
    // This refuses ".." and "." as well as hidden names such as ".env" anywhere in the path.
    if (segment.starts_with('.')) return std::nullopt;
    relative /= fs::path(std::string(segment));
  }

  std::error_code ec;
  fs::path canonical_root = fs::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  // A root given with a trailing separator keeps an empty last element after weakly_canonical.
  // Dropping it lets is_within compare the root element by element with the resolved path.
  if (!canonical_root.has_filename()) canonical_root = canonical_root.parent_path();  // "dist/"
  fs::path candidate = canonical_root / relative;
  // The root itself, a path ending in a slash, or an existing folder is served as its index.html.
  // For a missing path, is_directory is false and the name is kept as given.
  if (relative.empty() || url_path.ends_with('/') || fs::is_directory(candidate, ec)) {
    candidate /= "index.html";
  }
  // Symbolic links inside the folder must not lead out of it.
  const fs::path resolved = fs::weakly_canonical(candidate, ec);
  // The resolved path must lie under the root, so a link that leads elsewhere is refused. The file
  // need not exist, because weakly_canonical resolves only the existing part of the path.
  if (ec || !is_within(canonical_root, resolved)) return std::nullopt;
  return resolved;
}

std::string_view content_type_for(const fs::path& file) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json; charset=utf-8"},
      {".map", "application/json; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".ico", "image/x-icon"},
      {".webp", "image/webp"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".wasm", "application/wasm"},
  }};
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [ext, type] : kTypes) {
    // Extensions are compared exactly after lower-casing. "APP.JS" gives text/javascript, while
    // "archive.tar.gz" is judged only by ".gz" and falls through to the default.
    if (ext == extension) return type;
  }
  return "application/octet-stream";
}

}  // namespace norva::shell
