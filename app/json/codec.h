// The JSON codec machinery behind every command: decoding arguments into plain records and
// writing result records, driven by a short field list per record.
//
// A record is described once, inside namespace norva::app::json:
//
//   NORVA_JSON_RECORD(core::EvaluateExpressionRequest,
//                     field("expression", &R::expression),      // required
//                     defaulted("angle_mode", &R::angle_mode),  // the struct's initializer
//                     field("ans", &R::ans),                    // std::optional: may be absent
//                     field("pre_ans", &R::pre_ans));
//
// The list drives decoding from an object (unknown keys ignored, optional and defaulted
// fields may be absent or null) or from an array holding the fields in that order, and
// writing an object with the fields in that order (a non-finite float becomes null).
// `defaulted(name, member, value)` gives a default other than the struct's initializer.
// Enumerations written as text are described with NORVA_JSON_ENUM. Keep one field per
// line by wrapping the descriptions in `// clang-format off` / `// clang-format on`.
//
// Supported members: bool, std::string, double, every integer type (range-checked),
// std::optional, std::vector, std::array, std::pair, described records and enumerations.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/json/decode_context.h"
#include "core/support/result.h"

namespace norva::app::json {

// How one type is read from and written to JSON. Specialised below for every supported
// family of types; a type without a specialisation needs a NORVA_JSON_RECORD or
// NORVA_JSON_ENUM description.
template <class T>
struct ValueCodec;

// The field list of a record; specialised by NORVA_JSON_RECORD.
template <class T>
struct JsonRecord;

// The texts of an enumeration; specialised by NORVA_JSON_ENUM.
template <class T>
struct JsonEnum;

template <class T>
concept DescribedRecord = requires {
  JsonRecord<T>::fields;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
  JsonEnum<T>::names;
};

// Decodes `value` into `out`; on failure records the reason in `ctx` and returns false.
// Never throws for bad input.
template <class T>
bool decode_value(const Json& value, T& out, DecodeContext& ctx) {
  try {
    return ValueCodec<T>::decode(value, out, ctx);
  } catch (const Json::exception& e) {
    return ctx.fail(e.what());
  }
}

template <class T>
OrderedJson encode_value(const T& value) {
  return ValueCodec<T>::encode(value);
}

// ---- Scalars ---------------------------------------------------------------------------

template <>
struct ValueCodec<bool> {
  static bool decode(const Json& value, bool& out, DecodeContext& ctx) {
    if (!value.is_boolean()) return ctx.fail(invalid_type(value, "a boolean"));
    out = value.get<bool>();
    return true;
  }
  static OrderedJson encode(bool value) { return value; }
};

template <>
struct ValueCodec<std::string> {
  static bool decode(const Json& value, std::string& out, DecodeContext& ctx) {
    if (!value.is_string()) return ctx.fail(invalid_type(value, "a string"));
    const auto& text = value.get_ref<const std::string&>();
    if (!is_valid_utf8(text)) return ctx.fail("invalid UTF-8 in string");
    out = text;
    return true;
  }
  static OrderedJson encode(const std::string& value) {
    // Engine texts can echo user input; keep the answer writable whatever it holds.
    if (is_valid_utf8(value)) return value;
    return to_valid_utf8(value);
  }
};

template <>
struct ValueCodec<double> {
  static bool decode(const Json& value, double& out, DecodeContext& ctx) {
    if (!value.is_number()) return ctx.fail(invalid_type(value, "a number"));
    out = value.get<double>();
    return true;
  }
  static OrderedJson encode(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
  }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct ValueCodec<T> {
  using Limits = std::numeric_limits<T>;

  static std::string expected() {
    if constexpr (std::is_unsigned_v<T>) {
      return fmt::format("an unsigned integer (0 to {})", Limits::max());
    } else {
      return fmt::format("an integer ({} to {})", Limits::min(), Limits::max());
    }
  }

  static bool decode(const Json& value, T& out, DecodeContext& ctx) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(Limits::max())) return out_of_range(value, ctx);
      out = static_cast<T>(number);
      return true;
    }
    if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (number < 0 && std::is_unsigned_v<T>) return out_of_range(value, ctx);
      if (number >= 0 &&
          static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())) {
        return out_of_range(value, ctx);
      }
      if constexpr (std::is_signed_v<T>) {
        if (number < static_cast<std::int64_t>(Limits::min())) return out_of_range(value, ctx);
      }
      out = static_cast<T>(number);
      return true;
    }
    if (value.is_number_float()) {
      // A whole number written with a point or an exponent (8.0, 1e3) is accepted; a
      // fraction or anything beyond the range is not.
      const double number = value.get<double>();
      if (!std::isfinite(number) || number != std::floor(number)) {
        return ctx.fail(fmt::format("invalid value: {}, expected a whole number, {}",
                                    describe_json(value), expected()));
      }
      const double bound = std::ldexp(1.0, Limits::digits);  // 2^digits, exact
      const double lowest = std::is_signed_v<T> ? -bound : 0.0;
      if (number < lowest || number >= bound) return out_of_range(value, ctx);
      out = static_cast<T>(number);
      return true;
    }
    return ctx.fail(invalid_type(value, expected()));
  }

  static OrderedJson encode(T value) { return value; }

 private:
  static bool out_of_range(const Json& value, DecodeContext& ctx) {
    return ctx.fail(
        fmt::format("invalid value: {}, expected {}", describe_json(value), expected()));
  }
};

