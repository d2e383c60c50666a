// Decoding bookkeeping shared by every JSON codec: where in the value a failure happened and
// why, plus the small text helpers the codecs need (type descriptions, UTF-8 checks, dumping).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace norva::app::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Collects the first decoding failure together with the path of the value that caused it,
// e.g. "data[1][2]" or "config.theme". Entering a field or an element costs no allocation:
// the path is kept as names and indices and written out only when something fails.
class DecodeContext {
 public:
  // Records `reason` at the current path (only the first failure is kept); returns false so
  // codecs can write `return ctx.fail(...)`.
  bool fail(std::string reason);

  bool failed() const { return failed_; }

  // "{reason}" or "{reason} at `{path}`".
  std::string message() const;

  // Enters a field or an element for as long as the scope lives. A field name must outlive
  // the scope (record field names are static; argument names belong to their command).
  class Scope {
   public:
    Scope(DecodeContext& ctx, std::string_view field_name);
    Scope(DecodeContext& ctx, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DecodeContext& ctx_;
  };

 private:
  // A field name, or an element index when `is_index` is set.
  struct Segment {
    std::string_view name;
    std::size_t index = 0;
    bool is_index = false;
  };

  std::string current_path() const;

  std::vector<Segment> segments_;
  std::string reason_;
  std::string path_;
  bool failed_ = false;
};

// A short description of a JSON value for messages: "null", "boolean `true`",
// "integer `-1`", "floating point `1.5`", "string", "array", "object".
std::string describe_json(const Json& value);

// "invalid type: {described}, expected {expected}".
std::string invalid_type(const Json& value, std::string_view expected);

bool is_valid_utf8(std::string_view text);

// Replaces every ill-formed UTF-8 sequence with U+FFFD so the text can always be written.
std::string to_valid_utf8(std::string_view text);

// Compact JSON text; never throws on ill-formed UTF-8 (it is replaced).
std::string dump_compact(const OrderedJson& value);

}  // namespace norva::app::json
