// Case mapping and character classes on Windows. Windows 10 1903 and later ship ICU as
// icu.dll in the system folder; its C functions give the same answers as the ICU the Linux
// build links. It is loaded at run time (from the system folder only), so the program also
// starts where it is missing (older Windows, Wine); there the system's own case mapping
// (simple, one-to-one: "ß" stays "ß") and character types stand in.
#include <windows.h>

#include <cstdint>

#include "core/support/unicode.h"
#include "core/support/unicode_case_mapping.h"

namespace norva::core {
namespace {

using UChar = char16_t;
using UErrorCode = int;  // > 0 is a failure
using CaseFunction = std::int32_t (*)(UChar*, std::int32_t, const UChar*, std::int32_t, const char*,
                                      UErrorCode*);
using BinaryPropertyFunction = std::int8_t (*)(std::int32_t, int);
using CharTypeFunction = std::int8_t (*)(std::int32_t);

// Numeric values of the ICU enum constants that the imported functions take and return, since no
// ICU header is included here.
constexpr int kAlphabeticProperty = 0;                       // UCHAR_ALPHABETIC
constexpr std::int8_t kDecimalDigit = 9, kOtherNumber = 11;  // U_DECIMAL_DIGIT_NUMBER..

struct SystemIcu {
  CaseFunction to_lower = nullptr;
  CaseFunction to_upper = nullptr;
  BinaryPropertyFunction has_binary_property = nullptr;
  CharTypeFunction char_type = nullptr;

  // All four symbols must resolve; otherwise every caller uses the Windows fallbacks.
  bool available() const { return to_lower && to_upper && has_binary_property && char_type; }

  static const SystemIcu& get() {
    // The function-local static loads the library once, on first use, and C++ makes that
    // initialisation thread-safe.
    static const SystemIcu icu = load();
    return icu;
  }

 private:
  static SystemIcu load() {
    SystemIcu icu;
    // LOAD_LIBRARY_SEARCH_SYSTEM32 limits the search to the system folder, so a copy elsewhere on
    // the search path is not loaded.
    HMODULE module = LoadLibraryExW(L"icu.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without the library all pointers stay null and available() is false.
    if (module == nullptr) return icu;
    const auto symbol = [module](const char* name) {
      return reinterpret_cast<void*>(GetProcAddress(module, name));
    };
    icu.to_lower = reinterpret_cast<CaseFunction>(symbol("u_strToLower"));
    icu.to_upper = reinterpret_cast<CaseFunction>(symbol("u_strToUpper"));
    icu.has_binary_property =
        reinterpret_cast<BinaryPropertyFunction>(symbol("u_hasBinaryProperty"));
    icu.char_type = reinterpret_cast<CharTypeFunction>(symbol("u_charType"));
    return icu;
  }
};

std::u16string to_utf16(std::u32string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Scalars above U+FFFF split into a high and a low surrogate, so U+1F600 becomes D83D DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string from_utf16(std::u16string_view text) {
  std::u32string scalars;
  scalars.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // Only a high surrogate followed by a low one forms a pair; any other unit passes through on
    // its own.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      scalars.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      scalars.push_back(unit);  // a lone surrogate is replaced by encode_utf8
    }
  }
  return encode_utf8(scalars);
}

std::u16string map_with_icu(const SystemIcu& icu, const std::u16string& source,
                            CaseMapping mapping) {
  const CaseFunction map = mapping == CaseMapping::Lower ? icu.to_lower : icu.to_upper;
  // Full mappings grow a text at most threefold ("ΐ" -> three units).
  std::u16string out(source.size() * 3 + 1, u'\0');
  UErrorCode error = 0;
  const std::int32_t length = map(out.data(), static_cast<std::int32_t>(out.size()), source.data(),
                                  static_cast<std::int32_t>(source.size()), "", &error);
  // On any ICU failure the text is returned unmapped rather than reported as an error.
  if (error > 0 || length < 0) return source;
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::u16string map_with_system(const std::u16string& source, CaseMapping mapping) {
  if (source.empty()) return source;
  const DWORD flags = mapping == CaseMapping::Lower ? LCMAP_LOWERCASE : LCMAP_UPPERCASE;
  const auto* in = reinterpret_cast<const wchar_t*>(source.data());
  const int in_length = static_cast<int>(source.size());
  // The first call, with no output buffer, only returns the needed length in UTF-16 units.
  const int length =
      LCMapStringEx(LOCALE_NAME_INVARIANT, flags, in, in_length, nullptr, 0, nullptr, nullptr, 0);
  // If the size query fails, the text is left unmapped.
  if (length <= 0) return source;
  std::u16string out(static_cast<std::size_t>(length), u'\0');
  LCMapStringEx(LOCALE_NAME_INVARIANT, flags, in, in_length, reinterpret_cast<wchar_t*>(out.data()),
                length, nullptr, nullptr, 0);
  return out;
}

}  // namespace

std::string map_case(std::string_view text, CaseMapping mapping) {
  // Both paths work on UTF-16, so the text is decoded, converted, mapped and re-encoded;
  // ill-formed UTF-8 becomes U+FFFD along the way.
  const std::u16string source = to_utf16(decode_utf8(text));
  const SystemIcu& icu = SystemIcu::get();
  return from_utf16(icu.available() ? map_with_icu(icu, source, mapping)
                                    : map_with_system(source, mapping));
}

bool has_full_case_mapping() {
  return SystemIcu::get().available();
}

bool is_alphanumeric(char32_t c) {
  const SystemIcu& icu = SystemIcu::get();
  if (icu.available()) {
    const auto code = static_cast<std::int32_t>(c);
    if (icu.has_binary_property(code, kAlphabeticProperty)) return true;
    const std::int8_t type = icu.char_type(code);
    // Accepts every char_type code from kDecimalDigit through kOtherNumber inclusive.
    return type >= kDecimalDigit && type <= kOtherNumber;
  }
  // The fallback asks GetStringTypeW about the UTF-16 units of c; for a surrogate pair, only the
  // type of the first unit is read.
  const std::u16string units = to_utf16(std::u32string_view(&c, 1));
  WORD types[2] = {};
  if (!GetStringTypeW(CT_CTYPE1, reinterpret_cast<const wchar_t*>(units.data()),
                      static_cast<int>(units.size()), types)) {
    // A failed query counts as not alphanumeric.
    return false;
  }
  // Only the alphabetic and digit flags count here.
  return (types[0] & (C1_ALPHA | C1_DIGIT)) != 0;
}

}  // namespace norva::core
