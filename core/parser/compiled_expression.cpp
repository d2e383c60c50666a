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
inline double CompiledExpression::run(std::span<const double> slot_values, double* stack,
                                      Fault& fault) const {
  // The topmost value lives in `acc`, the ones below it in stack[1] up to top[-1]: most
  // instructions then work on a register instead of a round trip through memory. (The
  // first push spills the unused initial acc into stack[0].)
  double acc = 0.0;
  double* top = stack;
  double right = 0.0;
  // A leading constant goes straight into acc, sparing one dispatch (code_ is never empty).
  const Instruction* next = code_.data();
  const Instruction* const end = next + code_.size();
  if (next->op == Op::Const) acc = (next++)->value;

// Records why the current instruction failed on (acc, right) and stops.
#define NORVA_FAIL(why)                                    \
  {                                                        \
    fault = Fault{Failure::why, &instruction, acc, right}; \
    return 0.0;                                            \
  }
// Reads slot `index` into `right`; only a slot without a value can fail.
#define NORVA_READ_SLOT()                                     \
  if constexpr (kAllSlotsGiven) {                             \
    right = slot_values[instruction.index];                   \
  } else if (instruction.index < slot_values.size()) {        \
    right = slot_values[instruction.index];                   \
  } else {                                                    \
    const Result<double> unbound = load_unbound(instruction); \
    if (!unbound) NORVA_FAIL(Unbound);                        \
    right = *unbound;                                         \
  }
#define NORVA_DIVIDE()                                           \
  if (std::fabs(right) < kSmallestDivisor) NORVA_FAIL(Division); \
  acc = acc / right;                                             \
  continue
#define NORVA_REMAINDER()                                         \
  if (std::fabs(right) < kSmallestDivisor) NORVA_FAIL(Remainder); \
  acc = std::fmod(acc, right);                                    \
  continue
#define NORVA_POWER()                      \
  {                                        \
    const double r = std::pow(acc, right); \
    if (std::isnan(r)) NORVA_FAIL(Power);  \
    acc = r;                               \
  }                                        \
  continue
// Stack forms: the right operand is acc, the left one comes back from memory into acc.
#define NORVA_POP_OPERANDS() \
  right = acc;               \
  acc = *--top

  // One complete case per instruction keeps the dispatch to a single jump.
  for (; next != end; ++next) {
    const Instruction& instruction = *next;
    switch (instruction.op) {
      case Op::Const:
        *top++ = acc;
        acc = instruction.value;
        continue;
      case Op::Load:
        NORVA_READ_SLOT();
        *top++ = acc;
        acc = right;
        continue;
      case Op::Undefined:
        NORVA_FAIL(Undefined);
      case Op::Neg:
        acc = -acc;
        continue;
      case Op::Add:
        NORVA_POP_OPERANDS();
        acc = acc + right;
        continue;
      case Op::Sub:
        NORVA_POP_OPERANDS();
        acc = acc - right;
        continue;
      case Op::Mul:
        NORVA_POP_OPERANDS();
        acc = acc * right;
        continue;
      case Op::Div:
        NORVA_POP_OPERANDS();
        NORVA_DIVIDE();
      case Op::Mod:
        NORVA_POP_OPERANDS();
        NORVA_REMAINDER();
      case Op::Pow:
        NORVA_POP_OPERANDS();
        NORVA_POWER();
      case Op::AddC:
        acc = acc + instruction.value;
        continue;
      case Op::SubC:
        acc = acc - instruction.value;
        continue;
      case Op::MulC:
        acc = acc * instruction.value;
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
        acc = acc + right;
        continue;
      case Op::SubS:
        NORVA_READ_SLOT();
        acc = acc - right;
        continue;
      case Op::MulS:
        NORVA_READ_SLOT();
        acc = acc * right;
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
        const double r = acc * acc;
        if (std::isnan(r)) {
          fault = Fault{Failure::Power, &instruction, acc, 2.0};
          return 0.0;
        }
        acc = r;
        continue;
      }
      case Op::Call: {
        const std::size_t count = instruction.index;
        if (count == 1 && try_apply_unary(instruction.function, acc)) continue;
        // Spill acc so that the arguments lie in memory in order, then push the result.
        *top++ = acc;
        top -= count;
        const double first = count > 0 ? top[0] : 0.0;
        const double second = count > 1 ? top[1] : 0.0;
        const Result<double> r =
            apply_function(instruction.function, names_[instruction.name], count, first, second);
        if (!r) {
          fault = Fault{Failure::Call, &instruction, first, second};
          return 0.0;
        }
        acc = *r;
        continue;
      }
    }
  }
