#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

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

// The height of a tree and whether a further simplify pass leaves it as it is. On a tree that
// simplify returned, only a negation it built around a negation can change in another pass:
// every other node was kept with the operands it still has, and simplify is deterministic.
struct TreeShape {
  std::size_t height = 0;
  bool settled = true;
};

void measure(const Expr& e, std::size_t depth, TreeShape& shape) {
  shape.height = std::max(shape.height, depth);
  if (const auto* u = e.as<Expr::Unary>()) {
    const Expr& operand = *u->operand;
    if (u->op == UnaryOperator::Pos || operand.is<Expr::Unary>() || operand.is<Expr::Number>()) {
      shape.settled = false;
    }
    return measure(operand, depth + 1, shape);
  }
  if (const auto* b = e.as<Expr::Binary>()) {
    measure(*b->left, depth + 1, shape);
    return measure(*b->right, depth + 1, shape);
  }
  if (const auto* c = e.as<Expr::Call>()) {
    for (const Expr& arg : c->args) measure(arg, depth + 1, shape);
  }
}

TreeShape shape_of(const Expr& e) {
  TreeShape shape;
  measure(e, 1, shape);
  return shape;
}

// Derivative trees copy their operands, so each order can multiply the size of the tree (a
// product of n factors gains a factor n per order). Display texts stop at these bounds
// instead of exhausting memory, time or the stack.
constexpr std::size_t kMaxDerivativeNodes = 250'000;
constexpr std::size_t kMaxDerivativeHeight = 1'024;
// More than any rule adds besides its copies of operands.
constexpr std::size_t kNodesPerRule = 10;
// What simplify takes for a zero.
constexpr double kZeroTolerance = 1e-14;

class Differentiator {
 public:
  Differentiator(std::string_view variable, std::size_t node_budget)
      : v_(to_lower_full(variable)), budget_(node_budget) {}

  Expr operator()(const Expr& e) const {
    if (!charge(kNodesPerRule)) return number(0);
    return std::visit([this](const auto& node) { return rule(node); }, e.node);
  }

  // simplify(d(e)) built node by node, each node simplified as it is made, for a tree e that
  // another simplify pass leaves as it is (so copies of its parts need no simplifying).
  // Charges the same nodes as d(e).
  Expr simplified(const Expr& e) const {
    if (!charge(kNodesPerRule)) return number(0);
    if (const auto* u = e.as<Expr::Unary>()) {
      Expr d = simplified(*u->operand);
      if (u->op == UnaryOperator::Pos) return d;
      return step(unary(UnaryOperator::Neg, std::move(d)));
    }
    if (const auto* b = e.as<Expr::Binary>()) return simplified_binary(*b);
    if (const auto* c = e.as<Expr::Call>()) return simplified_call(*c);
    return std::visit([this](const auto& node) { return rule(node); }, e.node);
  }

  // True when the budget ran out: the tree built is then incomplete.
  bool exhausted() const { return exhausted_; }

 private:
  bool charge(std::size_t nodes) const {
    if (exhausted_ || nodes > budget_) {
      exhausted_ = true;
      return false;
    }
    budget_ -= nodes;
    return true;
  }

  static Expr step(Expr e) {
    simplify_node(e);
    return e;
  }

  // The simplified d·other (or other·d, d_first false) where d is simplified: a zero d makes
  // the product 0 without copying a non-number `other`.
  Expr product(Expr d, const Expr& other, bool d_first) const {
    const auto* n = d.as<Expr::Number>();
    if (n != nullptr && std::fabs(n->value) < kZeroTolerance && !other.is<Expr::Number>()) {
      charge(node_count(other));
      return number(0);
    }
    return d_first ? step(mul(std::move(d), copy(other))) : step(mul(copy(other), std::move(d)));
  }

  Expr simplified_binary(const Expr::Binary& node) const {
    const Expr& l = *node.left;
    const Expr& r = *node.right;
    switch (node.op) {
      case BinaryOperator::Add:
      case BinaryOperator::Sub: {
        Expr dl = simplified(l);
        return step(binary(node.op, std::move(dl), simplified(r)));
      }
      case BinaryOperator::Mul: {
        Expr dl = simplified(l);
        Expr dr = simplified(r);
        Expr left = product(std::move(dl), r, true);
        return step(binary(BinaryOperator::Add, std::move(left), product(std::move(dr), l, false)));
      }
      case BinaryOperator::Div: {
        Expr dl = simplified(l);
        Expr dr = simplified(r);
        Expr left = product(std::move(dl), r, true);
        Expr numerator =
            step(binary(BinaryOperator::Sub, std::move(left), product(std::move(dr), l, false)));
        return step(binary(BinaryOperator::Div, std::move(numerator),
                           step(binary(BinaryOperator::Pow, copy(r), number(2)))));
      }
      case BinaryOperator::Pow:
      case BinaryOperator::Mod:
        // The rules of two operands take the derivatives unsimplified.
        return simplify(rule(node));
    }
    return number(0);
  }

