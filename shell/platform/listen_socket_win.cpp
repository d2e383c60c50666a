/*
 * Sets SO_EXCLUSIVEADDRUSE on the native Windows socket before bind; the setsockopt result is not
 * checked, so bind goes ahead either way.
 */
#include "shell/platform/listen_socket.h"

namespace norva::shell::platform {

void claim_port_exclusively(asio::ip::tcp::acceptor& acceptor) {
  BOOL yes = TRUE;
  ::setsockopt(acceptor.native_handle(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
               reinterpret_cast<const char*>(&yes), sizeof yes);
}

}  // namespace norva::shell::platform
