// The built-in functions of formulas, one table entry per function: its names, how many
// arguments it takes, its value, its domain check, its jet rule and its derivative rule.
//
// The tree evaluator, the compiled form, the jet evaluator and the symbolic differentiation
// all read this one table, so a function is added or changed in one place and every reader
// agrees on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/parser/expr.h"
#include "core/parser/jet.h"
#include "core/support/result.h"

namespace norva::core {

enum class Arity : std::uint8_t { One, Two, OneOrTwo };

// What the derivative of a two-argument call is built from: copies of the arguments, their
// derivatives and whether each contains the variable.
struct DerivativeArguments {
  const Expr& a;
  const Expr& b;
  Expr da;
  Expr db;
  bool a_varies;
  bool b_varies;
};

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
  // The outer factor f'(u) of the chain rule, built on a copy of the first argument u.
  Expr (*derivative)(const Expr& u);
  // The whole derivative of a call with two arguments.
  Expr (*derivative2)(const DerivativeArguments& args);
  // The Taylor coefficients of f(u) and of f(a, b) (see core/parser/jet.h).
  JetRule jet;
  JetRule2 jet2;
  // Functions without a derivative rule (counting functions) have their derivative
  // written out unevaluated and no jet rule: they are known only as values.

  bool is_unary() const { return arity != Arity::Two; }
};

// Resolves a name that has already been lower-cased; nullptr when it names no function.
const FunctionEntry* find_function(std::string_view lower_case_name);

// The derivative of L ^ R, also that of pow(L, R), in the three shapes of the power rule.
Expr power_derivative(const DerivativeArguments& args);
// The derivative of L mod R, also that of mod(L, R): dL, less the whole quotient times dR
// where R contains the variable.
Expr remainder_derivative(const DerivativeArguments& args);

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