  Expr simplified_call(const Expr::Call& node) const {
    if (node.args.empty()) return number(0);
    const FunctionEntry* function = find_function(FoldedName(node.name).view());
    if (function != nullptr && function->derivative != nullptr &&
        !(function->derivative2 != nullptr && node.args.size() == 2)) {
      const Expr& u = node.args.front();
      Expr outer = charge(node_count(u)) ? simplify(function->derivative(u)) : number(0);
      return step(mul(std::move(outer), simplified(u)));
    }
    return simplify(rule(node));
  }

  Expr copy(const Expr& e) const { return charge(node_count(e)) ? e : number(0); }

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
        return binary(BinaryOperator::Add, mul(std::move(dl), copy(r)),
                      mul(copy(l), std::move(dr)));
      case BinaryOperator::Div:
        return binary(
            BinaryOperator::Div,
            binary(BinaryOperator::Sub, mul(std::move(dl), copy(r)), mul(copy(l), std::move(dr))),
            binary(BinaryOperator::Pow, copy(r), number(2)));
      case BinaryOperator::Pow:
        return two_argument_rule(power_derivative, l, r, std::move(dl), std::move(dr));
      case BinaryOperator::Mod:
        return two_argument_rule(remainder_derivative, l, r, std::move(dl), std::move(dr));
    }
    return number(0);
  }

  // Rules of two operands copy each a few times; the copies are charged up front.
  Expr two_argument_rule(Expr (*rule)(const DerivativeArguments&), const Expr& a, const Expr& b,
                         Expr da, Expr db) const {
    if (!charge(3 * (node_count(a) + node_count(b)))) return number(0);
    return rule({a, b, std::move(da), std::move(db), contains_lower_case(a, v_),
                 contains_lower_case(b, v_)});
  }

  Expr rule(const Expr::Call& node) const {
    if (node.args.empty()) return number(0);
    const FunctionEntry* function = find_function(FoldedName(node.name).view());
    if (function != nullptr && function->derivative2 != nullptr && node.args.size() == 2) {
      const Expr& a = node.args[0];
      const Expr& b = node.args[1];
      Expr da = (*this)(a);
      return two_argument_rule(function->derivative2, a, b, std::move(da), (*this)(b));
    }
    // Otherwise only the first argument is differentiated, by the chain rule.
    const Expr& u = node.args.front();
    if (function != nullptr && function->derivative != nullptr) {
      Expr outer = charge(node_count(u)) ? function->derivative(u) : number(0);
      return mul(std::move(outer), (*this)(u));
    }
    // No rule: the derivative stays written out, as d/dx[ncr(x, 2)].
    bool varies = false;
    for (const Expr& arg : node.args) varies = varies || contains_lower_case(arg, v_);
    if (!varies) return number(0);
    std::size_t size = 1;
    for (const Expr& arg : node.args) size += node_count(arg);
    if (!charge(size)) return number(0);
    return call(unevaluated_derivative_name(v_), {call(node.name, node.args)});
  }

  std::string v_;
  mutable std::size_t budget_;
  mutable bool exhausted_ = false;
};

// The simplified derivatives of orders 1, 2, ... built on each other, as long as each stays
// within the display bounds.
class DerivativeChain {
 public:
  DerivativeChain(const ParsedExpression& parsed, std::string_view variable)
      : variable_(variable), current_(simplify(parsed.root)), shape_(shape_of(current_)) {}

  // The text of the current order, simplified once more for display.
  std::string text() const {
    return shape_.settled ? expr_to_text(current_) : expr_to_text(simplify(current_));
  }

  // Moves to the next order; false (and no further orders) once a bound is exceeded.
  bool next() {
    if (!within_bounds_) return false;
    const Differentiator d(variable_, kMaxDerivativeNodes);
    // On a settled tree the derivative is simplified as it is built, to the same tree.
    Expr derivative = shape_.settled ? d.simplified(current_) : d(current_);
    within_bounds_ = !d.exhausted();
    if (within_bounds_) {
      current_ = shape_.settled ? std::move(derivative) : simplify(std::move(derivative));
      shape_ = shape_of(current_);
      within_bounds_ = shape_.height <= kMaxDerivativeHeight;
    }
    return within_bounds_;
  }

 private:
  std::string_view variable_;
  Expr current_;
  TreeShape shape_;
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
  return Differentiator(variable, std::numeric_limits<std::size_t>::max())(expr);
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
