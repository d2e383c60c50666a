// Minisign signatures (Ed25519) over update packages: the public key and signature file
// formats, and verification with libsodium. Both algorithms are accepted: "Ed" signs the
// package itself, "ED" its BLAKE2b-512 hash. The trusted comment's global signature is
// checked too, so the comment cannot be swapped.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/support/result.h"

namespace norva::desktop::minisign {

struct PublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

struct Signature {
  bool prehashed = false;
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;
  std::array<unsigned char, 64> global_signature{};
};

// Standard base64 with padding; nullopt-like failure when malformed.
core::Result<std::string> base64_decode(std::string_view text);
std::string base64_encode(std::string_view bytes);

// `text` is the public-key file (two lines: untrusted comment, key) or only its key line.
core::Result<PublicKey> parse_public_key(std::string_view text);
// The key as distributed in our configuration: base64 of the public-key file.
core::Result<PublicKey> parse_public_key_base64(std::string_view base64_file);

// `text` is the signature file (four lines), or base64 of it as update manifests carry it.
core::Result<Signature> parse_signature(std::string_view text);

// Ok only when the signature was made by `key` over exactly `message`.
core::Status verify(const PublicKey& key, const Signature& signature, std::string_view message);

}  // namespace norva::desktop::minisign
