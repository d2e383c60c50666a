// `serve`: the command table over HTTP on the loopback interface, for the interface pages.
//
// POST /api/invoke/COMMAND with the named-arguments object as body answers 200 with the
// result JSON or 422 with the rejection text as a JSON string. Everything else under / is
// the interface (files from the ui folder, or the pages compiled into the program when there
// is none).
// Any web page the user visits can send requests to 127.0.0.1, so every API call must
// carry this run's secret token, and requests for a foreign Host or from a foreign Origin
// are refused with 403.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/result.h"

namespace norva::app {
class CommandTable;
}

namespace norva::shell {

inline constexpr std::uint16_t kDefaultServePort = 8470;
inline constexpr std::string_view kTokenHeader = "X-Norva-Token";
inline constexpr std::size_t kMaxRequestBodyBytes = 16u * 1024u * 1024u;

// A page of an interface compiled into the program: its bytes and MIME type.
struct ServedPage {
  std::string bytes;
  std::string content_type;
};
// The page a request path names, or nothing (404).
using PageSource = std::function<std::optional<ServedPage>(std::string_view path)>;

class HttpBridge {
 public:
  // `ui_dir` is served when it is a folder at start(); otherwise the pages `built_in` gives.
  HttpBridge(app::CommandTable& table, std::filesystem::path ui_dir, PageSource built_in = {});
  ~HttpBridge();  // stops
  HttpBridge(const HttpBridge&) = delete;
  HttpBridge& operator=(const HttpBridge&) = delete;

  // Binds 127.0.0.1:port (0 picks a free port), draws a fresh token and starts answering
  // on background threads. Fails with a System error when the port cannot be bound or no
  // secure randomness is available.
  core::Status start(std::uint16_t port);

  // Valid after a successful start().
  std::uint16_t port() const;
  const std::string& token() const;
  // The address to open: http://127.0.0.1:PORT/?token=TOKEN
  std::string url() const;

  // Stops accepting, finishes the requests in flight and joins the server thread. Idempotent.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace norva::shell
