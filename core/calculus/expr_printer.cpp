#include <cmath>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "core/calculus/symbolic.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

bool is_sum(const Expr& e) {
  const auto* b = e.as<Expr::Binary>();
  return b != nullptr && (b->op == BinaryOperator::Add || b->op == BinaryOperator::Sub);
}

// Joins pieces with one allocation; also sidesteps a false -Wrestrict warning of GCC 12 on
// chains of "literal" + std::string.
std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string wrapped(const Expr& e) {
  return concat({"(", expr_to_text(e), ")"});
}

std::string wrapped_if_sum(const Expr& e) {
  return is_sum(e) ? wrapped(e) : expr_to_text(e);
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

std::string number_text(double v) {
  if (std::fabs(v - kPi) < kTolerance) return "π";
  if (std::fabs(v - kE) < kTolerance) return "e";
  const double rounded = round_half_away(v);
  if (std::fabs(v - rounded) < kTolerance) return format_fixed(rounded, 0);
  return format_fixed(v, 4);
}

// A leading minus would apply to the whole power, so a negative base keeps its parentheses.
bool base_needs_parentheses(const Expr& base) {
  if (const auto* n = base.as<Expr::Number>()) return std::signbit(n->value);
  return !base.is<Expr::Variable>();
}

bool exponent_needs_parentheses(const Expr& exponent) {
  if (const auto* n = exponent.as<Expr::Number>()) return std::signbit(n->value);
  return !exponent.is<Expr::Variable>() && !exponent.is<Expr::Call>();
}

std::string binary_text(const Expr::Binary& b) {
  const Expr& l = *b.left;
  const Expr& r = *b.right;
  switch (b.op) {
    case BinaryOperator::Add: {
      std::string text = concat({expr_to_text(l), " + ", expr_to_text(r)});
      replace_all(text, "+ -", "- ");
      return text;
    }
    case BinaryOperator::Sub:
      // The right side keeps its parentheses: x - (y + z) is not x - y + z.
      return concat({expr_to_text(l), " - ", wrapped_if_sum(r)});
    case BinaryOperator::Mul:
      return concat({wrapped_if_sum(l), "·", wrapped_if_sum(r)});
    case BinaryOperator::Div:
      return concat({wrapped(l), " / ", wrapped(r)});
    case BinaryOperator::Pow:
      return concat({base_needs_parentheses(l) ? wrapped(l) : expr_to_text(l), "^",
                     exponent_needs_parentheses(r) ? wrapped(r) : expr_to_text(r)});
    case BinaryOperator::Mod:
      return concat({"(", expr_to_text(l), " mod ", expr_to_text(r), ")"});
  }
  return {};
}

struct Printer {
  std::string operator()(const Expr::Number& n) const { return number_text(n.value); }
  std::string operator()(const Expr::Variable& v) const { return v.name; }
  std::string operator()(const Expr::Unary& u) const {
    if (u.op == UnaryOperator::Pos) return expr_to_text(*u.operand);
    return concat({"-", wrapped_if_sum(*u.operand)});
  }
  std::string operator()(const Expr::Binary& b) const { return binary_text(b); }
  std::string operator()(const Expr::Call& c) const {
    const bool unevaluated = is_unevaluated_derivative(c.name);
    std::string text = c.name + (unevaluated ? "[" : "(");
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      if (i > 0) text += ", ";
      text += expr_to_text(c.args[i]);
    }
    return text + (unevaluated ? "]" : ")");
  }
};

}  // namespace

std::string expr_to_text(const Expr& expr) {
  return std::visit(Printer{}, expr.node);
}

}  // namespace norva::core
