// The platform's Unicode facility behind unicode.h: full case mapping and the alphanumeric
// class. One implementation file per platform (ICU on Linux, Windows' own facilities there).
#pragma once

#include <string>
#include <string_view>

namespace norva::core {

enum class CaseMapping { Lower, Upper };

// Full, locale-independent case mapping of UTF-8 text (ill-formed bytes become U+FFFD).
std::string map_case(std::string_view text, CaseMapping mapping);

}  // namespace norva::core
