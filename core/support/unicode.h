// Unicode helpers: UTF-8 decoding, full lower-casing and character classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace norva::core {

// Decodes UTF-8 into scalar values; an ill-formed sequence becomes U+FFFD.
std::u32string decode_utf8(std::string_view text);

// The same, also giving the byte offset in `text` where each scalar value starts; the list
// has one more entry, text.size(), so that the end of the text has an offset too.
struct IndexedText {
  std::u32string chars;
  std::vector<std::size_t> byte_offsets;
};
IndexedText decode_utf8_indexed(std::string_view text);

// How many UTF-16 code units the text takes (an ill-formed sequence counts as one, as its
// replacement character does): the column a browser's text field gives the same position.
std::size_t utf16_length(std::string_view text);
std::string encode_utf8(std::u32string_view text);
std::string encode_utf8(char32_t c);

// Full Unicode lower-casing, independent of locale ("İ" -> "i̇", "Σ" final -> "ς").
std::string to_lower_full(std::string_view text);

// Full Unicode upper-casing, independent of locale ("ß" -> "SS").
std::string to_upper_full(std::string_view text);

// False where the system's one-to-one case mapping stands in for ICU (Windows without
// icu.dll, Wine): no final sigma, "ß" stays "ß", "İ" lower-cases as the system decides.
bool has_full_case_mapping();

// Unicode White_Space property.
bool is_white_space(char32_t c);

// Alphabetic, or a number (general category Nd, Nl or No).
bool is_alphanumeric(char32_t c);

// Trims leading and trailing White_Space.
std::string_view trim_white_space(std::string_view text);

}  // namespace norva::core
