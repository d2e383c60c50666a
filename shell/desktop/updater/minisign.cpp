/*
 * Parses minisign public-key and signature files and verifies update packages with libsodium.
 * Base64 text is decoded, split into lines and cut into fixed-size fields of PublicKey and
 * Signature. verify then checks the package, or its BLAKE2b hash when prehashed, against the key.
 * It also checks the global signature over the signature bytes plus the trusted comment.
 * ensure_sodium initialises libsodium once on first use by any of these functions.
 */
#include "shell/desktop/updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace norva::desktop::minisign {

namespace {

core::EngineError invalid(std::string detail) {
  return core::make_error(core::ErrorKind::InvalidParameter, std::move(detail));
}

// Splits on '\n' and drops one trailing '\r' per line. A final newline adds no empty line, and
// empty text gives no lines. For example, "a\r\nb\n" gives {"a", "b"}, while "a\n\nb" keeps the
// empty middle line.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool ensure_sodium() {
  // A static local is initialised once, even across threads. sodium_init returns 1 when already
  // initialised, hence >= 0.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Copies exactly N bytes. Callers must pass at least N, which the size checks before each call
// guarantee.
template <std::size_t N>
void copy_into(std::array<unsigned char, N>& out, std::string_view bytes) {
  std::copy_n(reinterpret_cast<const unsigned char*>(bytes.data()), N, out.begin());
}

}  // namespace

core::Result<std::string> base64_decode(std::string_view text) {
  if (!ensure_sodium()) return invalid("libsodium başlatılamadı");
  // Every four characters decode to at most three bytes, plus three bytes of margin. For example,
  // 56 characters reserve 45 bytes.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // With no ignore set, `end` stops at the first character that is not base64. Requiring it to
  // reach the end rejects trailing newlines, spaces and garbage.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return invalid("geçersiz base64 verisi");
  }
  out.resize(length);
  return out;
}

std::string base64_encode(std::string_view bytes) {
  ensure_sodium();
  // The encoded length counts a terminating NUL, which is trimmed below.
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

core::Result<PublicKey> parse_public_key(std::string_view text) {
  const auto lines = lines_of(text);
  // Accepts either the bare key line or the two-line file. The key is always the last line.
  if (lines.empty() || lines.size() > 2) return invalid("geçersiz minisign açık anahtarı");
  if (lines.size() == 2 && !lines[0].starts_with("untrusted comment:")) {
    return invalid("geçersiz minisign açık anahtarı");
  }
  auto raw = base64_decode(lines.back());
  // 42 bytes = 2 algorithm bytes "Ed" + 8 key-id bytes + 32 key bytes.
  if (!raw || raw->size() != 42 || raw->substr(0, 2) != "Ed") {
    return invalid("geçersiz minisign açık anahtarı");
  }
  PublicKey key;
  copy_into(key.key_id, std::string_view(*raw).substr(2, 8));
  copy_into(key.key, std::string_view(*raw).substr(10, 32));
  return key;
}

// The configured key is the whole file in base64, so it is decoded twice: here, and again for its
// key line.
core::Result<PublicKey> parse_public_key_base64(std::string_view base64_file) {
  auto file = base64_decode(base64_file);
  if (!file) return invalid("geçersiz minisign açık anahtarı");
  return parse_public_key(*file);
}

core::Result<Signature> parse_signature(std::string_view text) {
  std::string decoded;
  // Text without the comment prefix is taken as base64 of the file. `decoded` outlives `text`,
  // which now views it.
  if (!text.starts_with("untrusted comment:")) {
    auto file = base64_decode(text);
    if (!file) return invalid("imza ne minisign dosyası ne de onun base64 biçimi");
    decoded = std::move(*file);
    text = decoded;
  }
  const auto lines = lines_of(text);
  constexpr std::string_view kTrusted = "trusted comment: ";
  // The four lines are: untrusted comment, signature, trusted comment, global signature.
  if (lines.size() != 4 || !lines[0].starts_with("untrusted comment:") ||
      !lines[2].starts_with(kTrusted)) {
    return invalid("minisign imza dosyası dört satır değil");
  }
  auto signature = base64_decode(lines[1]);
  auto global = base64_decode(lines[3]);
  // 74 bytes = 2 algorithm bytes + 8 key-id bytes + 64 signature bytes. The global signature is
  // the bare 64 bytes.
  if (!signature || signature->size() != 74 || !global || global->size() != 64) {
    return invalid("minisign imzası bozuk");
  }
  Signature parsed;
  const std::string_view algorithm = std::string_view(*signature).substr(0, 2);
  if (algorithm == "ED") {
    parsed.prehashed = true;
  } else if (algorithm != "Ed") {
    return invalid("bilinmeyen minisign imza algoritması");
  }
  copy_into(parsed.key_id, std::string_view(*signature).substr(2, 8));
  copy_into(parsed.signature, std::string_view(*signature).substr(10, 64));
  // Only the text after "trusted comment: " is kept, and it is what the global signature covers.
  parsed.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  copy_into(parsed.global_signature, *global);
  return parsed;
}

core::Status verify(const PublicKey& key, const Signature& signature, std::string_view message) {
  if (!ensure_sodium()) return invalid("libsodium başlatılamadı");
  // A key-id mismatch is reported before any cryptographic work.
  if (signature.key_id != key.key_id) return invalid("imza başka bir anahtarla atılmış");

  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  int checked = -1;
  if (signature.prehashed) {
    // crypto_generichash_BYTES_MAX is 64, so the digest is the unkeyed 64-byte BLAKE2b hash that
    // "ED" signatures cover.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), bytes, message.size(), nullptr, 0);
    checked = crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(),
                                          key.key.data());
  } else {
    checked = crypto_sign_verify_detached(signature.signature.data(), bytes, message.size(),
                                          key.key.data());
  }
  if (checked != 0) return invalid("imza doğrulanamadı");

  // The global signature covers the 64 raw signature bytes followed by the trusted comment text.
  // Changing either one fails this check.
  std::string global_message(signature.signature.begin(), signature.signature.end());
  global_message += signature.trusted_comment;
  if (crypto_sign_verify_detached(signature.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(global_message.data()),
                                  global_message.size(), key.key.data()) != 0) {
    return invalid("imzanın güvenilir açıklaması doğrulanamadı");
  }
  return core::ok_status();
}

}  // namespace norva::desktop::minisign
