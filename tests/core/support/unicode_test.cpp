#include "core/support/unicode.h"

#include <gtest/gtest.h>

namespace norva::core {
namespace {

TEST(Unicode, FullLowerCasingIsLocaleIndependent) {
  EXPECT_EQ(to_lower_full("PRE_ANS"), "pre_ans");
  if (has_full_case_mapping()) {
    EXPECT_EQ(to_lower_full("ΘΣ"), "θς");        // final sigma
    EXPECT_EQ(to_lower_full("İ"), "i\xCC\x87");  // dotted capital I keeps its dot
  } else {
    // The system's one-to-one mapping (Windows without icu.dll): letter by letter.
    EXPECT_EQ(to_lower_full("ΘΣ"), "θσ");
  }
  EXPECT_EQ(to_lower_full("DEGREE"), "degree");
  EXPECT_EQ(to_lower_full("Iı"), "iı");
}

TEST(Unicode, WhiteSpaceAndAlphanumericClasses) {
  for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680',
                     U'\u2000', U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
    EXPECT_TRUE(is_white_space(c)) << static_cast<unsigned>(c);
  }
  EXPECT_FALSE(is_white_space(U'\u200B'));  // zero-width space is not White_Space
  EXPECT_TRUE(is_alphanumeric(U'ş'));
  EXPECT_TRUE(is_alphanumeric(U'٣'));  // Arabic-Indic digit
  EXPECT_TRUE(is_alphanumeric(U'²'));  // No
  EXPECT_FALSE(is_alphanumeric(U'_'));
  EXPECT_FALSE(is_alphanumeric(U'$'));
}

TEST(Unicode, DecodeTrimAndReplaceIllFormedBytes) {
  EXPECT_EQ(decode_utf8("a\xCF\x80"), U"aπ");
  EXPECT_EQ(decode_utf8("a\xFF"
                        "b"),
            U"a\uFFFDb");
  EXPECT_EQ(encode_utf8(U"θ+1"), "θ+1");
  EXPECT_EQ(trim_white_space("\u3000 sin(x)\u00A0\n"), "sin(x)");
  EXPECT_EQ(trim_white_space(" \t "), "");
}

}  // namespace
}  // namespace norva::core
