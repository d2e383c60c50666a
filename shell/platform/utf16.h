// UTF-8 <-> UTF-16 for the wide Windows calls.
#pragma once

#include <string>
#include <string_view>

namespace norva::shell::platform {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace norva::shell::platform
