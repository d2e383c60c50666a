// The interface compiled into the program, as pages for the HTTP bridge.
#pragma once

#include "shell/http_bridge.h"

namespace norva::desktop {

shell::PageSource embedded_page_source();

}  // namespace norva::desktop
