// Process exit codes shared by the sub-commands; other tools rely on them.
#pragma once

namespace norva::shell {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitRejected = 1;  // the command (or the program) failed
inline constexpr int kExitUsage = 2;     // the command line itself is wrong

}  // namespace norva::shell
