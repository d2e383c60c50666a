#include "shell/http_bridge.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "app/command_table.h"
#include "app/json/bounded_parse.h"
#include "app/json/decode_context.h"
#include "app/storage/file_io.h"
#include "shell/access_token.h"
#include "shell/loopback_server.h"
#include "shell/memory_release.h"
#include "shell/page_security.h"
#include "shell/platform/socket_wait.h"
#include "shell/request_guard.h"
#include "shell/static_files.h"

namespace norva::shell {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr const char* kJsonType = "application/json; charset=utf-8";

// A message as a JSON string literal, the form every refusal and rejection takes.
std::string json_string_text(std::string_view message) {
  return app::json::dump_compact(nlohmann::ordered_json(std::string(message)));
}

void set_json_text(httplib::Response& res, int status, std::string_view message) {
  res.status = status;
  res.set_content(json_string_text(message), kJsonType);
}

std::string_view default_error_text(int status) {
  switch (status) {
    case 400:
      return "Geçersiz istek.";
    case 404:
      return "Bulunamadı.";
    case 405:
      return "Bu yöntem desteklenmiyor.";
    case 413:
      return "İstek gövdesi çok büyük (en fazla 16 MiB).";
    default:
      return "İstek işlenemedi.";
  }
}

}  // namespace

struct HttpBridge::Impl {
  app::CommandTable& table;
  std::filesystem::path ui_dir;
  bool serve_ui_dir = false;
  PageSource built_in;
  std::string token;
  std::uint16_t port = 0;
  std::unique_ptr<LoopbackServer> server;
  std::thread listener;
  std::atomic<bool> listener_done{false};
  std::atomic<bool> listen_failed{false};

  Impl(app::CommandTable& t, std::filesystem::path dir, PageSource pages)
      : table(t), ui_dir(std::move(dir)), built_in(std::move(pages)) {}

  bool is_api(const httplib::Request& req) const { return req.path.starts_with("/api/"); }

  // Runs before the body is read, so refused callers cannot make the server buffer 16 MiB.
  httplib::Server::HandlerResponse guard(const httplib::Request& req, httplib::Response& res) {
    if (!is_loopback_host(req.get_header_value("Host"), port)) {
      set_json_text(res, 403, "Erişim reddedildi: sunucuya yalnızca yerel adresle ulaşılabilir.");
      return httplib::Server::HandlerResponse::Handled;
    }
    std::optional<std::string_view> origin;
    const std::string origin_value = req.get_header_value("Origin");
    if (req.has_header("Origin")) origin = origin_value;
    if (!is_own_origin(origin, port)) {
      set_json_text(res, 403, "Erişim reddedildi: istek yabancı bir kaynaktan geliyor.");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (is_api(req) &&
        !tokens_equal(req.get_header_value(std::string(kTokenHeader).c_str()), token)) {
      set_json_text(res, 403, "Erişim reddedildi: erişim anahtarı eksik ya da geçersiz.");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  }

  void invoke(const httplib::Request& req, httplib::Response& res) {
    nlohmann::json args = nlohmann::json::object();
    if (req.body.find_first_not_of(" \t\r\n") != std::string::npos) {
      std::string error;
      std::optional<nlohmann::json> parsed = app::json::parse_bounded_json(req.body, error);
      if (!parsed) return set_json_text(res, 400, "Geçersiz istek gövdesi: " + error);
      args = std::move(*parsed);
      if (!args.is_object()) {
        set_json_text(res, 400, "Geçersiz istek gövdesi: argümanlar bir JSON nesnesi olmalı.");
        return;
      }
    }
    bool ok = false;
    std::string text;
    {
      const app::CommandReply reply = table.invoke(req.matches[1].str(), args);
      ok = reply.ok;
      text = reply.text();
    }
    // The result and its JSON tree are gone; give their pages back before answering.
    shell::return_unused_memory_after(text.size());
    res.status = ok ? 200 : 422;
    res.set_content(text, kJsonType);
  }

  void serve_page(const httplib::Request& req, httplib::Response& res) {
    if (is_api(req)) return set_json_text(res, 404, default_error_text(404));
    if (!serve_ui_dir) {
      std::optional<ServedPage> page = built_in ? built_in(req.path) : std::nullopt;
      if (!page) return set_json_text(res, 404, default_error_text(404));
      return res.set_content(std::move(page->bytes), page->content_type);
    }
    const auto file = resolve_static_path(ui_dir, req.path);
    if (!file) return set_json_text(res, 404, default_error_text(404));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
      return set_json_text(res, 404, default_error_text(404));
    }
    auto content = app::read_whole_file(*file);
    if (!content) return set_json_text(res, 500, "Dosya okunamadı.");
    res.set_content(std::move(*content), std::string(content_type_for(*file)));
  }

  void configure() {
    server->set_default_headers({
        {"Content-Security-Policy", std::string(kContentSecurityPolicy)},
        {"X-Content-Type-Options", "nosniff"},
        {"X-Frame-Options", "DENY"},
        // The page address carries the token; never hand it on to another site.
        {"Referrer-Policy", "no-referrer"},
        {"Cross-Origin-Resource-Policy", "same-origin"},
        {"Cache-Control", "no-store"},
    });
    server->set_payload_max_length(kMaxRequestBodyBytes);
    // The library's default also sets SO_REUSEPORT, which would let a second process bind
    // the same port and receive a share of the requests.
    server->set_socket_options(platform::claim_port_exclusively);
    server->set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { return guard(req, res); });
    server->Post(R"(/api/invoke/([A-Za-z0-9_]+))",
                 [this](const httplib::Request& req, httplib::Response& res) { invoke(req, res); });
    server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      serve_page(req, res);
    });
    // Errors the library produces itself (404, 413, ...) answer in the same JSON-string form.
    server->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
          if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
          res.set_content(json_string_text(default_error_text(res.status)), kJsonType);
          return httplib::Server::HandlerResponse::Handled;
        }));
    server->set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
          set_json_text(res, 500, "Sunucu iç hatası.");
        });
  }
};

