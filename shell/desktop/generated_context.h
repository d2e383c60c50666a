// What the program is built with for its window: the window settings and the embedded
// interface, checked once before the window opens. Made on a thread with an 8 MiB stack.
#pragma once

#include <filesystem>

#include "shell/desktop/window_host.h"

namespace norva::desktop {

inline constexpr std::size_t kContextStackBytes = 8u * 1024u * 1024u;

struct GeneratedContext {
  WindowConfig window;
  std::size_t asset_count = 0;
};

// Throws when the embedded interface is unusable (no index.html, or it does not inflate).
GeneratedContext make_generated_context(const std::filesystem::path& data_dir);

// Runs make_generated_context on its own thread with the 8 MiB stack and waits. Stops the
// program with a message when the thread cannot be made or creation fails.
GeneratedContext create_generated_context(const std::filesystem::path& data_dir);

}  // namespace norva::desktop
