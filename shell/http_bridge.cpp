/*
 * Serves the command table and the interface pages over HTTP on 127.0.0.1. start() draws a token,
 * chooses between the ui folder and the built-in pages, builds a LoopbackServer from Impl's
 * handlers and records the bound port. For each request the server calls screen (guard) on the
 * head, answer (route) on accepted requests, and refusal to turn a bare status into a JSON-string
 * body. Impl holds the state those handlers read on the network threads: the table, the page
 * source, the token and the bound port.
 */
#include "shell/http_bridge.h"

#include <atomic>
#include <optional>
#include <utility>

#include "app/command_table.h"
#include "app/json/bounded_parse.h"
#include "app/json/decode_context.h"
#include "app/storage/file_io.h"
#include "shell/access_token.h"
#include "shell/loopback_server.h"
#include "shell/memory_release.h"
#include "shell/page_security.h"
#include "shell/request_guard.h"
#include "shell/static_files.h"

namespace norva::shell {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr std::string_view kInvokePrefix = "/api/invoke/";

// A message as a JSON string literal, the form every refusal and rejection takes.
std::string json_string_text(std::string_view message) {
  return app::json::dump_compact(nlohmann::ordered_json(std::string(message)));
}

// Every JSON-string answer goes out with the UTF-8 JSON content type.
HttpResponse json_text(int status, std::string_view message) {
  return {status, kJsonType, json_string_text(message)};
}

// Texts for statuses answered without a message of their own; any other status gets the generic
// last text.
std::string_view default_error_text(int status) {
  switch (status) {
    case 400:
      return "Geçersiz istek.";
    case 404:
      return "Bulunamadı.";
    case 405:
      return "Bu yöntem desteklenmiyor.";
    case 411:
      return "İstek gövdesinin uzunluğu (Content-Length) belirtilmeli.";
    case 413:
      return "İstek gövdesi çok büyük (en fazla 16 MiB).";
    case 414:
      return "İstek adresi çok uzun.";
    case 431:
      return "İstek başlıkları çok büyük.";
    case 503:
      return "Sunucu şu anda meşgul.";
    default:
      return "İstek işlenemedi.";
  }
}

// The command an invoke path names: letters, digits and underscores only.
std::optional<std::string> command_of(std::string_view path) {
  // "/api/invoke/sum_all" yields "sum_all"; "/api/invoke/" or "/api/invoke/a/b" yields nothing,
  // and route answers 404.
  if (!path.starts_with(kInvokePrefix)) return std::nullopt;
  const std::string_view name = path.substr(kInvokePrefix.size());
  const bool valid = !name.empty() && name.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_") == std::string_view::npos;
  if (!valid) return std::nullopt;
  return std::string(name);
}

// Built once on first use and handed to every LoopbackServer that start() creates.
const HeaderList& security_headers() {
  static const HeaderList headers = {
      {"Content-Security-Policy", std::string(kContentSecurityPolicy)},
      {"X-Content-Type-Options", "nosniff"},
      {"X-Frame-Options", "DENY"},
      // The page address carries the token; never hand it on to another site.
      {"Referrer-Policy", "no-referrer"},
      {"Cross-Origin-Resource-Policy", "same-origin"},
      {"Cache-Control", "no-store"},
  };
  return headers;
}

}  // namespace

struct HttpBridge::Impl {
  app::CommandTable& table;
  std::filesystem::path ui_dir;
  bool serve_ui_dir = false;
  PageSource built_in;
  std::string token;
  // Atomic because start() writes it while server threads read it in guard.
  std::atomic<std::uint16_t> port{0};  // read by the network thread
  std::unique_ptr<LoopbackServer> server;

  Impl(app::CommandTable& t, std::filesystem::path dir, PageSource pages)
      : table(t), ui_dir(std::move(dir)), built_in(std::move(pages)) {}

  static bool is_api(const HttpRequest& req) { return req.path.starts_with("/api/"); }

  // Runs before the body is read, so refused callers cannot make the server buffer 16 MiB.
  std::optional<HttpResponse> guard(const HttpRequest& req) const {
    // Host first, then Origin, then the token; only /api/ paths need the token, so pages load from
    // a plain address while commands still require it.
    if (!is_loopback_host(req.header("Host").value_or(""), port)) {
      return json_text(403, "Erişim reddedildi: sunucuya yalnızca yerel adresle ulaşılabilir.");
    }
    if (!is_own_origin(req.header("Origin"), port)) {
      return json_text(403, "Erişim reddedildi: istek yabancı bir kaynaktan geliyor.");
    }
    if (is_api(req) && !tokens_equal(req.header(kTokenHeader).value_or(""), token)) {
      return json_text(403, "Erişim reddedildi: erişim anahtarı eksik ya da geçersiz.");
    }
    return std::nullopt;
  }