HttpBridge::HttpBridge(app::CommandTable& table, std::filesystem::path ui_dir, PageSource built_in)
    : impl_(std::make_unique<Impl>(table, std::move(ui_dir), std::move(built_in))) {}

HttpBridge::~HttpBridge() {
  stop();
}

core::Status HttpBridge::start(std::uint16_t port) {
  if (impl_->server) {
    return core::make_error(core::ErrorKind::System, "Sunucu zaten çalışıyor.");
  }
  auto token = generate_access_token();
  if (!token) {
    return core::make_error(core::ErrorKind::System,
                            "Güvenli rastgele erişim anahtarı üretilemedi.");
  }
  std::error_code ec;
  impl_->serve_ui_dir = !impl_->ui_dir.empty() && std::filesystem::is_directory(impl_->ui_dir, ec);
  impl_->token = std::move(*token);
  impl_->server = std::make_unique<LoopbackServer>();
  impl_->configure();

  int bound = -1;
  if (port == 0) {
    bound = impl_->server->bind_to_any_port(kLoopbackAddress);
  } else if (impl_->server->bind_to_port(kLoopbackAddress, port)) {
    bound = port;
  }
  if (bound <= 0) {
    impl_->server.reset();
    return core::make_error(core::ErrorKind::System,
                            std::string(kLoopbackAddress) + ":" + std::to_string(port) +
                                " adresinde dinlenemedi (port kullanımda olabilir).");
  }
  impl_->port = static_cast<std::uint16_t>(bound);
  impl_->listener_done = false;
  impl_->listen_failed = false;
  impl_->listener = std::thread([impl = impl_.get()] {
    bool listened = false;
    try {
      listened = impl->server->listen_after_bind();
    } catch (...) {
      // e.g. no thread could be started for the connections
    }
    impl->listen_failed = !listened;
    impl->listener_done = true;
  });
  // stop() right after start() must find the server running, or it would miss the loop.
  while (!impl_->server->is_running() && !impl_->listener_done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (impl_->listener_done && impl_->listen_failed) {
    impl_->listener.join();
    impl_->server.reset();
    return core::make_error(core::ErrorKind::System, std::string(kLoopbackAddress) + ":" +
                                                         std::to_string(bound) +
                                                         " adresinde bağlantı kabul edilemedi.");
  }
  return core::ok_status();
}

std::uint16_t HttpBridge::port() const {
  return impl_->port;
}

const std::string& HttpBridge::token() const {
  return impl_->token;
}

std::string HttpBridge::url() const {
  return "http://" + std::string(kLoopbackAddress) + ":" + std::to_string(impl_->port) +
         "/?token=" + impl_->token;
}

void HttpBridge::stop() {
  if (!impl_ || !impl_->server) return;
  impl_->server->stop_now();
  if (impl_->listener.joinable()) impl_->listener.join();
  impl_->server.reset();
}

}  // namespace norva::shell
