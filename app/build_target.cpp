/*
 * Returns the target names the build defines as NORVA_BUILD_OS and NORVA_BUILD_ARCH.
 */
#include "app/app_info.h"

namespace norva::app {

const char* build_os() {
  return NORVA_BUILD_OS;
}

const char* build_arch() {
  return NORVA_BUILD_ARCH;
}

}  // namespace norva::app
