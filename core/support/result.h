// Result<T>: a value or an EngineError. Engine operations return one instead of throwing.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "core/support/engine_error.h"

namespace norva::core {

template <class T>
class [[nodiscard]] Result {
  // With T = EngineError, the two constructors and the two variant alternatives would have the
  // same type, so it would be unclear which side holds an error.
  static_assert(!std::is_same_v<T, EngineError>, "Result<EngineError> is ambiguous");

 public:
  // Both constructors are implicit, so a function can return either a plain value or
  // make_error(...) directly.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(EngineError error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Calling value() on an error, or error() on a value, throws std::bad_variant_access from
  // std::get; check ok() first.
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  // The rvalue overloads move the value out of a temporary Result.
  T&& value() && { return std::get<0>(std::move(state_)); }

  const EngineError& error() const& { return std::get<1>(state_); }
  EngineError&& error() && { return std::get<1>(std::move(state_)); }

  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

 private:
  std::variant<T, EngineError> state_;
};

// For operations that succeed without a value.
struct Unit {
  friend bool operator==(Unit, Unit) = default;
};
using Status = Result<Unit>;

inline Status ok_status() {
  return Unit{};
}

}  // namespace norva::core
