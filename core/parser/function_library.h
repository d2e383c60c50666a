// The built-in functions of formulas, one table entry per function: its names, how many
// arguments it takes, its value, its domain check and its derivative rule.
//
// The tree evaluator, the compiled form and the symbolic differentiation all read this one
// table, so a function is added or changed in one place and every reader agrees on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/parser/expr.h"
#include "core/support/result.h"

namespace norva::core {

enum class Arity : std::uint8_t { One, Two, OneOrTwo };

struct FunctionEntry {
  std::array<std::string_view, 2> names;  // lower-case name and alias ("" when none)
  Arity arity;
  // One argument: value(x) when accepts(x) holds (nullptr: every x does), else reject(x).
  double (*value)(double);
  bool (*accepts)(double);
  EngineError (*reject)(double);
  // Two arguments, checks included.
  Result<double> (*value2)(double, double);
  // The wrong-count text of functions that take two arguments.
  std::string_view count_error;
  // The outer factor f'(u) of the chain rule, built on a copy of the first argument u;
  // nullptr for functions without a rule, which contribute the factor 1.
  Expr (*derivative)(const Expr& u);

  bool is_unary() const { return arity != Arity::Two; }
};

// Resolves a name that has already been lower-cased; nullptr when it names no function.
const FunctionEntry* find_function(std::string_view lower_case_name);

// Applies a function to `count` evaluated arguments, of which the first two (when present)
// are `first` and `second`; functions never take more. typed_name is the name as written,
// used in messages. A null function reports the unsupported-function error.
Result<double> apply_function(const FunctionEntry* function, std::string_view typed_name,
                              std::size_t count, double first, double second);

// The one-argument value without the error path: true and x replaced by the value when the
// function takes one argument and accepts x, false when apply_function must run instead.
inline bool try_apply_unary(const FunctionEntry* function, double& x) {
  if (function == nullptr || !function->is_unary()) return false;
  if (function->accepts != nullptr && !function->accepts(x)) return false;
  x = function->value(x);
  return true;
}

}  // namespace norva::core
