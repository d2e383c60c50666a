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
    if (node.op == BinaryOperator::Mod) return dl;  // the divisor is ignored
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
        return power_rule(l, r, std::move(dl), std::move(dr));
      case BinaryOperator::Mod:
        break;
    }
    return number(0);
  }

  Expr power_rule(const Expr& l, const Expr& r, Expr dl, Expr dr) const {
    const Expr power = binary(BinaryOperator::Pow, l, r);
    if (!contains_lower_case(r, v_)) {
      // (R·(L ^ (R − 1)))·dL
      Expr lowered = binary(BinaryOperator::Pow, l, binary(BinaryOperator::Sub, r, number(1)));
      return mul(mul(r, std::move(lowered)), std::move(dl));
    }
    if (!contains_lower_case(l, v_)) {
      // ((L ^ R)·ln(L))·dR
      return mul(mul(power, call("ln", {l})), std::move(dr));
    }
    // (L ^ R)·((dR·ln(L)) + ((R·dL) / L))
    return mul(power, binary(BinaryOperator::Add, mul(std::move(dr), call("ln", {l})),
                             binary(BinaryOperator::Div, mul(r, std::move(dl)), l)));
  }

  Expr rule(const Expr::Call& node) const {
    if (node.args.empty()) return number(0);
    const Expr& u = node.args.front();
    const FunctionEntry* function = find_function(FoldedName(node.name).view());
    Expr outer = function != nullptr && function->derivative != nullptr ? function->derivative(u)
                                                                        : number(1);
    return mul(std::move(outer), (*this)(u));
  }

  std::string v_;
};

}  // namespace

bool contains_variable(const Expr& expr, std::string_view variable) {
  return contains_lower_case(expr, to_lower_full(variable));
}

Expr differentiate(const Expr& expr, std::string_view variable) {
  return Differentiator(variable)(expr);
}

std::string derivative_text(const ParsedExpression& parsed, std::string_view variable,
                            unsigned order) {
  const Differentiator d(variable);
  Expr current = simplify(parsed.root);
  for (unsigned i = 0; i < order; ++i) current = simplify(d(current));
  return expr_to_text(simplify(current));
}

std::vector<std::string> derivative_texts(const ParsedExpression& parsed, std::string_view variable,
                                          unsigned max_order) {
  const Differentiator d(variable);
  std::vector<std::string> texts;
  Expr current = simplify(parsed.root);
  texts.push_back(expr_to_text(simplify(current)));
  for (unsigned i = 0; i < max_order; ++i) {
    current = simplify(d(current));
    texts.push_back(expr_to_text(simplify(current)));
  }
  return texts;
}

}  // namespace norva::core
