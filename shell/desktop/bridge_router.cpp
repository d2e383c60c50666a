/*
 * Routes the calls the page posts. dispatch reads the id, name and args, runs a registered
 * platform operation when the name matches one, and otherwise hands the call to the command table
 * asynchronously. Each answer and event goes back through the sink, keyed by the call's id.
 */
#include "shell/desktop/bridge_router.h"

#include <atomic>
#include <memory>

#include "app/command_table.h"
#include "app/json/decode_context.h"
#include "shell/memory_release.h"

namespace norva::desktop {

namespace {

std::string to_text(const nlohmann::json& value) {
  // Invalid UTF-8 is replaced instead of throwing, so a reply containing bad bytes still settles
  // its call.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

BridgeRouter::BridgeRouter(app::CommandTable& table, BridgeSink sink)
    : table_(table), sink_(std::move(sink)) {}

void BridgeRouter::add_platform_operation(std::string name, PlatformOperation operation) {
  platform_[std::move(name)] = std::move(operation);
}

void BridgeRouter::dispatch(std::string_view message) {
  const nlohmann::json call = nlohmann::json::parse(message, nullptr, false);
  // A message without an unsigned id is dropped silently, since there is no call to reject.
  if (!call.is_object() || !call.contains("id") || !call["id"].is_number_unsigned()) return;
  const unsigned long long id = call["id"].get<unsigned long long>();
  const auto reject = [&](const std::string& text) {
    sink_.settle(id, false, to_text(nlohmann::json(text)));
  };
  if (!call.contains("name") || !call["name"].is_string()) {
    return reject("Köprü çağrısında komut adı yok.");
  }
  const std::string name = call["name"].get<std::string>();
  nlohmann::json args = nlohmann::json::object();
  if (auto it = call.find("args"); it != call.end() && !it->is_null()) args = *it;

  // A platform operation takes precedence over a command-table command with the same name.
  if (auto op = platform_.find(name); op != platform_.end()) {
    // Both callbacks share this flag, so a platform call settles at most once and its events stop
    // after it settles.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    PlatformCall platform_call{std::move(args),
                               [sink = sink_, id, answered](bool ok, nlohmann::json value) {
                                 if (answered->exchange(true)) return;
                                 sink.settle(id, ok, to_text(value));
                               },
                               [sink = sink_, id, answered](nlohmann::json event) {
                                 if (!answered->load()) sink.event(id, to_text(event));
                               }};
    try {
      op->second(std::move(platform_call));
    } catch (const std::exception& e) {
      // The call's own answer (if any) came first; this only settles a call left open.
      if (!answered->exchange(true)) reject(e.what());
    }
    return;
  }
  table_.invoke_async(name, std::move(args), [sink = sink_, id](app::CommandReply reply) {
    const bool ok = reply.ok;
    std::string text = reply.text();
    reply = {};
    // The result and its JSON tree are gone; give their pages back.
    shell::return_unused_memory_after(text.size());
    sink.settle(id, ok, std::move(text));
  });
}

}  // namespace norva::desktop
