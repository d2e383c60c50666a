#include "core/parser/compiled_expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "core/parser/constants.h"
#include "core/parser/operators.h"
#include "core/support/unicode.h"

namespace norva::core {

class ExpressionCompiler {
 public:
  using Op = CompiledExpression::Op;
  using Instruction = CompiledExpression::Instruction;

  explicit ExpressionCompiler(std::span<const std::string> variable_names) {
    for (const std::string& name : variable_names) slot_names_.push_back(to_lower_full(name));
    program_.slot_count_ = slot_names_.size();
    program_.code_.clear();
  }

  CompiledExpression finish(const Expr& expr) && {
    emit(expr);
    return std::move(program_);
  }

 private:
  // What the code emitted for a subtree turned out to be.
  enum class Emitted { Constant, SlotLoad, Other };

  Emitted emit(const Expr& expr) {
    return std::visit([this](const auto& node) { return emit_node(node); }, expr.node);
  }

  Emitted emit_node(const Expr::Number& node) {
    push_constant(node.value);
    return Emitted::Constant;
  }

  Emitted emit_node(const Expr::Variable& node) {
    const std::string lower = to_lower_full(node.name);
    // A later binding of the same name replaces an earlier one, so search from the back.
    for (std::size_t slot = slot_names_.size(); slot-- > 0;) {
      if (slot_names_[slot] == lower) {
        Instruction load{Op::Load};
        load.index = static_cast<std::uint32_t>(slot);
        load.name = add_name(node.name);
        append(load, +1);
        return Emitted::SlotLoad;
      }
    }
    if (const auto constant = lookup_constant(lower)) {
      push_constant(*constant);
      return Emitted::Constant;
    }
    Instruction undefined{Op::Undefined};
    undefined.name = add_name(node.name);
    append(undefined, +1);
    return Emitted::Other;
  }

  Emitted emit_node(const Expr::Unary& node) {
    const Emitted operand = emit(*node.operand);
    if (node.op == UnaryOperator::Pos) return operand;
    if (operand == Emitted::Constant) {
      code().back().value = apply_unary_operator(node.op, code().back().value);
      return Emitted::Constant;
    }
    append(Instruction{Op::Neg}, 0);
    return Emitted::Other;
  }

  Emitted emit_node(const Expr::Binary& node) {
    const Emitted left = emit(*node.left);
    const Emitted right = emit(*node.right);
    if (left == Emitted::Constant && right == Emitted::Constant) {
      const double a = code()[code().size() - 2].value;
      const double b = code().back().value;
      // Folded only on success, so a failing constant part still fails in its turn.
      if (Result<double> folded = apply_binary(node.op, a, b)) {
        drop_last(2);
        push_constant(*folded);
        return Emitted::Constant;
      }
    }
    if (node.op == BinaryOperator::Pow && right == Emitted::Constant &&
        code().back().value == 2.0) {
      drop_last(1);
      append(Instruction{Op::Square}, 0);
      return Emitted::Other;
    }
    if (right == Emitted::Constant || right == Emitted::SlotLoad) {
      // The right operand cannot fail once the left one is computed (an unbound slot
      // fails here, right after the left operand, just as its Load would), so it is
      // folded into the operator instruction.
      Instruction folded = code().back();
      drop_last(1);
      folded.op = binary_op(node.op, right);
      append(folded, 0);
      return Emitted::Other;
    }
    append(Instruction{binary_op(node.op, Emitted::Other)}, -1);
    return Emitted::Other;
  }

  Emitted emit_node(const Expr::Call& node) {
    bool all_constant = true;
    for (const Expr& arg : node.args) all_constant = emit(arg) == Emitted::Constant && all_constant;
    const FunctionEntry* function = find_function(to_lower_full(node.name));
    const std::size_t count = node.args.size();
    if (all_constant && count <= 2) {
      const std::size_t first = code().size() - count;
      const double a = count > 0 ? code()[first].value : 0.0;
      const double b = count > 1 ? code()[first + 1].value : 0.0;
      if (Result<double> folded = apply_function(function, node.name, count, a, b)) {
        drop_last(count);
        push_constant(*folded);
        return Emitted::Constant;
      }
    }
    Instruction instruction{Op::Call};
    instruction.function = function;
    instruction.name = add_name(node.name);
    instruction.index = static_cast<std::uint32_t>(count);
    append(instruction, 1 - static_cast<std::ptrdiff_t>(count));
    return Emitted::Other;
  }

