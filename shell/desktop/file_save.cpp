/*
 * Checks a save request from the page and writes files so a target is replaced whole.
 * parse_save_request validates the name, then the MIME type, then estimates the decoded size from
 * the base64 length, so oversized data is refused before decoding. write_file_whole writes a
 * sibling file with the partial suffix and renames it over the target, removing the sibling on
 * failure.
 */
#include "shell/desktop/file_save.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "shell/desktop/updater/minisign.h"

namespace norva::desktop {
namespace {

constexpr std::size_t kMaxNameBytes = 255;
// The file is written under this sibling name first, then renamed over the target.
constexpr std::string_view kPartialSuffix = ".kaydediliyor";

core::EngineError invalid(std::string detail) {
  return core::make_error(core::ErrorKind::InvalidParameter, std::move(detail));
}

// Lengths count bytes, so UTF-8 names pass. With the 13-byte suffix, names may have up to 242
// bytes.
bool is_plain_file_name(std::string_view name) {
  // The partial sibling must fit the file system's name limit as well.
  if (name.empty() || name.size() + kPartialSuffix.size() > kMaxNameBytes || name == "." ||
      name == "..") {
    return false;
  }
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// Lowercase only, with exactly one slash and text on both sides: "image/png" passes, while
// "Image/PNG" and "text/plain; charset=utf-8" fail.
bool is_mime_type(std::string_view mime) {
  const auto slash = mime.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == mime.size()) return false;
  for (std::size_t i = 0; i < mime.size(); ++i) {
    const char c = mime[i];
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '+' ||
                         c == '-' || (c == '/' && i == slash);
    if (!allowed) return false;
  }
  return true;
}

// What padded base64 of this length decodes to, known before decoding.
std::size_t decoded_size(std::string_view encoded) {
  // At most two trailing '=' are counted. "QUJD" gives 3 and "QUI=" gives 2. The min keeps inputs
  // shorter than four characters, such as "==", at 0 instead of wrapping around.
  std::size_t padding = 0;
  while (padding < 2 && padding < encoded.size() && encoded[encoded.size() - 1 - padding] == '=') {
    ++padding;
  }
  return encoded.size() / 4 * 3 - std::min(padding, encoded.size() / 4 * 3);
}

// A missing or non-string field becomes empty, which the name and MIME checks then reject.
std::string text_field(const nlohmann::json& args, const char* name) {
  const auto it = args.find(name);
  return it != args.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

core::Result<SaveRequest> parse_save_request(const nlohmann::json& args) {
  if (!args.is_object()) return invalid("Kaydetme isteği geçersiz.");
  SaveRequest request{text_field(args, "suggested_name"), text_field(args, "mime"), {}};
  if (!is_plain_file_name(request.suggested_name)) return invalid("Geçersiz dosya adı.");
  if (!is_mime_type(request.mime)) return invalid("Geçersiz dosya türü.");
  const auto data = args.find("data_base64");
  if (data == args.end() || !data->is_string()) return invalid("Dosya verisi geçersiz.");
  const std::string& encoded = data->get_ref<const std::string&>();
  // The estimate depends on length alone; the decoded size is checked again after decoding.
  if (decoded_size(encoded) > kMaxSavedFileBytes) {
    return invalid("Dosya kaydetmek için çok büyük.");
  }
  auto bytes = minisign::base64_decode(encoded);
  if (!bytes || bytes->size() > kMaxSavedFileBytes) return invalid("Dosya verisi geçersiz.");
  request.bytes = std::move(*bytes);
  return request;
}

core::Status write_file_whole(const std::filesystem::path& path, std::string_view bytes) {
  const auto failed = [&path] {
    return core::make_error(core::ErrorKind::System, "Dosya kaydedilemedi: " + path.string());
  };
  // The sibling sits in the same folder, so the rename stays within one file system.
  std::filesystem::path partial = path;
  partial += std::string(kPartialSuffix);
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure when flushing also counts.
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return failed();
    }
  }
  std::error_code ec;
  // Replaces an existing target, so readers see either the old file or the new one.
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    // Reuses `ec`; a failed removal does not change the error returned.
    std::filesystem::remove(partial, ec);
    return failed();
  }
  return core::ok_status();
}

}  // namespace norva::desktop
