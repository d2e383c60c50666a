/*
 * Keeps the first decoding failure along with the path where it happened, and supplies the text
 * helpers the codecs share. Each Scope pushes a segment when built and pops it when destroyed, so
 * segments_ mirrors how deep the codec is. fail records that path at once, because the stack
 * empties as the codec returns. A single UTF-8 sequence check serves both validation and repair.
 */
#include "app/json/decode_context.h"

#include <fmt/format.h>

namespace norva::app::json {

// Later failures are ignored, so a caller that fails again while unwinding cannot replace the
// first, more precise reason.
bool DecodeContext::fail(std::string reason) {
  if (!failed_) {
    failed_ = true;
    reason_ = std::move(reason);
    path_ = current_path();
  }
  return false;
}

std::string DecodeContext::message() const {
  if (path_.empty()) return reason_;
  return fmt::format("{} at `{}`", reason_, path_);
}

// Names are joined by dots and indices are appended in brackets. For example, segments data, 1, 2
// give data[1][2], and index 0 followed by name x gives [0].x.
std::string DecodeContext::current_path() const {
  std::string path;
  for (const Segment& segment : segments_) {
    if (segment.is_index) {
      path += fmt::format("[{}]", segment.index);
    } else {
      if (!path.empty()) path += '.';
      path += segment.name;
    }
  }
  return path;
}

// Only the view is stored, not a copy, which is why the name must outlive the scope.
DecodeContext::Scope::Scope(DecodeContext& ctx, std::string_view field_name) : ctx_(ctx) {
  ctx_.segments_.push_back(Segment{field_name, 0, false});
}

DecodeContext::Scope::Scope(DecodeContext& ctx, std::size_t index) : ctx_(ctx) {
  ctx_.segments_.push_back(Segment{{}, index, true});
}

// Pops the newest segment, so scopes must end in the reverse order of their creation, as automatic
// objects do.
DecodeContext::Scope::~Scope() {
  ctx_.segments_.pop_back();
}

std::string describe_json(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return fmt::format("boolean `{}`", value.get<bool>());
    case Json::value_t::number_integer:
      return fmt::format("integer `{}`", value.get<std::int64_t>());
    // Large positive values are stored as unsigned; reading them as int64 would print the wrong
    // number.
    case Json::value_t::number_unsigned:
      return fmt::format("integer `{}`", value.get<std::uint64_t>());
    case Json::value_t::number_float:
      return fmt::format("floating point `{}`", value.get<double>());
    case Json::value_t::string:
      return "string";
    case Json::value_t::array:
      return "array";
    case Json::value_t::object:
      return "object";
    default:
      return "unsupported value";
  }
}

std::string invalid_type(const Json& value, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", describe_json(value), expected);
}

namespace {

// Length of the well-formed UTF-8 sequence starting at `pos`, or 0 when it is ill-formed.
std::size_t utf8_sequence_length(std::string_view text, std::size_t pos) {
  // Casts to unsigned char because plain char may be signed, which would break the comparisons
  // against 0x80.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is ill-formed. This check also keeps the later byte
  // reads in range.
  if (pos + length > text.size()) return 0;
  if (byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = utf8_sequence_length(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

// Advancing one byte per bad sequence lets it resync. For example, a trailing E2 82 becomes two
// U+FFFD: E2 is truncated, and 82 is not a lead byte.
std::string to_valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = utf8_sequence_length(text, pos);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++pos;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

std::string dump_compact(const OrderedJson& value) {
  // An indent of -1 gives compact output, and false leaves non-ASCII unescaped. The replace
  // handler substitutes U+FFFD instead of throwing.
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace norva::app::json
