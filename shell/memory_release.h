// Giving memory back after a large answer. The allocator keeps the freed small blocks of a
// large result (its rows, the JSON tree built from them) in its arenas for reuse, so without
// this an idle program stays at its peak size.
#pragma once

#include <cstddef>

namespace norva::shell {

// Answers at least this long are followed by return_unused_memory().
inline constexpr std::size_t kLargeAnswerBytes = std::size_t{1} << 20;

// Returns the allocator's free pages to the system where the allocator supports it.
void return_unused_memory();

// return_unused_memory() when `answer_bytes` is at least kLargeAnswerBytes.
void return_unused_memory_after(std::size_t answer_bytes);

}  // namespace norva::shell