// Operations that succeed without a value answer JSON null.
template <>
struct ValueCodec<core::Unit> {
  static bool decode(const Json& value, core::Unit&, DecodeContext& ctx) {
    if (!value.is_null()) return ctx.fail(invalid_type(value, "null"));
    return true;
  }
  static OrderedJson encode(core::Unit) { return nullptr; }
};

// ---- Containers ------------------------------------------------------------------------

template <class T>
struct ValueCodec<std::optional<T>> {
  static bool decode(const Json& value, std::optional<T>& out, DecodeContext& ctx) {
    if (value.is_null()) {
      out.reset();
      return true;
    }
    T inner{};
    if (!ValueCodec<T>::decode(value, inner, ctx)) return false;
    out = std::move(inner);
    return true;
  }
  static OrderedJson encode(const std::optional<T>& value) {
    if (!value) return nullptr;
    return ValueCodec<T>::encode(*value);
  }
};

template <class T>
struct ValueCodec<std::vector<T>> {
  static bool decode(const Json& value, std::vector<T>& out, DecodeContext& ctx) {
    if (!value.is_array()) return ctx.fail(invalid_type(value, "an array"));
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      DecodeContext::Scope scope(ctx, i);
      T element{};
      if (!ValueCodec<T>::decode(value[i], element, ctx)) return false;
      out.push_back(std::move(element));
    }
    return true;
  }
  static OrderedJson encode(const std::vector<T>& value) {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(ValueCodec<T>::encode(element));
    return array;
  }
};

template <class T, std::size_t N>
struct ValueCodec<std::array<T, N>> {
  static bool decode(const Json& value, std::array<T, N>& out, DecodeContext& ctx) {
    if (!value.is_array()) return ctx.fail(invalid_type(value, fmt::format("an array of {}", N)));
    if (value.size() != N) {
      return ctx.fail(fmt::format("invalid length {}, expected an array of {}", value.size(), N));
    }
    for (std::size_t i = 0; i < N; ++i) {
      DecodeContext::Scope scope(ctx, i);
      if (!ValueCodec<T>::decode(value[i], out[i], ctx)) return false;
    }
    return true;
  }
  static OrderedJson encode(const std::array<T, N>& value) {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : value) array.push_back(ValueCodec<T>::encode(element));
    return array;
  }
};

template <class A, class B>
struct ValueCodec<std::pair<A, B>> {
  static bool decode(const Json& value, std::pair<A, B>& out, DecodeContext& ctx) {
    if (!value.is_array()) return ctx.fail(invalid_type(value, "an array of 2"));
    if (value.size() != 2) {
      return ctx.fail(fmt::format("invalid length {}, expected an array of 2", value.size()));
    }
    {
      DecodeContext::Scope scope(ctx, std::size_t{0});
      if (!ValueCodec<A>::decode(value[0], out.first, ctx)) return false;
    }
    DecodeContext::Scope scope(ctx, std::size_t{1});
    return ValueCodec<B>::decode(value[1], out.second, ctx);
  }
  static OrderedJson encode(const std::pair<A, B>& value) {
    return OrderedJson::array(
        {ValueCodec<A>::encode(value.first), ValueCodec<B>::encode(value.second)});
  }
};

// ---- Enumerations as text --------------------------------------------------------------

template <DescribedEnum E>
struct ValueCodec<E> {
  static bool decode(const Json& value, E& out, DecodeContext& ctx) {
    std::string expected;
    for (const auto& [item, text] : JsonEnum<E>::names) {
      expected += expected.empty() ? "one of " : ", ";
      expected += fmt::format("`{}`", text);
    }
    if (!value.is_string()) return ctx.fail(invalid_type(value, expected));
    const auto& text = value.get_ref<const std::string&>();
    for (const auto& [item, name] : JsonEnum<E>::names) {
      if (text == name) {
        out = item;
        return true;
      }
    }
    return ctx.fail(
        fmt::format("unknown variant `{}`, expected {}", to_valid_utf8(text), expected));
  }
  static OrderedJson encode(E value) {
    for (const auto& [item, name] : JsonEnum<E>::names) {
      if (item == value) return std::string(name);
    }
    return nullptr;
  }
};

// ---- Records ---------------------------------------------------------------------------

