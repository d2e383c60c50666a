// The JSON shape of every type the codec reads or writes, read off the same field lists
// that drive decoding and encoding. The command contract program renders these shapes for
// the interface, so a record described once in app/json/ reaches the interface unchanged.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/json/codec.h"

namespace norva::app::json {

struct TypeShape {
  enum class Kind { Boolean, Integer, Number, String, Null, Nullable, List, Tuple, Record, Enum };
  Kind kind = Kind::Null;
  std::string name;              // Record and Enum: the described type's name
  std::vector<TypeShape> items;  // Nullable and List: the element; Tuple: each element

  bool operator==(const TypeShape&) const = default;
};

struct FieldShape {
  std::string name;
  TypeShape type;
  bool may_be_absent = false;  // a request may leave it out (optional or defaulted)
};

struct RecordShape {
  std::string name;
  std::vector<FieldShape> fields;
  bool read = false;     // reached from a command's arguments
  bool written = false;  // reached from a command's result
};

struct EnumShape {
  std::string name;
  std::vector<std::string> texts;
};

// One command's contract: its arguments in the order of their names, and its answer.
struct CommandShape {
  std::vector<FieldShape> arguments;
  TypeShape result;
};

// Which way a value travels: requests are read, answers are written. A request may leave
// out optional and defaulted fields; an answer always carries every field.
enum class Direction { Read, Written };

// The records and enumerations met while describing types, by name. Two different types
// with the same name are refused, since the interface would see one name for both.
class ShapeCatalog {
 public:
  template <class T>
  TypeShape shape_of(Direction direction);

  const std::map<std::string, RecordShape>& records() const { return records_; }
  const std::map<std::string, EnumShape>& enums() const { return enums_; }

 private:
  template <class T>
  struct Tag {};

  // "core::EvaluateExpressionRequest" -> "EvaluateExpressionRequest"
  static std::string last_name(std::string_view qualified) {
    const auto cut = qualified.rfind("::");
    return std::string(cut == std::string_view::npos ? qualified : qualified.substr(cut + 2));
  }

  void claim(const std::string& name, const void* type_key) {
    const auto [it, inserted] = owners_.try_emplace(name, type_key);
    if (!inserted && it->second != type_key) {
      throw std::logic_error("two described types share the name " + name);
    }
  }

  template <class T>
  static const void* key_of() {
    static const char key = 0;
    return &key;
  }

  template <class T>
  TypeShape record_shape(Direction direction);

  std::map<std::string, RecordShape> records_;
  std::map<std::string, EnumShape> enums_;
  std::map<std::string, const void*> owners_;
};

namespace detail {

template <class T>
inline constexpr bool is_vector = false;
template <class T>
inline constexpr bool is_vector<std::vector<T>> = true;
template <class T>
inline constexpr bool is_array = false;
template <class T, std::size_t N>
inline constexpr bool is_array<std::array<T, N>> = true;
template <class T>
inline constexpr bool is_pair = false;
template <class A, class B>
inline constexpr bool is_pair<std::pair<A, B>> = true;

template <class Record, class Member>
constexpr bool may_be_absent(const FieldSpec<Record, Member>& spec) {
  return spec.defaulted || is_optional<Member>;
}
template <class Record, class Member>
constexpr bool may_be_absent(const FieldWithDefault<Record, Member>&) {
  return true;
}

template <class Spec>
struct SpecMember;
template <class Record, class Member>
struct SpecMember<FieldSpec<Record, Member>> {
  using type = Member;
};
template <class Record, class Member>
struct SpecMember<FieldWithDefault<Record, Member>> {
  using type = Member;
};

}  // namespace detail

template <class T>
TypeShape ShapeCatalog::shape_of(Direction direction) {
  using K = TypeShape::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return {K::Boolean, {}, {}};
  } else if constexpr (std::is_integral_v<T>) {
    return {K::Integer, {}, {}};
  } else if constexpr (std::is_same_v<T, double>) {
    return {K::Number, {}, {}};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {K::String, {}, {}};
  } else if constexpr (std::is_same_v<T, core::Unit>) {
    return {K::Null, {}, {}};
  } else if constexpr (detail::is_optional<T>) {
    TypeShape inner = shape_of<typename T::value_type>(direction);
    if (inner.kind == K::Nullable) return inner;
    return {K::Nullable, {}, {std::move(inner)}};
  } else if constexpr (detail::is_vector<T>) {
    return {K::List, {}, {shape_of<typename T::value_type>(direction)}};
  } else if constexpr (detail::is_array<T>) {
    TypeShape element = shape_of<typename T::value_type>(direction);
    return {K::Tuple, {}, std::vector<TypeShape>(std::tuple_size_v<T>, element)};
  } else if constexpr (detail::is_pair<T>) {
    return {K::Tuple,
            {},
            {shape_of<typename T::first_type>(direction),
             shape_of<typename T::second_type>(direction)}};
  } else if constexpr (DescribedEnum<T>) {
    const std::string name = last_name(JsonEnum<T>::type_name);
    claim(name, key_of<T>());
    if (!enums_.contains(name)) {
      EnumShape& shape = enums_[name];
      shape.name = name;
      for (const auto& [item, text] : JsonEnum<T>::names) shape.texts.emplace_back(text);
    }
    return {K::Enum, name, {}};
  } else {
    static_assert(DescribedRecord<T>, "a type without a JSON description");
    return record_shape<T>(direction);
  }
}

template <class T>
TypeShape ShapeCatalog::record_shape(Direction direction) {
  const std::string name = last_name(JsonRecord<T>::type_name);
  claim(name, key_of<T>());
  RecordShape& known = records_[name];
  const bool seen = direction == Direction::Read ? known.read : known.written;
  if (!seen) {
    (direction == Direction::Read ? known.read : known.written) = true;
    known.name = name;
    std::vector<FieldShape> fields;
    std::apply(
        [&](const auto&... spec) {
          (fields.push_back(FieldShape{
               std::string(spec.name),
               shape_of<typename detail::SpecMember<std::remove_cvref_t<decltype(spec)>>::type>(
                   direction),
               detail::may_be_absent(spec)}),
           ...);
        },
        JsonRecord<T>::fields);
    known.fields = std::move(fields);
  }
  return {TypeShape::Kind::Record, name, {}};
}

}  // namespace norva::app::json
