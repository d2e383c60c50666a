// The desktop package's identity, fixed at build time. (The system commands report the
// application version of app/app_info.h.)
#pragma once

namespace norva::desktop {

inline constexpr const char* kPackageVersion = "4.3.0";
inline constexpr const char* kPackageDescription =
    "Norva Calculator - Ultra-Performance Scientific & Numerical Computation Studio";

}  // namespace norva::desktop
