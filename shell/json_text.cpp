/*
 * Renders JSON as compact one-line text (indent -1) and builds the JSON string literal that
 * rejections use.
 */
#include "shell/json_text.h"

namespace norva::shell {

std::string to_json_text(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string json_string_text(std::string_view message) {
  return to_json_text(nlohmann::ordered_json(std::string(message)));
}

}  // namespace norva::shell