  static Op binary_op(BinaryOperator op, Emitted right) {
    // Indexed by BinaryOperator: Add, Sub, Mul, Div, Pow, Mod.
    static_assert(static_cast<int>(BinaryOperator::Add) == 0 &&
                  static_cast<int>(BinaryOperator::Mod) == 5);
    static constexpr Op kStack[] = {Op::Add, Op::Sub, Op::Mul, Op::Div, Op::Pow, Op::Mod};
    static constexpr Op kConstant[] = {Op::AddC, Op::SubC, Op::MulC, Op::DivC, Op::PowC, Op::ModC};
    static constexpr Op kSlot[] = {Op::AddS, Op::SubS, Op::MulS, Op::DivS, Op::PowS, Op::ModS};
    const auto i = static_cast<std::size_t>(op);
    return right == Emitted::Constant   ? kConstant[i]
           : right == Emitted::SlotLoad ? kSlot[i]
                                        : kStack[i];
  }

  std::vector<Instruction>& code() { return program_.code_; }

  void push_constant(double value) {
    Instruction constant{Op::Const};
    constant.value = value;
    append(constant, +1);
  }

  // stack_effect: how many values the instruction adds (negative: removes).
  void append(const Instruction& instruction, std::ptrdiff_t stack_effect) {
    code().push_back(instruction);
    depth_ += stack_effect;
    program_.max_stack_ = std::max(program_.max_stack_, static_cast<std::size_t>(depth_));
  }

  // Removes trailing instructions that each pushed one value (Const or Load).
  void drop_last(std::size_t count) {
    code().resize(code().size() - count);
    depth_ -= static_cast<std::ptrdiff_t>(count);
  }

  std::uint32_t add_name(const std::string& typed_name) {
    program_.names_.push_back(typed_name);
    return static_cast<std::uint32_t>(program_.names_.size() - 1);
  }

