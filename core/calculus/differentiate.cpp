#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/calculus/expr_graph.h"
#include "core/calculus/simplify_rules.h"
#include "core/calculus/symbolic.h"
#include "core/parser/folded_name.h"
#include "core/parser/function_library.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

bool contains_lower_case(const Expr& expr, std::string_view lower_variable) {
  if (const auto* v = expr.as<Expr::Variable>()) {
    return FoldedName(v->name).view() == lower_variable;
  }
  if (const auto* u = expr.as<Expr::Unary>())
    return contains_lower_case(*u->operand, lower_variable);
  if (const auto* b = expr.as<Expr::Binary>()) {
    return contains_lower_case(*b->left, lower_variable) ||
           contains_lower_case(*b->right, lower_variable);
  }
  if (const auto* c = expr.as<Expr::Call>()) {
    for (const Expr& arg : c->args) {
      if (contains_lower_case(arg, lower_variable)) return true;
    }
  }
  return false;
}

Expr mul(Expr a, Expr b) {
  return binary(BinaryOperator::Mul, std::move(a), std::move(b));
}

// The rule of a call, or none when the call is differentiated as written (d/dx[ncr(x, 2)]).
struct CallRule {
  const FunctionEntry* function = nullptr;
  bool two_arguments = false;  // derivative2 applies, else the chain rule on the first argument
};

CallRule call_rule(std::string_view name, std::size_t argument_count) {
  const FunctionEntry* function = find_function(FoldedName(name).view());
  if (function == nullptr) return {};
  if (function->derivative2 != nullptr && argument_count == 2) return {function, true};
  if (function->derivative != nullptr) return {function, false};
  return {};
}

// The derivative as a tree, by the rules, without simplifying.
class Differentiator {
 public:
  explicit Differentiator(std::string_view variable) : v_(to_lower_full(variable)) {}

  Expr operator()(const Expr& e) const {
    return std::visit([this](const auto& node) { return rule(node); }, e.node);
  }

 private:
  Expr rule(const Expr::Number&) const { return number(0); }

  Expr rule(const Expr::Variable& node) const {
    return number(FoldedName(node.name).view() == v_ ? 1 : 0);
  }

  Expr rule(const Expr::Unary& node) const {
    Expr d = (*this)(*node.operand);
    if (node.op == UnaryOperator::Pos) return d;
    return unary(UnaryOperator::Neg, std::move(d));
  }

  Expr rule(const Expr::Binary& node) const {
    const Expr& l = *node.left;
    const Expr& r = *node.right;
    Expr dl = (*this)(l);
    Expr dr = (*this)(r);
    switch (node.op) {
      case BinaryOperator::Add:
      case BinaryOperator::Sub:
        return binary(node.op, std::move(dl), std::move(dr));
      case BinaryOperator::Mul:
        return binary(BinaryOperator::Add, mul(std::move(dl), r), mul(l, std::move(dr)));
      case BinaryOperator::Div:
        return binary(BinaryOperator::Div,
                      binary(BinaryOperator::Sub, mul(std::move(dl), r), mul(l, std::move(dr))),
                      binary(BinaryOperator::Pow, r, number(2)));
      case BinaryOperator::Pow:
        return two_argument_rule(power_derivative, l, r, std::move(dl), std::move(dr));
      case BinaryOperator::Mod:
        return two_argument_rule(remainder_derivative, l, r, std::move(dl), std::move(dr));
    }
    return number(0);
  }

  Expr two_argument_rule(Expr (*rule)(const DerivativeArguments&), const Expr& a, const Expr& b,
                         Expr da, Expr db) const {
    return rule({a, b, std::move(da), std::move(db), contains_lower_case(a, v_),
                 contains_lower_case(b, v_)});
  }

  Expr rule(const Expr::Call& node) const {
    if (node.args.empty()) return number(0);
    const CallRule found = call_rule(node.name, node.args.size());
    if (found.two_arguments) {
      const Expr& a = node.args[0];
      const Expr& b = node.args[1];
      Expr da = (*this)(a);
      return two_argument_rule(found.function->derivative2, a, b, std::move(da), (*this)(b));
    }
    // Otherwise only the first argument is differentiated, by the chain rule.
    if (found.function != nullptr) {
      const Expr& u = node.args.front();
      return mul(found.function->derivative(u), (*this)(u));
    }
    bool varies = false;
    for (const Expr& arg : node.args) varies = varies || contains_lower_case(arg, v_);
    if (!varies) return number(0);
    return call(unevaluated_derivative_name(v_), {call(node.name, node.args)});
  }

  std::string v_;
};

