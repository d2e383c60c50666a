// The built-in functions of formulas: name resolution to a FunctionCode and application
// to evaluated arguments, with the argument-count and domain checks of each function.
//
// Both the tree evaluator and the compiled form go through apply_function, so they report
// the same values and the same errors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/support/result.h"

namespace norva::core {

enum class FunctionCode : std::uint8_t {
  Unknown,
  Sin,
  Cos,
  Tan,
  Cot,
  Sec,
  Csc,
  Asin,
  Acos,
  Atan,
  Acot,
  Atan2,
  Sinh,
  Cosh,
  Tanh,
  Asinh,
  Acosh,
  Atanh,
  Exp,
  Ln,
  Log,
  Log10,
  Log2,
  Sqrt,
  Cbrt,
  Abs,
  Fact,
  Npr,
  Ncr,
  Pow,
  Mod,
  Floor,
  Ceil,
  Round,
  Sign,
};

// Resolves a name that has already been lower-cased; Unknown when it names no function.
FunctionCode lookup_function(std::string_view lower_case_name);

// Applies a function to `count` evaluated arguments, of which the first two (when present)
// are `first` and `second`; functions never take more. typed_name is the name as written,
// used in messages. An Unknown code reports the unsupported-function error.
Result<double> apply_function(FunctionCode code, std::string_view typed_name, std::size_t count,
                              double first, double second);

}  // namespace norva::core
