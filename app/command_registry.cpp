/*
 * Runs a registered command so that it always produces a reply, and looks commands up by name in
 * the registry's map.
 */
#include "app/command_registry.h"

#include <exception>

#include "core/support/engine_error.h"

namespace norva::app {

// The reply carries ok false and the text as a JSON string.
CommandReply rejection(std::string_view text) {
  return CommandReply{false, json::encode_value(std::string(text))};
}

CommandReply run_command(const CommandEntry& entry, AppState& state, const nlohmann::json& args) {
  // Any exception from decoding, the handler or history recording becomes a System error's display
  // text prefixed "Beklenmeyen hata".
  try {
    return entry.run(state, args);
  } catch (const std::exception& e) {
    return rejection(
        core::make_error(core::ErrorKind::System, fmt::format("Beklenmeyen hata: {}", e.what()))
            .display());
  } catch (...) {
    return rejection(core::make_error(core::ErrorKind::System, "Beklenmeyen hata").display());
  }
}

// The map's transparent comparator lets a string_view be looked up without building a std::string.
const CommandEntry* CommandRegistry::find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> CommandRegistry::names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace norva::app
