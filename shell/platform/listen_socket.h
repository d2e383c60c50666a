// The listening socket's one platform difference, one implementation file per platform.
#pragma once

#include <asio/ip/tcp.hpp>

namespace norva::shell::platform {

// Before bind. POSIX: rebinding right after a restart (SO_REUSEADDR), while a port someone
// listens on stays refused. Windows: no other socket may bind the port
// (SO_EXCLUSIVEADDRUSE); SO_REUSEADDR there would let another program take the port over.
void claim_port_exclusively(asio::ip::tcp::acceptor& acceptor);

}  // namespace norva::shell::platform
