// EngineError: the single failure value of the engine and of the application.
//
// An error is a kind (one of eight, in a fixed order) and a detail text. What the
// user sees is the kind's Turkish prefix immediately followed by the detail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace norva::core {

enum class ErrorKind : std::uint8_t {
  Parse = 0,
  DivisionByZero = 1,
  Domain = 2,
  DimensionMismatch = 3,
  Singular = 4,
  Convergence = 5,
  InvalidParameter = 6,
  System = 7,
};

// The fixed prefix of a kind, trailing blank included.
std::string_view error_prefix(ErrorKind kind);

struct EngineError {
  ErrorKind kind = ErrorKind::System;
  std::string detail;

  // Prefix followed by the detail, nothing added.
  std::string display() const;

  friend bool operator==(const EngineError&, const EngineError&) = default;
};

inline EngineError make_error(ErrorKind kind, std::string detail) {
  return EngineError{kind, std::move(detail)};
}

// The largest finite double, as the texts about overflow quote it.
inline constexpr std::string_view kLargestNumberText = "1.8 × 10³⁰⁸";

// "{what} değeri sayı aralığını aşıyor (taşma): …", Domain: a single answer that left the
// double range is refused rather than given as infinity.
EngineError overflow_error(std::string_view what);

}  // namespace norva::core
