/*
 * Implements the UTF-8 side of the Unicode helpers. next_scalar is one strict decoder shared by
 * decoding, UTF-16 length and trimming, and encode_utf8 writes scalars back. Case mapping goes to
 * the platform's map_case unless the text is plain ASCII. Ill-formed input is never an error: it
 * becomes U+FFFD or, when trimming, counts as a kept character.
 */
#include "core/support/unicode.h"

#include <cstdint>

#include "core/support/unicode_case_mapping.h"

namespace norva::core {
namespace {

// This value is above every scalar value, so it cannot collide with a decoded character.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

// The scalar value starting at `i`, advancing `i` past it. An ill-formed sequence yields
// kIllFormed and consumes its maximal valid prefix (at least one byte), so each ill-formed
// subsequence becomes exactly one replacement character, as the Unicode standard recommends.
char32_t next_scalar(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  int trail_count = 0;
  char32_t value = 0;
  // Only the first trail byte gets a narrowed range; the loop resets the range to 0x80..0xBF after
  // that byte.
  std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the first trail byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail_count = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail_count = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail_count = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // Continuation bytes, 0xC0, 0xC1 and leads above 0xF4 cannot start a sequence; only the lead
    // byte is consumed.
    return kIllFormed;
  }
  for (int k = 0; k < trail_count; ++k) {
    if (i >= text.size()) return kIllFormed;
    const std::uint8_t trail = byte(i);
    // A bad trail byte is not consumed, so it is decoded again as the start of the next scalar:
    // the bytes E2 41 give U+FFFD and then 'A'.
    if (trail < low || trail > high) return kIllFormed;
    value = (value << 6) | (trail & 0x3F);
    ++i;
    low = 0x80;
    high = 0xBF;
  }
  return value;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_scalar(text, i);
    out.push_back(c == kIllFormed ? U'\uFFFD' : c);
  }
  return out;
}

IndexedText decode_utf8_indexed(std::string_view text) {
  IndexedText out;
  out.chars.reserve(text.size());
  out.byte_offsets.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size();) {
    out.byte_offsets.push_back(i);
    const char32_t c = next_scalar(text, i);
    out.chars.push_back(c == kIllFormed ? U'\uFFFD' : c);
  }
  // The closing offset lets a caller take the byte range of character i as byte_offsets[i] up to
  // byte_offsets[i + 1], the last character included.
  out.byte_offsets.push_back(text.size());
  return out;
}

std::size_t utf16_length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = next_scalar(text, i);
    // Scalars above U+FFFF take a surrogate pair, so U+1F600 counts as 2 units.
    units += c != kIllFormed && c > 0xFFFF ? 2 : 1;
  }
  return units;
}

std::string encode_utf8(char32_t c) {
  std::string out;
  // Surrogates and values past U+10FFFF are not encodable scalars, so they are written as U+FFFD.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string encode_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) out += encode_utf8(c);
  return out;
}

std::string to_lower_full(std::string_view text) {
  bool ascii = true;
  for (unsigned char c : text) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  }
  // Any byte at or above 0x80 needs full Unicode mapping; pure ASCII takes the quick A-Z shift,
  // which gives the same result.
  if (!ascii) return map_case(text, CaseMapping::Lower);
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string to_upper_full(std::string_view text) {
  return map_case(text, CaseMapping::Upper);
}

// The White_Space property is a short, stable list; every platform answers from it alike.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t first_kept = 0;
  std::size_t last_kept_end = 0;
  bool seen = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = next_scalar(text, i);
    // White space is skipped without moving the kept range, so the range ends after the last
    // scalar that is not white space.
    if (c != kIllFormed && is_white_space(c)) continue;
    if (!seen) first_kept = start;
    seen = true;
    last_kept_end = i;
  }
  // Empty input, or input that is all white space, gives an empty view at the start of the text.
  if (!seen) return text.substr(0, 0);
  return text.substr(first_kept, last_kept_end - first_kept);
}

}  // namespace norva::core