template <class Record, class Member>
struct FieldSpec {
  std::string_view name;
  Member Record::*member;
  bool defaulted = false;  // absent or null keeps the record's own initial value
};

template <class Record, class Member>
struct FieldWithDefault {
  std::string_view name;
  Member Record::*member;
  Member default_value;
};

// A field that must be present, except that a std::optional member may be absent or null.
template <class Record, class Member>
constexpr FieldSpec<Record, Member> field(std::string_view name, Member Record::*member) {
  return {name, member, false};
}

// A field that takes the record's initial value when absent or null.
template <class Record, class Member>
constexpr FieldSpec<Record, Member> defaulted(std::string_view name, Member Record::*member) {
  return {name, member, true};
}

// A field that takes `value` when absent or null.
template <class Record, class Member, class Default>
FieldWithDefault<Record, Member> defaulted(std::string_view name, Member Record::*member,
                                           Default&& value) {
  return {name, member, Member(std::forward<Default>(value))};
}

namespace detail {

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

// Fills a field whose value is absent (`value` == nullptr) or null.
template <class Record, class Member>
bool fill_missing(const FieldSpec<Record, Member>& spec, Record& out, const Json* value,
                  DecodeContext& ctx) {
  if (spec.defaulted) return true;
  if constexpr (is_optional<Member>) {
    (out.*spec.member).reset();
    return true;
  } else {
    if (value == nullptr) return ctx.fail(fmt::format("missing field `{}`", spec.name));
    DecodeContext::Scope scope(ctx, spec.name);
    return ValueCodec<Member>::decode(*value, out.*spec.member, ctx);
  }
}

template <class Record, class Member>
bool fill_missing(const FieldWithDefault<Record, Member>& spec, Record& out, const Json*,
                  DecodeContext&) {
  out.*spec.member = spec.default_value;
  return true;
}

template <class Spec, class Record>
bool decode_field(const Spec& spec, Record& out, const Json* value, DecodeContext& ctx) {
  if (value == nullptr || value->is_null()) return fill_missing(spec, out, value, ctx);
  DecodeContext::Scope scope(ctx, spec.name);
  using Member = std::remove_cvref_t<decltype(out.*spec.member)>;
  return ValueCodec<Member>::decode(*value, out.*spec.member, ctx);
}

}  // namespace detail

template <DescribedRecord T>
struct ValueCodec<T> {
  static bool decode(const Json& value, T& out, DecodeContext& ctx) {
    const auto& fields = JsonRecord<T>::fields;
    constexpr std::size_t count = std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>;
    if (value.is_object()) {
      return std::apply(
          [&](const auto&... spec) {
            return (detail::decode_field(spec, out, find(value, spec.name), ctx) && ...);
          },
          fields);
    }
    if (value.is_array()) {
      if (value.size() > count) {
        return ctx.fail(
            fmt::format("invalid length {}, expected at most {} fields", value.size(), count));
      }
      return decode_positional(value, out, ctx, std::make_index_sequence<count>{});
    }
    return ctx.fail(invalid_type(value, "an object or an array"));
  }

  static OrderedJson encode(const T& value) {
    OrderedJson object = OrderedJson::object();
    std::apply(
        [&](const auto&... spec) {
          ((object[std::string(spec.name)] = encode_member(value.*spec.member)), ...);
        },
        JsonRecord<T>::fields);
    return object;
  }

 private:
  static const Json* find(const Json& object, std::string_view name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
  }

  template <std::size_t... I>
  static bool decode_positional(const Json& array, T& out, DecodeContext& ctx,
                                std::index_sequence<I...>) {
    const auto& fields = JsonRecord<T>::fields;
    return (detail::decode_field(std::get<I>(fields), out, I < array.size() ? &array[I] : nullptr,
                                 ctx) &&
            ...);
  }

  template <class Member>
  static OrderedJson encode_member(const Member& member) {
    return ValueCodec<Member>::encode(member);
  }
};

}  // namespace norva::app::json

// Describes a record's JSON fields, in declaration order. Use inside namespace
// norva::app::json; `R` names the record in the field list.
#define NORVA_JSON_RECORD(Type, ...)                           \
  template <>                                                  \
  struct JsonRecord<Type> {                                    \
    using R = Type;                                            \
    static constexpr std::string_view type_name = #Type;       \
    static inline const auto fields = std::tuple{__VA_ARGS__}; \
  }

// Describes an enumeration written as text: NORVA_JSON_ENUM(E, {E::A, "a"}, {E::B, "b"}).
// Use inside namespace norva::app::json.
#define NORVA_JSON_ENUM(Type, ...)                                              \
  template <>                                                                   \
  struct JsonEnum<Type> {                                                       \
    static constexpr std::string_view type_name = #Type;                        \
    static constexpr std::pair<Type, std::string_view> names[] = {__VA_ARGS__}; \
  }
