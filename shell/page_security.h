// The Content-Security-Policy every interface page is served with, in the window and over the
// HTTP bridge alike: only the program's own files, no inline or evaluated script or style, no
// other server, no frames or plugins, and nothing may frame the page.
#pragma once

#include <string_view>

namespace norva::shell {

inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data: blob:; "
    "font-src 'self' data:; connect-src 'self'; worker-src 'self' blob:; object-src 'none'; "
    "frame-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace norva::shell