#undef NORVA_FAIL
#undef NORVA_READ_SLOT
#undef NORVA_DIVIDE
#undef NORVA_REMAINDER
#undef NORVA_POWER
#undef NORVA_POP_OPERANDS
  return acc;
}

double CompiledExpression::run_any(std::span<const double> slot_values, Fault& fault) const {
  // The values below the topmost one, the spilled initial one, and a Call's spill.
  const std::size_t needed = max_stack_ + 1;
  if (needed > kInlineStack) return run_deep(slot_values, fault);
  std::array<double, kInlineStack> stack;
  if (slot_values.size() >= slot_count_) return run<true>(slot_values, stack.data(), fault);
  return run<false>(slot_values, stack.data(), fault);
}

// Kept apart so that the common path carries no heap buffer.
double CompiledExpression::run_deep(std::span<const double> slot_values, Fault& fault) const {
  std::vector<double> stack(max_stack_ + 1);
  if (slot_values.size() >= slot_count_) return run<true>(slot_values, stack.data(), fault);
  return run<false>(slot_values, stack.data(), fault);
}

EngineError CompiledExpression::error_of(const Fault& fault) const {
  const Instruction& instruction = *fault.at;
  switch (fault.failure) {
    case Failure::Undefined:
      return undefined_variable_error(names_[instruction.name]);
    case Failure::Division:
      return division_by_zero_error();
    case Failure::Remainder:
      return remainder_by_zero_error();
    case Failure::Power:
      return invalid_power_error(fault.left, fault.right);
    case Failure::Call:
      return apply_function(instruction.function, names_[instruction.name], instruction.index,
                            fault.left, fault.right)
          .error();
    case Failure::Unbound:
    case Failure::None:
      break;
  }
  return load_unbound(instruction).error();
}

Result<double> CompiledExpression::evaluate(std::span<const double> slot_values) const {
  Fault fault;
  const double value = run_any(slot_values, fault);
  if (fault.failure != Failure::None) return error_of(fault);
  return value;
}

namespace {

// One value of the batch stack: a column computed into the stack's own storage (writable),
// a column read where it lies (a slot's), or one number for every point. Loads and
// constants are thereby never copied out; the first operator writes its result straight
// into the stack's storage.
// Trivial, so that the stack's inline array costs nothing to set up; Operand{} is the
// constant 0.
struct Operand {
  enum class Kind { Constant, Owned, Borrowed };
  Kind kind;
  const double* column;
  double constant;
};

// The working state of one batch: the operand stack, storage for one column per stack
// position and, per point, whether its evaluation has failed. A failed point goes on
// being computed with whatever values it holds; only its flag matters from then on.
class ColumnStack {
 public:
  ColumnStack(std::size_t depth, std::size_t count) : count_(count) {
    // Typical batches (a few columns of a few hundred points) stay off the heap.
    if (depth * count <= kInlineValues && depth <= kInlineDepth) {
      storage_ = inline_values_.data();
      operands_ = inline_operands_.data();
    } else {
      heap_values_.resize(depth * count);
      heap_operands_.resize(depth);
      storage_ = heap_values_.data();
      operands_ = heap_operands_.data();
    }
    if (count <= kInlineFlags) {
      failed_ = inline_flags_.data();
    } else {
      heap_flags_.resize(count);
      failed_ = heap_flags_.data();
    }
    std::fill_n(failed_, count, std::uint8_t{0});
  }

  void push(Operand operand) { operands_[size_++] = operand; }
  Operand pop() { return operands_[--size_]; }
  Operand& top() { return operands_[size_ - 1]; }
  // Where the result replacing the topmost operand is written.
  double* top_storage() { return storage_ + count_ * (size_ - 1); }

  std::uint8_t* failed() { return failed_; }
  void fail_all() { std::fill_n(failed_, count_, std::uint8_t{1}); }

 private:
  static constexpr std::size_t kInlineValues = 2048;
  static constexpr std::size_t kInlineDepth = 64;
  static constexpr std::size_t kInlineFlags = 512;

