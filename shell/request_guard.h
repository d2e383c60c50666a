// Who may talk to the local server: only pages it served itself, reached by the loopback
// address. These checks stop other web sites (and DNS-rebinding tricks) from driving it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace norva::shell {

// Host must name this server by loopback: "127.0.0.1:PORT" or "localhost:PORT"
// (the port may be left out only when it is 80, as browsers do).
bool is_loopback_host(std::string_view host_header, std::uint16_t port);

// An absent Origin is fine (same-origin GETs, non-browser clients); a present one must be
// this server's own http://127.0.0.1:PORT or http://localhost:PORT.
bool is_own_origin(std::optional<std::string_view> origin_header, std::uint16_t port);

}  // namespace norva::shell
