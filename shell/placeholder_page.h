// The page served under / while no built interface folder exists: it confirms that the
// server and its command table answer. Its script is a separate file because the page's
// security policy forbids inline script.
#pragma once

#include <string_view>

namespace norva::shell {

inline constexpr std::string_view kPlaceholderScriptPath = "/norva-placeholder.js";

std::string_view placeholder_html();
std::string_view placeholder_script();

}  // namespace norva::shell