  std::size_t count_;
  std::size_t size_ = 0;
  double* storage_ = nullptr;
  Operand* operands_ = nullptr;
  std::uint8_t* failed_ = nullptr;
  std::array<double, kInlineValues> inline_values_;
  std::array<Operand, kInlineDepth> inline_operands_;
  std::array<std::uint8_t, kInlineFlags> inline_flags_;
  std::vector<double> heap_values_;
  std::vector<Operand> heap_operands_;
  std::vector<std::uint8_t> heap_flags_;
};

enum class BatchOp { Add, Sub, Mul, Div, Mod, Pow };

// Flags the points whose value is NaN. A column without NaN, the usual case, costs one
// plain pass that the compiler can vectorise; the per-point flags are written only if needed.
void flag_nan(const double* values, std::uint8_t* failed, std::size_t count) {
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) any |= std::isnan(values[i]);
  if (!any) return;
  for (std::size_t i = 0; i < count; ++i) failed[i] |= std::isnan(values[i]);
}

// out[i] = left(i) op right(i) over all points, flagging the points where the operator
// fails. `out` may be the left operand's own column.
template <BatchOp kOp, class Left, class Right>
void apply_columns(double* out, Left left, Right right, std::uint8_t* failed, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const double a = left(i);
    const double b = right(i);
    if constexpr (kOp == BatchOp::Add) {
      out[i] = a + b;
    } else if constexpr (kOp == BatchOp::Sub) {
      out[i] = a - b;
    } else if constexpr (kOp == BatchOp::Mul) {
      out[i] = a * b;
    } else if constexpr (kOp == BatchOp::Div) {
      failed[i] |= std::fabs(b) < kSmallestDivisor;
      out[i] = a / b;
    } else if constexpr (kOp == BatchOp::Mod) {
      failed[i] |= std::fabs(b) < kSmallestDivisor;
      out[i] = std::fmod(a, b);
    } else {
      out[i] = std::pow(a, b);
    }
  }
  if constexpr (kOp == BatchOp::Pow) flag_nan(out, failed, count);
}

template <BatchOp kOp, class Left>
void apply_with_right(double* out, Left left, const Operand& right, std::uint8_t* failed,
                      std::size_t count) {
  if (right.kind == Operand::Kind::Constant) {
    const double b = right.constant;
    apply_columns<kOp>(
        out, left, [b](std::size_t) { return b; }, failed, count);
  } else {
    const double* b = right.column;
    apply_columns<kOp>(
        out, left, [b](std::size_t i) { return b[i]; }, failed, count);
  }
}

template <BatchOp kOp>
void apply_operands(double* out, const Operand& left, const Operand& right, std::uint8_t* failed,
                    std::size_t count) {
  if (left.kind == Operand::Kind::Constant) {
    const double a = left.constant;
    apply_with_right<kOp>(
        out, [a](std::size_t) { return a; }, right, failed, count);
  } else {
    const double* a = left.column;
    apply_with_right<kOp>(
        out, [a](std::size_t i) { return a[i]; }, right, failed, count);
  }
}

void apply_batch_op(BatchOp op, double* out, const Operand& left, const Operand& right,
                    std::uint8_t* failed, std::size_t count) {
  switch (op) {
    case BatchOp::Add:
      return apply_operands<BatchOp::Add>(out, left, right, failed, count);
    case BatchOp::Sub:
      return apply_operands<BatchOp::Sub>(out, left, right, failed, count);
    case BatchOp::Mul:
      return apply_operands<BatchOp::Mul>(out, left, right, failed, count);
    case BatchOp::Div:
      return apply_operands<BatchOp::Div>(out, left, right, failed, count);
    case BatchOp::Mod:
      return apply_operands<BatchOp::Mod>(out, left, right, failed, count);
    case BatchOp::Pow:
      return apply_operands<BatchOp::Pow>(out, left, right, failed, count);
  }
}

// Calls visit(i, x) with the operand's value x at every point; the kind is tested once, so
// the loop itself is plain.
template <class Visit>
void for_each_value(const Operand& operand, std::size_t count, Visit visit) {
  if (operand.kind == Operand::Kind::Constant) {
    const double x = operand.constant;
    for (std::size_t i = 0; i < count; ++i) visit(i, x);
  } else {
    const double* column = operand.column;
    for (std::size_t i = 0; i < count; ++i) visit(i, column[i]);
  }
}

double value_at(const Operand& operand, std::size_t i) {
  return operand.kind == Operand::Kind::Constant ? operand.constant : operand.column[i];
}

}  // namespace