// Derivative trees repeat their operands, so each order can multiply the size of the tree (a
// product of n factors gains a factor n per order). Display texts stop at these bounds on
// the tree, as it would be written out, instead of exhausting memory, time or the stack.
constexpr std::size_t kMaxDerivativeNodes = 250'000;
constexpr std::size_t kMaxDerivativeHeight = 1'024;
// What the bound charges per node differentiated, more than any rule adds besides the copies
// of its operands.
constexpr std::uint64_t kNodesPerRule = 10;

// Costs saturate below the largest value, which marks a cost not yet known.
constexpr std::uint64_t kCostCeiling = std::numeric_limits<std::uint64_t>::max() - 1;

std::uint64_t saturating_sum(std::initializer_list<std::uint64_t> terms) {
  std::uint64_t total = 0;
  for (std::uint64_t t : terms) total = t > kCostCeiling - total ? kCostCeiling : total + t;
  return total;
}

std::uint64_t times3(std::uint64_t n) {
  return saturating_sum({n, n, n});
}

// Placeholders standing for the operands and their derivatives when a rule of the function
// table builds its tree; no formula can name them.
const Expr& placeholder(int which) {
  static const Expr kPlaceholders[] = {variable("\x01u"), variable("\x01v"), variable("\x01du"),
                                       variable("\x01dv")};
  return kPlaceholders[which];
}
enum Placeholder { kA, kB, kDA, kDB };

// Simplified derivatives over an ExprGraph: every function is memoised per node, so a
// subtree repeated any number of times is simplified and differentiated once.
//
// For each node e: simplified(e) is simplify(e) and derivative(e) is simplify(d(e)), with d
// the Differentiator's tree; both are built bottom-up with the pass's step at each node, as
// simplify is. cost(e) is what writing d(e) out would cost in nodes, the measure of the bound.
class GraphDerivatives {
 public:
  using Id = ExprGraph::Id;

  GraphDerivatives(ExprGraph& graph, std::string_view variable)
      : g_(graph), v_(to_lower_full(variable)) {}

  Id simplified(Id e) {
    if (Id known = memo(simplified_, e); known != kUnknown) return known;
    const ExprGraph::Node n = g_.node(e);
    Id result = e;
    switch (n.kind) {
      case ExprKind::Number:
      case ExprKind::Variable:
        break;
      case ExprKind::Unary:
        result = unary_step(static_cast<UnaryOperator>(n.op), simplified(child(e, 0)));
        break;
      case ExprKind::Binary: {
        const Id l = simplified(child(e, 0));
        result = binary_step(static_cast<BinaryOperator>(n.op), l, simplified(child(e, 1)));
        break;
      }
      case ExprKind::Call: {
        std::vector<Id> args;
        for (std::size_t i = 0; i < n.count; ++i) args.push_back(simplified(child(e, i)));
        result = g_.call(g_.name(e), args);
        break;
      }
    }
    remember(simplified_, e, result);
    return result;
  }

  Id derivative(Id e) {
    if (Id known = memo(derivative_, e); known != kUnknown) return known;
    const Id result = derive(e);
    remember(derivative_, e, result);
    return result;
  }

  std::uint64_t cost(Id e) {
    if (e < cost_.size() && cost_[e] != kUnknownCost) return cost_[e];
    const std::uint64_t result = saturating_sum({kNodesPerRule, rule_cost(e)});
    if (cost_.size() <= e) cost_.resize(g_.size(), kUnknownCost);
    cost_[e] = result;
    return result;
  }

 private:
  static constexpr Id kUnknown = std::numeric_limits<Id>::max();
  static constexpr std::uint64_t kUnknownCost = std::numeric_limits<std::uint64_t>::max();

  Id child(Id e, std::size_t i) const { return g_.children(e)[i]; }
  std::uint64_t size(Id e) const { return g_.node(e).tree_size; }

  static Id memo(const std::vector<Id>& table, Id e) {
    return e < table.size() ? table[e] : kUnknown;
  }
  void remember(std::vector<Id>& table, Id e, Id value) const {
    if (table.size() <= e) table.resize(g_.size(), kUnknown);
    table[e] = value;
  }

  bool varies(Id e) {
    if (e < varies_.size() && varies_[e] != kUnknownFlag) return varies_[e] != 0;
    const ExprGraph::Node& n = g_.node(e);
    bool result = false;
    if (n.kind == ExprKind::Variable) {
      result = FoldedName(g_.name(e)).view() == v_;
    } else {
      for (Id c : g_.children(e)) result = result || varies(c);
    }
    if (varies_.size() <= e) varies_.resize(g_.size(), kUnknownFlag);
    varies_[e] = result ? 1 : 0;
    return result;
  }

  Id number(double value) { return g_.number(value); }

