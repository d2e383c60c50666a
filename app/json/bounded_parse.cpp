#include "app/json/bounded_parse.h"

#include <exception>

#include <fmt/format.h>

namespace norva::app::json {
namespace {

using Json = nlohmann::json;

// The library's own tree builder, with a depth count in front of it: returning false from
// any event stops the reader at once.
class BoundedBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  BoundedBuilder(Json& root, std::string& error) : builder_(root, false), error_(error) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(string_t& value) { return builder_.string(value); }
  bool binary(binary_t& value) { return builder_.binary(value); }
  bool key(string_t& value) { return builder_.key(value); }

  bool start_object(std::size_t size) { return enter() && builder_.start_object(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t size) { return enter() && builder_.start_array(size); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }

  // Syntax errors and numbers beyond the double range both arrive here.
  bool parse_error(std::size_t, const std::string&, const std::exception& fault) {
    error_ = fault.what();
    return false;
  }

 private:
  bool enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    error_ = fmt::format("iç içe dizi ve nesneler en fazla {} düzey olabilir", kMaxJsonDepth);
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> builder_;
  std::string& error_;
  std::size_t depth_ = 0;
};

}  // namespace

std::optional<nlohmann::json> parse_bounded_json(std::string_view text, std::string& error) {
  error.clear();
  Json value;
  try {
    BoundedBuilder builder(value, error);
    if (Json::sax_parse(text.begin(), text.end(), &builder) && error.empty()) return value;
  } catch (const std::exception& e) {
    // The reader reports through parse_error; anything else is still a fault of the text.
    error = e.what();
  }
  if (error.empty()) error = "geçersiz JSON";
  return std::nullopt;
}

}  // namespace norva::app::json
