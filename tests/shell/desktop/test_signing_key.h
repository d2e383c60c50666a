// A minisign key pair made for one test with libsodium, and signatures in the minisign file
// format: what a release process produces, so the verifier is checked against real data.
#pragma once

#include <sodium.h>

#include <array>
#include <string>
#include <string_view>

#include "shell/desktop/updater/minisign.h"

namespace norva::desktop::testing {

class TestSigningKey {
 public:
  TestSigningKey() {
    if (sodium_init() < 0) throw std::runtime_error("sodium_init failed");
    crypto_sign_keypair(public_key_.data(), secret_key_.data());
    randombytes_buf(key_id_.data(), key_id_.size());
  }

  // Base64 of the two-line public-key file: the form of the built-in key.
  std::string public_key_base64() const {
    std::string key_id_hex;
    for (auto it = key_id_.rbegin(); it != key_id_.rend(); ++it) {
      key_id_hex += "0123456789ABCDEF"[*it >> 4];
      key_id_hex += "0123456789ABCDEF"[*it & 0xF];
    }
    const std::string file = "untrusted comment: minisign public key " + key_id_hex + "\n" +
                             minisign::base64_encode("Ed" + bytes(key_id_) + bytes(public_key_)) +
                             "\n";
    return minisign::base64_encode(file);
  }

  // The four-line signature file over `message`.
  std::string signature_file(std::string_view message, bool prehashed = false,
                             const std::string& trusted_comment = "file:norva-calculator") const {
    std::string signed_bytes(message);
    if (prehashed) {
      std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
      crypto_generichash(digest.data(), digest.size(),
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         nullptr, 0);
      signed_bytes = bytes(digest);
    }
    const std::string signature = sign(signed_bytes);
    const std::string global = sign(signature + trusted_comment);
    return "untrusted comment: signature from minisign secret key\n" +
           minisign::base64_encode((prehashed ? "ED" : "Ed") + bytes(key_id_) + signature) +
           "\ntrusted comment: " + trusted_comment + "\n" + minisign::base64_encode(global) + "\n";
  }

  // The signature as update manifests carry it: base64 of the file.
  // Its trusted comment names `version`, as the updater requires.
  std::string manifest_signature(std::string_view message, bool prehashed = false,
                                 const std::string& version = "4.4.0") const {
    return minisign::base64_encode(
        signature_file(message, prehashed, "file:norva-calculator version:" + version));
  }

 private:
  template <std::size_t N>
  static std::string bytes(const std::array<unsigned char, N>& data) {
    return std::string(reinterpret_cast<const char*>(data.data()), N);
  }

  std::string sign(std::string_view message) const {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secret_key_.data());
    return bytes(signature);
  }

  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
  std::array<unsigned char, 8> key_id_{};
};

}  // namespace norva::desktop::testing
