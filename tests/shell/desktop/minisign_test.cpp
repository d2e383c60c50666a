/*
 * Tests the minisign reader and verifier used by the updater: keys and signatures are parsed
 * first, then verify checks a package against both. TestSigningKey makes a key pair and signs
 * either as a signature file or as a manifest signature, plain or prehashed.
 */
#include "shell/desktop/updater/minisign.h"

#include <gtest/gtest.h>

#include "tests/shell/desktop/test_signing_key.h"

namespace norva::desktop::testing {
namespace {

const std::string kPackage = "the new program\n\x01\x02 with binary bytes";

// Parses the signer's public key and fails the test if it does not parse.
minisign::PublicKey key_of(const TestSigningKey& signer) {
  auto key = minisign::parse_public_key_base64(signer.public_key_base64());
  EXPECT_TRUE(key.ok());
  return *key;
}

TEST(Minisign, BothAlgorithmsVerifyInBothSignatureForms) {
  TestSigningKey signer;
  // The base64 form of a public key is 152 characters long here.
  EXPECT_EQ(signer.public_key_base64().size(), 152u);
  // The plain and the prehashed algorithm, each in both forms, must parse with the right prehashed
  // flag and verify.
  for (const bool prehashed : {false, true}) {
    for (const std::string& form : {signer.signature_file(kPackage, prehashed),
                                    signer.manifest_signature(kPackage, prehashed)}) {
      auto signature = minisign::parse_signature(form);
      ASSERT_TRUE(signature.ok()) << signature.error().display();
      EXPECT_EQ(signature->prehashed, prehashed);
      EXPECT_TRUE(minisign::verify(key_of(signer), *signature, kPackage).ok());
    }
  }
}

TEST(Minisign, TamperedPackagesAndForeignKeysAreRefused) {
  TestSigningKey signer;
  TestSigningKey stranger;
  for (const bool prehashed : {false, true}) {
    auto signature = minisign::parse_signature(signer.signature_file(kPackage, prehashed));
    ASSERT_TRUE(signature.ok());
    std::string tampered = kPackage;
    // Flipping one bit, appending a byte and using another signer's key must each fail
    // verification.
    tampered[3] ^= 1;
    EXPECT_FALSE(minisign::verify(key_of(signer), *signature, tampered).ok());
    EXPECT_FALSE(minisign::verify(key_of(signer), *signature, kPackage + "x").ok());
    EXPECT_FALSE(minisign::verify(key_of(stranger), *signature, kPackage).ok());
  }
}

TEST(Minisign, ASwappedTrustedCommentIsRefused) {
  TestSigningKey signer;
  std::string file = signer.signature_file(kPackage);
  // Changing the case of "file" in the trusted comment leaves the signature parsable but breaks
  // the global signature that covers the comment.
  const auto at = file.find("file:norva-calculator");
  file.replace(at, 4, "FILE");
  auto signature = minisign::parse_signature(file);
  ASSERT_TRUE(signature.ok());
  EXPECT_FALSE(minisign::verify(key_of(signer), *signature, kPackage).ok());
}

TEST(Minisign, MalformedKeysAndSignaturesAreErrors) {
  TestSigningKey signer;
  const std::string good = signer.signature_file(kPackage);
  // Cut off before the trusted comment line; the other cases are empty text, non-base64 text and a
  // base64-wrapped file with a too-short signature line.
  const std::string lines_missing = good.substr(0, good.find("trusted comment"));
  for (const std::string& text : {std::string(), std::string("not base64 at all!"), lines_missing,
                                  minisign::base64_encode("untrusted comment: x\nAAAA\n")}) {
    EXPECT_FALSE(minisign::parse_signature(text).ok()) << text;
  }
  for (const std::string& text : {std::string(), std::string("@@@"),
                                  minisign::base64_encode("untrusted comment: x\nRWQ=\n")}) {
    // Empty text, text that is not base64 and a base64 key blob far too short are all refused.
    EXPECT_FALSE(minisign::parse_public_key_base64(text).ok()) << text;
  }
}

}  // namespace
}  // namespace norva::desktop::testing