void CompiledExpression::evaluate_columns(std::span<const double* const> columns, std::size_t count,
                                          double fallback, double* out) const {
  if (count == 0) return;
  ColumnStack stack(max_stack_, count);
  std::uint8_t* failed = stack.failed();

  // A slot's column, or one value for all points when the slot is unbound (a constant of
  // that name, else a failure everywhere).
  const auto slot_operand = [&](const Instruction& instruction) {
    if (instruction.index < columns.size()) {
      return Operand{Operand::Kind::Borrowed, columns[instruction.index], 0.0};
    }
    Result<double> unbound = load_unbound(instruction);
    if (!unbound) stack.fail_all();
    return Operand{Operand::Kind::Constant, nullptr, unbound ? *unbound : 0.0};
  };
  const auto batch_op = [](Op op) {
    switch (op) {
      case Op::Add:
      case Op::AddC:
      case Op::AddS:
        return BatchOp::Add;
      case Op::Sub:
      case Op::SubC:
      case Op::SubS:
        return BatchOp::Sub;
      case Op::Mul:
      case Op::MulC:
      case Op::MulS:
        return BatchOp::Mul;
      case Op::Div:
      case Op::DivC:
      case Op::DivS:
        return BatchOp::Div;
      case Op::Mod:
      case Op::ModC:
      case Op::ModS:
        return BatchOp::Mod;
      default:
        return BatchOp::Pow;
    }
  };
  // Replaces the topmost operand by `left op right`, written into its stack storage.
  const auto combine = [&](BatchOp op, const Operand& right) {
    Operand& left = stack.top();
    double* result = stack.top_storage();
    apply_batch_op(op, result, left, right, failed, count);
    left = Operand{Operand::Kind::Owned, result, 0.0};
  };

  for (const Instruction& instruction : code_) {
    switch (instruction.op) {
      case Op::Const:
        stack.push(Operand{Operand::Kind::Constant, nullptr, instruction.value});
        break;
      case Op::Load:
        stack.push(slot_operand(instruction));
        break;
      case Op::Undefined:
        stack.fail_all();
        stack.push(Operand{});
        break;
      case Op::Neg: {
        Operand& operand = stack.top();
        if (operand.kind == Operand::Kind::Constant) {
          operand.constant = -operand.constant;
          break;
        }
        double* result = stack.top_storage();
        for (std::size_t i = 0; i < count; ++i) result[i] = -operand.column[i];
        operand = Operand{Operand::Kind::Owned, result, 0.0};
        break;
      }
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Mod:
      case Op::Pow: {
        const Operand right = stack.pop();
        combine(batch_op(instruction.op), right);
        break;
      }
      case Op::AddC:
      case Op::SubC:
      case Op::MulC:
      case Op::DivC:
      case Op::ModC:
      case Op::PowC:
        combine(batch_op(instruction.op),
                Operand{Operand::Kind::Constant, nullptr, instruction.value});
        break;
      case Op::AddS:
      case Op::SubS:
      case Op::MulS:
      case Op::DivS:
      case Op::ModS:
      case Op::PowS:
        combine(batch_op(instruction.op), slot_operand(instruction));
        break;
      case Op::Square: {
        Operand& operand = stack.top();
        double* result = stack.top_storage();
        for_each_value(operand, count, [&](std::size_t i, double x) { result[i] = x * x; });
        flag_nan(result, failed, count);
        operand = Operand{Operand::Kind::Owned, result, 0.0};
        break;
      }
      case Op::Call: {
        const std::size_t arguments = instruction.index;
        for (std::size_t extra = 2; extra < arguments; ++extra) stack.pop();
        const Operand second = arguments > 1 ? stack.pop() : Operand{};
        if (arguments == 0) stack.push(Operand{});
        Operand& first = stack.top();
        double* result = stack.top_storage();
        for (std::size_t i = 0; i < count; ++i) {
          double x = arguments > 0 ? value_at(first, i) : 0.0;
          if (arguments == 1 && try_apply_unary(instruction.function, x)) {
            result[i] = x;
            continue;
          }
          const Result<double> r = apply_function(instruction.function, names_[instruction.name],
                                                  arguments, x, value_at(second, i));
          failed[i] |= !r;
          result[i] = r ? *r : 0.0;
        }
        first = Operand{Operand::Kind::Owned, result, 0.0};
        break;
      }
    }
  }
  for_each_value(stack.top(), count,
                 [&](std::size_t i, double x) { out[i] = failed[i] ? fallback : x; });
}

}  // namespace norva::core
