/*
 * Hands freed heap pages back to the system after large answers; malloc_trim is called only on
 * glibc builds, and elsewhere both functions do nothing.
 */
#include "shell/memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace norva::shell {

void return_unused_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void return_unused_memory_after(std::size_t answer_bytes) {
  if (answer_bytes >= kLargeAnswerBytes) return_unused_memory();
}

}  // namespace norva::shell