  HttpResponse route(const HttpRequest& req) {
    // Reads go to pages for any path; POST reaches only invoke, and every other method gets 405.
    if (req.method == "GET" || req.method == "HEAD") return serve_page(req);
    if (req.method != "POST") return json_text(405, default_error_text(405));
    const std::optional<std::string> command = command_of(req.path);
    if (!command) return json_text(404, default_error_text(404));
    return invoke(*command, req.body);
  }

  HttpResponse invoke(const std::string& command, const std::string& body) {
    nlohmann::json args = nlohmann::json::object();
    // An empty or whitespace-only body means no arguments, an empty object; anything else must
    // parse within the bounded parser's limits and be an object, so "[1]" answers 400.
    if (body.find_first_not_of(" \t\r\n") != std::string::npos) {
      std::string error;
      std::optional<nlohmann::json> parsed = app::json::parse_bounded_json(body, error);
      if (!parsed) return json_text(400, "Geçersiz istek gövdesi: " + error);
      args = std::move(*parsed);
      if (!args.is_object()) {
        return json_text(400, "Geçersiz istek gövdesi: argümanlar bir JSON nesnesi olmalı.");
      }
    }
    bool ok = false;
    std::string text;
    {
      // The reply exists only inside this block; ok and text are copied out so it is destroyed
      // before memory is handed back.
      const app::CommandReply reply = table.invoke(command, args);
      ok = reply.ok;
      text = reply.text();
    }
    // The result and its JSON tree are gone; give their pages back before answering.
    shell::return_unused_memory_after(text.size());
    // A rejected command answers 422 with the reply text as the body.
    return {ok ? 200 : 422, kJsonType, std::move(text)};
  }

  HttpResponse serve_page(const HttpRequest& req) {
    const HttpResponse not_found = json_text(404, default_error_text(404));
    // /api/ paths are never served as pages, even by GET.
    if (is_api(req)) return not_found;
    if (!serve_ui_dir) {
      // An empty built_in (the constructor default) makes every page 404.
      std::optional<ServedPage> page = built_in ? built_in(req.path) : std::nullopt;
      if (!page) return not_found;
      return {200, std::move(page->content_type), std::move(page->bytes)};
    }
    // Paths that resolve_static_path refuses, directories and missing files all answer 404; the
    // error_code overload keeps a filesystem error from throwing.
    const auto file = resolve_static_path(ui_dir, req.path);
    if (!file) return not_found;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return not_found;
    auto content = app::read_whole_file(*file);
    if (!content) return json_text(500, "Dosya okunamadı.");
    return {200, std::string(content_type_for(*file)), std::move(*content)};
  }

  HttpHandlers handlers() {
    return {
        .screen = [this](const HttpRequest& req) { return guard(req); },
        .answer = [this](const HttpRequest& req) { return route(req); },
        .refusal =
            [](int status) {
              // A 500 gets its own generic text; every other status gets its default text.
              return status == 500 ? json_text(500, "Sunucu iç hatası.")
                                   : json_text(status, default_error_text(status));
            },
    };
  }
};

HttpBridge::HttpBridge(app::CommandTable& table, std::filesystem::path ui_dir, PageSource built_in)
    : impl_(std::make_unique<Impl>(table, std::move(ui_dir), std::move(built_in))) {}

HttpBridge::~HttpBridge() {
  stop();
}

core::Status HttpBridge::start(std::uint16_t port) {
  // A running server must be stopped before start() can run again.
  if (impl_->server) {
    return core::make_error(core::ErrorKind::System, "Sunucu zaten çalışıyor.");
  }
  auto token = generate_access_token();
  if (!token) {
    return core::make_error(core::ErrorKind::System,
                            "Güvenli rastgele erişim anahtarı üretilemedi.");
  }
  std::error_code ec;
  // The folder is checked at start, not at construction: a ui_dir missing at this moment means
  // built-in pages for this run.
  impl_->serve_ui_dir = !impl_->ui_dir.empty() && std::filesystem::is_directory(impl_->ui_dir, ec);
  impl_->token = std::move(*token);
  // Until the bound port is known the guard refuses every Host, so an early request is refused.
  impl_->server =
      std::make_unique<LoopbackServer>(impl_->handlers(), security_headers(), kMaxRequestBodyBytes);
  // Reset before the server starts, so a request arriving during start is judged against port 0.
  impl_->port = 0;
  const std::optional<std::uint16_t> bound = impl_->server->start(port);
  if (!bound) {
    // Dropping the failed server lets a later start() try again.
    impl_->server.reset();
    return core::make_error(core::ErrorKind::System,
                            std::string(kLoopbackAddress) + ":" + std::to_string(port) +
                                " adresinde dinlenemedi (port kullanımda olabilir).");
  }
  // From here the guard accepts Host headers that name this port.
  impl_->port = *bound;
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
  // Stopping twice, or before any start, does nothing.
  if (!impl_ || !impl_->server) return;
  impl_->server->stop();
  impl_->server.reset();
}

}  // namespace norva::shell