  std::vector<std::string> slot_names_;
  CompiledExpression program_;
  std::ptrdiff_t depth_ = 0;
};

CompiledExpression::CompiledExpression() {
  Instruction zero{Op::Const};
  zero.value = 0.0;
  code_.push_back(zero);
}

CompiledExpression compile(const Expr& expr, std::span<const std::string> variable_names) {
  return ExpressionCompiler(variable_names).finish(expr);
}

CompiledExpression compile(const Expr& expr, std::string_view variable_name) {
  const std::string name(variable_name);
  return compile(expr, std::span<const std::string>(&name, 1));
}

Result<double> CompiledExpression::load_unbound(const Instruction& instruction) const {
  const std::string& typed_name = names_[instruction.name];
  if (const auto constant = lookup_constant(to_lower_full(typed_name))) return *constant;
  return undefined_variable_error(typed_name);
}

template <bool kAllSlotsGiven>
Result<double> CompiledExpression::run(std::span<const double> slot_values, double* stack) const {
  double* top = stack;  // one past the topmost value
  double right = 0.0;

// Reads slot `index` into `right`; only a slot without a value can fail.
#define NORVA_READ_SLOT()                               \
  if constexpr (kAllSlotsGiven) {                       \
    right = slot_values[instruction.index];             \
  } else if (instruction.index < slot_values.size()) {  \
    right = slot_values[instruction.index];             \
  } else {                                              \
    Result<double> unbound = load_unbound(instruction); \
    if (!unbound) return unbound;                       \
    right = *unbound;                                   \
  }
#define NORVA_DIVIDE()                                                      \
  if (std::fabs(right) < kSmallestDivisor) return division_by_zero_error(); \
  top[-1] = top[-1] / right;                                                \
  continue
#define NORVA_REMAINDER()                                                    \
  if (std::fabs(right) < kSmallestDivisor) return remainder_by_zero_error(); \
  top[-1] = std::fmod(top[-1], right);                                       \
  continue
#define NORVA_POWER()                                              \
  {                                                                \
    const double r = std::pow(top[-1], right);                     \
    if (std::isnan(r)) return invalid_power_error(top[-1], right); \
    top[-1] = r;                                                   \
  }                                                                \
  continue

  // One complete case per instruction keeps the dispatch to a single jump.
  for (const Instruction& instruction : code_) {
    switch (instruction.op) {
      case Op::Const:
        *top++ = instruction.value;
        continue;
      case Op::Load:
        NORVA_READ_SLOT();
        *top++ = right;
        continue;
      case Op::Undefined:
        return undefined_variable_error(names_[instruction.name]);
      case Op::Neg:
        top[-1] = -top[-1];
        continue;
      case Op::Add:
        --top;
        top[-1] = top[-1] + top[0];
        continue;
      case Op::Sub:
        --top;
        top[-1] = top[-1] - top[0];
        continue;
      case Op::Mul:
        --top;
        top[-1] = top[-1] * top[0];
        continue;
      case Op::Div:
        right = *--top;
        NORVA_DIVIDE();
      case Op::Mod:
        right = *--top;
        NORVA_REMAINDER();
      case Op::Pow:
        right = *--top;
        NORVA_POWER();
      case Op::AddC:
        top[-1] = top[-1] + instruction.value;
        continue;
      case Op::SubC:
        top[-1] = top[-1] - instruction.value;
        continue;
      case Op::MulC:
        top[-1] = top[-1] * instruction.value;
        continue;
      case Op::DivC:
        right = instruction.value;
        NORVA_DIVIDE();
      case Op::ModC:
        right = instruction.value;
        NORVA_REMAINDER();
      case Op::PowC:
        right = instruction.value;
        NORVA_POWER();
      case Op::AddS:
        NORVA_READ_SLOT();
        top[-1] = top[-1] + right;
        continue;
      case Op::SubS:
        NORVA_READ_SLOT();
        top[-1] = top[-1] - right;
        continue;
      case Op::MulS:
        NORVA_READ_SLOT();
        top[-1] = top[-1] * right;
        continue;
      case Op::DivS:
        NORVA_READ_SLOT();
        NORVA_DIVIDE();
      case Op::ModS:
        NORVA_READ_SLOT();
        NORVA_REMAINDER();
      case Op::PowS:
        NORVA_READ_SLOT();
        NORVA_POWER();
      case Op::Square: {
        const double r = top[-1] * top[-1];
        if (std::isnan(r)) return invalid_power_error(top[-1], 2.0);
        top[-1] = r;
        continue;
      }
      case Op::Call: {
        const std::size_t count = instruction.index;
        if (count == 1 && try_apply_unary(instruction.function, top[-1])) continue;
        top -= count;
        Result<double> r = apply_function(instruction.function, names_[instruction.name], count,
                                          count > 0 ? top[0] : 0.0, count > 1 ? top[1] : 0.0);
        if (!r) return r;
        *top++ = *r;
        continue;
      }
    }
  }
#undef NORVA_READ_SLOT
#undef NORVA_DIVIDE
#undef NORVA_REMAINDER
#undef NORVA_POWER
  return stack[0];
}

Result<double> CompiledExpression::evaluate(std::span<const double> slot_values) const {
  constexpr std::size_t kInlineStack = 64;
  std::array<double, kInlineStack> inline_stack;
  std::vector<double> large_stack;
  double* stack = inline_stack.data();
  if (max_stack_ > kInlineStack) {
    large_stack.resize(max_stack_);
    stack = large_stack.data();
  }
  if (slot_values.size() >= slot_count_) return run<true>(slot_values, stack);
  return run<false>(slot_values, stack);
}

}  // namespace norva::core