  // The pass's step at a node whose operand is simplified.
  Id unary_step(UnaryOperator op, Id operand) {
    if (op == UnaryOperator::Pos) return operand;
    const ExprGraph::Node& n = g_.node(operand);
    if (n.kind == ExprKind::Number) return number(-n.value);
    if (n.kind == ExprKind::Unary && static_cast<UnaryOperator>(n.op) == UnaryOperator::Neg) {
      return child(operand, 0);
    }
    return g_.unary(UnaryOperator::Neg, operand);
  }

  // The pass's step at a node whose operands are simplified.
  Id binary_step(BinaryOperator op, Id l, Id r) {
    const auto value = [this](Id e) {
      const ExprGraph::Node& n = g_.node(e);
      return n.kind == ExprKind::Number ? &n.value : nullptr;
    };
    const Folded folded = fold_rule(op, value(l), value(r), [&] { return g_.equal(l, r); });
    switch (folded.kind) {
      case Folded::Kind::Kept:
        break;
      case Folded::Kind::Number:
        return number(folded.value);
      case Folded::Kind::Left:
        return l;
      case Folded::Kind::Right:
        return r;
      case Folded::Kind::NegatedLeft:
        return g_.unary(UnaryOperator::Neg, l);
      case Folded::Kind::NegatedRight:
        return g_.unary(UnaryOperator::Neg, r);
    }
    return g_.binary(op, l, r);
  }

  // simplify(tree) for a tree a rule of the function table built, its placeholders standing
  // for the simplified nodes `bound`.
  Id from_rule(const Expr& tree, const Id (&bound)[4]) {
    if (const auto* n = tree.as<Expr::Number>()) return number(n->value);
    if (const auto* v = tree.as<Expr::Variable>()) {
      for (int i = 0; i < 4; ++i) {
        if (v->name == placeholder(i).as<Expr::Variable>()->name) return bound[i];
      }
      return g_.variable(v->name);
    }
    if (const auto* u = tree.as<Expr::Unary>())
      return unary_step(u->op, from_rule(*u->operand, bound));
    if (const auto* b = tree.as<Expr::Binary>()) {
      const Id l = from_rule(*b->left, bound);
      return binary_step(b->op, l, from_rule(*b->right, bound));
    }
    const auto& c = std::get<Expr::Call>(tree.node);
    std::vector<Id> args;
    for (const Expr& arg : c.args) args.push_back(from_rule(arg, bound));
    return g_.call(c.name, args);
  }

  Id two_argument_rule(Expr (*rule)(const DerivativeArguments&), Id a, Id b) {
    const Expr tree = rule({placeholder(kA), placeholder(kB), placeholder(kDA), placeholder(kDB),
                            varies(a), varies(b)});
    const Id sa = simplified(a);
    const Id sb = simplified(b);
    const Id da = derivative(a);
    return from_rule(tree, {sa, sb, da, derivative(b)});
  }

  Id derive(Id e) {
    const ExprGraph::Node n = g_.node(e);
    switch (n.kind) {
      case ExprKind::Number:
        return number(0);
      case ExprKind::Variable:
        return number(FoldedName(g_.name(e)).view() == v_ ? 1 : 0);
      case ExprKind::Unary: {
        const Id d = derivative(child(e, 0));
        return static_cast<UnaryOperator>(n.op) == UnaryOperator::Pos
                   ? d
                   : unary_step(UnaryOperator::Neg, d);
      }
      case ExprKind::Binary:
        return derive_binary(static_cast<BinaryOperator>(n.op), child(e, 0), child(e, 1));
      case ExprKind::Call:
        return derive_call(e, n.count);
    }
    return number(0);
  }

  Id derive_binary(BinaryOperator op, Id l, Id r) {
    switch (op) {
      case BinaryOperator::Add:
      case BinaryOperator::Sub: {
        const Id dl = derivative(l);
        return binary_step(op, dl, derivative(r));
      }
      case BinaryOperator::Mul:
      case BinaryOperator::Div: {
        const Id sl = simplified(l);
        const Id sr = simplified(r);
        const Id dl = derivative(l);
        const Id dr = derivative(r);
        const Id left = binary_step(BinaryOperator::Mul, dl, sr);
        const Id right = binary_step(BinaryOperator::Mul, sl, dr);
        if (op == BinaryOperator::Mul) return binary_step(BinaryOperator::Add, left, right);
        const Id numerator = binary_step(BinaryOperator::Sub, left, right);
        return binary_step(BinaryOperator::Div, numerator,
                           binary_step(BinaryOperator::Pow, sr, number(2)));
      }
      case BinaryOperator::Pow:
        return two_argument_rule(power_derivative, l, r);
      case BinaryOperator::Mod:
        return two_argument_rule(remainder_derivative, l, r);
    }
    return number(0);
  }

