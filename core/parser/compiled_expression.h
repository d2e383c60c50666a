// CompiledExpression: an Expr turned into a flat postfix program for fast repeated
// evaluation. Variables become slots, function names become entries of the function table
// and named constants are resolved once; evaluate() then neither allocates nor looks up names.
//
// Results, error kinds, texts and the order in which errors are found are those of
// evaluate_expr on the same tree. Subtrees without variables are folded into numbers only
// when their evaluation succeeds, so folding cannot change which error is reported.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parser/expr.h"
#include "core/parser/function_library.h"
#include "core/support/result.h"

namespace norva::core {

class CompiledExpression {
 public:
  // Evaluates to 0.
  CompiledExpression();

  // slot_values[i] is the value of variable_names[i] given to compile(). Slots beyond
  // slot_values.size() count as unbound: a constant of that name, else the
  // undefined-variable error.
  Result<double> evaluate(std::span<const double> slot_values) const;
  Result<double> evaluate(std::initializer_list<double> slot_values) const {
    return evaluate(std::span<const double>(slot_values.begin(), slot_values.size()));
  }
  Result<double> evaluate(double single_value) const {
    return evaluate(std::span<const double>(&single_value, 1));
  }

  // evaluate() without building a Result, for hot loops: true with `value` set, or false,
  // and then evaluate() on the same values returns the error.
  bool evaluate_to(std::span<const double> slot_values, double& value) const {
    Fault fault;
    value = run_any(slot_values, fault);
    return fault.failure == Failure::None;
  }

  std::size_t slot_count() const { return slot_count_; }

  // Evaluates at `count` points at once: columns[j][i] is the value of slot j at point i
  // (slots beyond columns.size() count as unbound). out[i] gets the value at point i, or
  // `fallback` where evaluate() fails there. Each instruction runs once over all points, so
  // the dispatch is paid once per batch instead of once per point.
  void evaluate_columns(std::span<const double* const> columns, std::size_t count, double fallback,
                        double* out) const;

 private:
  friend class ExpressionCompiler;

  // Binary operators come in three forms: both operands on the stack, or the right
  // operand folded into the instruction as a constant (C) or a slot (S).
  enum class Op : std::uint8_t {
    Const,      // push value
    Load,       // push slot `index`
    Undefined,  // fail: variable names_[name] is unbound
    Neg,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Pow,
    AddC,
    SubC,
    MulC,
    DivC,
    ModC,
    PowC,
    AddS,
    SubS,
    MulS,
    DivS,
    ModS,
    PowS,
    Square,  // x^2 as x*x, which is bit-identical to pow(x, 2)
    Call,    // pop `index` arguments, apply `function`
  };

  struct Instruction {
    Op op = Op::Const;
    const FunctionEntry* function = nullptr;
    std::uint32_t index = 0;  // slot of Load and S forms, argument count of Call
    std::uint32_t name = 0;   // into names_: the name as typed
    double value = 0.0;       // Const and C forms
  };

  // Why, where and on which operands a run failed. Plain data, so that the interpreter loop
  // carries no error object: the error is built from it only on failure.
  enum class Failure : std::uint8_t { None, Unbound, Undefined, Division, Remainder, Power, Call };
  struct Fault {
    Failure failure = Failure::None;
    const Instruction* at = nullptr;
    double left = 0.0;
    double right = 0.0;
  };

  template <bool kAllSlotsGiven>
  [[gnu::always_inline]] double run(std::span<const double> slot_values, double* stack,
                                    Fault& fault) const;
  double run_any(std::span<const double> slot_values, Fault& fault) const;
  [[gnu::noinline]] double run_deep(std::span<const double> slot_values, Fault& fault) const;
  EngineError error_of(const Fault& fault) const;
  Result<double> load_unbound(const Instruction& instruction) const;

  static constexpr std::size_t kInlineStack = 64;

  std::vector<Instruction> code_;
  std::vector<std::string> names_;  // names as typed, for messages
  std::size_t slot_count_ = 0;
  std::size_t max_stack_ = 1;
};

// variable_names are matched case-insensitively; if a name is listed twice the later slot
// is the one read, as a later binding replaces an earlier one.
CompiledExpression compile(const Expr& expr, std::span<const std::string> variable_names);
CompiledExpression compile(const Expr& expr, std::string_view variable_name);

}  // namespace norva::core
