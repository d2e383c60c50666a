#include <cmath>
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

// Appends the text of each node to one string. The text of a node is the same as if it were
// printed alone and then appended.
class Printer {
 public:
  explicit Printer(std::string& out) : out_(out) {}

  void print(const Expr& e) {
    std::visit([this](const auto& node) { text(node); }, e.node);
  }

 private:
  void wrapped(const Expr& e) {
    out_ += '(';
    print(e);
    out_ += ')';
  }

  void wrapped_if_sum(const Expr& e) {
    if (is_sum(e)) {
      wrapped(e);
    } else {
      print(e);
    }
  }

  // Names and numbers are the only texts that may hold a '+' of their own.
  void leaf(std::string_view text) {
    if (text.find('+') != std::string_view::npos) ++leaves_with_plus_;
    out_ += text;
  }

  void text(const Expr::Number& n) { leaf(number_text(n.value)); }
  void text(const Expr::Variable& v) { leaf(v.name); }
  void text(const Expr::Unary& u) {
    if (u.op == UnaryOperator::Pos) return print(*u.operand);
    out_ += '-';
    wrapped_if_sum(*u.operand);
  }
  void text(const Expr::Call& c) {
    const bool unevaluated = is_unevaluated_derivative(c.name);
    leaf(c.name);
    out_ += unevaluated ? '[' : '(';
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      if (i > 0) out_ += ", ";
      print(c.args[i]);
    }
    out_ += unevaluated ? ']' : ')';
  }

  void text(const Expr::Binary& b) {
    const Expr& l = *b.left;
    const Expr& r = *b.right;
    switch (b.op) {
      case BinaryOperator::Add:
        return sum(l, r);
      case BinaryOperator::Sub:
        // The right side keeps its parentheses: x - (y + z) is not x - y + z.
        print(l);
        out_ += " - ";
        return wrapped_if_sum(r);
      case BinaryOperator::Mul:
        wrapped_if_sum(l);
        out_ += "·";
        return wrapped_if_sum(r);
      case BinaryOperator::Div:
        wrapped(l);
        out_ += " / ";
        return wrapped(r);
      case BinaryOperator::Pow:
        if (base_needs_parentheses(l)) {
          wrapped(l);
        } else {
          print(l);
        }
        out_ += '^';
        if (exponent_needs_parentheses(r)) {
          wrapped(r);
        } else {
          print(r);
        }
        return;
      case BinaryOperator::Mod:
        out_ += '(';
        print(l);
        out_ += " mod ";
        print(r);
        out_ += ')';
        return;
    }
  }

  // "l + r" with every "+ -" of the sum's text written "- ". Outside names and numbers a '+'
  // only comes from the " + " of a sum, whose "+ -" the sum itself has already replaced, so
  // unless a name or number holds a '+' only the " + " just written can start one.
  void sum(const Expr& l, const Expr& r) {
    const std::size_t start = out_.size();
    const std::size_t plus_before = leaves_with_plus_;
    print(l);
    const std::size_t junction = out_.size();
    out_ += " + ";
    print(r);
    if (leaves_with_plus_ != plus_before) {
      replace_all_from(start);
    } else if (out_.compare(junction + 1, 3, "+ -") == 0) {
      out_.replace(junction + 1, 3, "- ");
    }
  }

  void replace_all_from(std::size_t start) {
    constexpr std::string_view from = "+ -";
    constexpr std::string_view to = "- ";
    for (std::size_t at = out_.find(from, start); at != std::string::npos;
         at = out_.find(from, at)) {
      out_.replace(at, from.size(), to);
      at += to.size();
    }
  }

  std::string& out_;
  std::size_t leaves_with_plus_ = 0;
};

}  // namespace

std::string expr_to_text(const Expr& expr) {
  std::string text;
  Printer(text).print(expr);
  return text;
}

}  // namespace norva::core