  Id derive_call(Id e, std::size_t count) {
    if (count == 0) return number(0);
    const CallRule found = call_rule(g_.name(e), count);
    if (found.two_arguments) {
      return two_argument_rule(found.function->derivative2, child(e, 0), child(e, 1));
    }
    if (found.function != nullptr) {
      const Id u = child(e, 0);
      const Id outer = from_rule(found.function->derivative(placeholder(kA)),
                                 {simplified(u), kUnknown, kUnknown, kUnknown});
      return binary_step(BinaryOperator::Mul, outer, derivative(u));
    }
    if (!varies(e)) return number(0);
    const Id written[] = {simplified(e)};
    return g_.call(unevaluated_derivative_name(v_), written);
  }

  // What d(e) charges besides kNodesPerRule, as the Differentiator's tree: each operand it
  // copies counts its whole tree.
  std::uint64_t rule_cost(Id e) {
    const ExprGraph::Node n = g_.node(e);
    switch (n.kind) {
      case ExprKind::Number:
      case ExprKind::Variable:
        return 0;
      case ExprKind::Unary:
        return cost(child(e, 0));
      case ExprKind::Binary: {
        const Id l = child(e, 0);
        const Id r = child(e, 1);
        const std::uint64_t both = saturating_sum({cost(l), cost(r)});
        switch (static_cast<BinaryOperator>(n.op)) {
          case BinaryOperator::Add:
          case BinaryOperator::Sub:
            return both;
          case BinaryOperator::Mul:
            return saturating_sum({both, size(l), size(r)});
          case BinaryOperator::Div:
            return saturating_sum({both, size(l), size(r), size(r)});
          case BinaryOperator::Pow:
          case BinaryOperator::Mod:
            return saturating_sum({both, times3(saturating_sum({size(l), size(r)}))});
        }
        return both;
      }
      case ExprKind::Call:
        break;
    }
    if (n.count == 0) return 0;
    const CallRule found = call_rule(g_.name(e), n.count);
    if (found.two_arguments) {
      const Id a = child(e, 0);
      const Id b = child(e, 1);
      return saturating_sum({cost(a), cost(b), times3(saturating_sum({size(a), size(b)}))});
    }
    if (found.function != nullptr) return saturating_sum({size(child(e, 0)), cost(child(e, 0))});
    return varies(e) ? size(e) : 0;
  }

  static constexpr std::uint8_t kUnknownFlag = 2;

  ExprGraph& g_;
  std::string v_;
  std::vector<Id> simplified_;
  std::vector<Id> derivative_;
  std::vector<std::uint64_t> cost_;
  std::vector<std::uint8_t> varies_;
};

// The simplified derivatives of orders 1, 2, ... built on each other, as long as each stays
// within the display bounds.
class DerivativeChain {
 public:
  DerivativeChain(const ParsedExpression& parsed, std::string_view variable)
      : derivatives_(graph_, variable),
        current_(derivatives_.simplified(graph_.add(parsed.root))) {}

  // The text of the current order, simplified once more for display.
  std::string text() { return graph_text(graph_, derivatives_.simplified(current_)); }

  // Moves to the next order; false (and no further orders) once a bound is exceeded.
  bool next() {
    if (!within_bounds_) return false;
    within_bounds_ = derivatives_.cost(current_) <= kMaxDerivativeNodes;
    if (within_bounds_) {
      current_ = derivatives_.derivative(current_);
      within_bounds_ = graph_.node(current_).height <= kMaxDerivativeHeight;
    }
    return within_bounds_;
  }

 private:
  ExprGraph graph_;
  GraphDerivatives derivatives_;
  ExprGraph::Id current_;
  bool within_bounds_ = true;
};

// What an order beyond the bounds shows, the notation of a derivative not written out.
std::string unwritten_derivative(std::string_view variable, unsigned order) {
  return "f^(" + std::to_string(order) + ")(" + std::string(variable) + ")";
}

}  // namespace

bool contains_variable(const Expr& expr, std::string_view variable) {
  return contains_lower_case(expr, to_lower_full(variable));
}

Expr differentiate(const Expr& expr, std::string_view variable) {
  return Differentiator(variable)(expr);
}

std::string derivative_text(const ParsedExpression& parsed, std::string_view variable,
                            unsigned order) {
  DerivativeChain chain(parsed, variable);
  for (unsigned i = 0; i < order; ++i) {
    if (!chain.next()) return unwritten_derivative(variable, order);
  }
  return chain.text();
}

std::vector<std::string> derivative_texts(const ParsedExpression& parsed, std::string_view variable,
                                          unsigned max_order) {
  DerivativeChain chain(parsed, variable);
  std::vector<std::string> texts{chain.text()};
  for (unsigned order = 1; order <= max_order; ++order) {
    texts.push_back(chain.next() ? chain.text() : unwritten_derivative(variable, order));
  }
  return texts;
}

}  // namespace norva::core
