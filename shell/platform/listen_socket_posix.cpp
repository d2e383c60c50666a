/*
 * Sets SO_REUSEADDR on the acceptor before bind; a failure is ignored and bind goes ahead.
 */
#include "shell/platform/listen_socket.h"

namespace norva::shell::platform {

void claim_port_exclusively(asio::ip::tcp::acceptor& acceptor) {
  asio::error_code ignored;
  acceptor.set_option(asio::socket_base::reuse_address(true), ignored);
}

}  // namespace norva::shell::platform
