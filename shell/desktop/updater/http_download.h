// Fetching the update manifest and package over HTTPS. Plain http is accepted only for a
// loopback address (tests and local mirrors); every redirect target is checked the same way.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/result.h"

namespace norva::desktop {

core::Status check_update_url(std::string_view url);

struct DownloadCallbacks {
  // Once, when the response starts: its announced length, if any.
  std::function<void(std::optional<std::uint64_t> content_length)> started;
  // For every chunk received.
  std::function<void(std::size_t chunk_length)> progress;
};

// One deadline for a whole download, redirects included: the per-read timeouts alone let a
// server that trickles bytes keep a download (and its thread) alive for ever.
inline constexpr std::chrono::seconds kWholeDownloadLimit{10 * 60};

// The whole body of a 200 answer. Fails on a refused address, a connection or status
// failure, a body over `max_bytes`, a body shorter than its announced length, or when the
// whole download takes longer than `limit`.
core::Result<std::string> http_get(std::string url, std::size_t max_bytes,
                                   const DownloadCallbacks& callbacks = {},
                                   std::chrono::steady_clock::duration limit = kWholeDownloadLimit);

}  // namespace norva::desktop
