#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/calculus/expr_graph.h"
#include "core/calculus/symbolic.h"
#include "core/support/number_format.h"

namespace norva::core {

namespace {

using Id = ExprGraph::Id;

constexpr double kTolerance = 1e-12;
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

std::string number_text(double v) {
  if (std::fabs(v - kPi) < kTolerance) return "π";
  if (std::fabs(v - kE) < kTolerance) return "e";
  const double rounded = round_half_away(v);
  if (std::fabs(v - rounded) < kTolerance) return format_fixed(rounded, 0);
  return format_fixed(v, 4);
}

// A leading minus would apply to the whole power, so a negative base keeps its parentheses.
bool base_needs_parentheses(const ExprGraph::Node& base) {
  if (base.kind == ExprKind::Number) return std::signbit(base.value);
  return base.kind != ExprKind::Variable;
}

bool exponent_needs_parentheses(const ExprGraph::Node& exponent) {
  if (exponent.kind == ExprKind::Number) return std::signbit(exponent.value);
  return exponent.kind != ExprKind::Variable && exponent.kind != ExprKind::Call;
}

// Appends the text of each node to one string. The text of a node is the same as if it were
// printed alone and then appended, so a node printed before is copied from where its text
// still stands in the string instead of being printed again.
class Printer {
 public:
  Printer(const ExprGraph& graph, std::string& out)
      : graph_(graph), out_(out), printed_(graph.size()) {}

  void print(Id id) {
    if (const Printed& p = printed_[id]; p.standing) {
      out_.reserve(out_.size() + p.length);
      out_.append(out_.data() + p.start, p.length);
      leaves_with_plus_ += p.leaves_with_plus;
      return;
    }
    const std::size_t start = out_.size();
    const std::size_t plus_before = leaves_with_plus_;
    write(id);
    printed_[id] = {start, out_.size() - start, leaves_with_plus_ - plus_before, true};
    standing_.push_back(id);
  }

 private:
  // Where the text of a node stands in the string.
  struct Printed {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t leaves_with_plus = 0;
    bool standing = false;
  };

  // The string is only ever rewritten from `position` on (a sum's "+ -"): texts ending after
  // it no longer stand where they were. Texts are listed in the order they were finished,
  // which is also the order of their ends.
  void rewritten_from(std::size_t position) {
    while (!standing_.empty()) {
      Printed& p = printed_[standing_.back()];
      if (p.start + p.length <= position) break;
      p.standing = false;
      standing_.pop_back();
    }
  }

  void write(Id id) {
    const ExprGraph::Node& n = graph_.node(id);
    switch (n.kind) {
      case ExprKind::Number:
        return leaf(number_text(n.value));
      case ExprKind::Variable:
        return leaf(graph_.name(id));
      case ExprKind::Unary:
        return unary(n, graph_.children(id)[0]);
      case ExprKind::Binary:
        return binary(static_cast<BinaryOperator>(n.op), graph_.children(id));
      case ExprKind::Call:
        return call(id);
    }
  }

  bool is_sum(Id id) const {
    const ExprGraph::Node& n = graph_.node(id);
    const auto op = static_cast<BinaryOperator>(n.op);
    return n.kind == ExprKind::Binary && (op == BinaryOperator::Add || op == BinaryOperator::Sub);
  }

  void wrapped(Id id) {
    out_ += '(';
    print(id);
    out_ += ')';
  }

  void wrapped_if_sum(Id id) {
    if (is_sum(id)) {
      wrapped(id);
    } else {
      print(id);
    }
  }

  // Names and numbers are the only texts that may hold a '+' of their own.
  void leaf(std::string_view text) {
    if (text.find('+') != std::string_view::npos) ++leaves_with_plus_;
    out_ += text;
  }

  void unary(const ExprGraph::Node& n, Id operand) {
    if (static_cast<UnaryOperator>(n.op) == UnaryOperator::Pos) return print(operand);
    out_ += '-';
    wrapped_if_sum(operand);
  }

  void call(Id id) {
    const std::string_view name = graph_.name(id);
    const bool unevaluated = is_unevaluated_derivative(name);
    leaf(name);
    out_ += unevaluated ? '[' : '(';
    const auto args = graph_.children(id);
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (i > 0) out_ += ", ";
      print(args[i]);
    }
    out_ += unevaluated ? ']' : ')';
  }

  void binary(BinaryOperator op, std::span<const Id> operands) {
    const Id l = operands[0];
    const Id r = operands[1];
    switch (op) {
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
        if (base_needs_parentheses(graph_.node(l))) {
          wrapped(l);
        } else {
          print(l);
        }
        out_ += '^';
        if (exponent_needs_parentheses(graph_.node(r))) {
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
  void sum(Id l, Id r) {
    const std::size_t start = out_.size();
    const std::size_t plus_before = leaves_with_plus_;
    print(l);
    const std::size_t junction = out_.size();
    out_ += " + ";
    print(r);
    if (leaves_with_plus_ != plus_before) {
      rewritten_from(start);
      replace_all_from(start);
    } else if (out_.compare(junction + 1, 3, "+ -") == 0) {
      rewritten_from(junction + 1);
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

  const ExprGraph& graph_;
  std::string& out_;
  std::size_t leaves_with_plus_ = 0;
  std::vector<Printed> printed_;  // by node id
  std::vector<Id> standing_;      // the nodes whose text stands, in the order finished
};

}  // namespace

std::string graph_text(const ExprGraph& graph, ExprGraph::Id id) {
  std::string text;
  Printer(graph, text).print(id);
  return text;
}

std::string expr_to_text(const Expr& expr) {
  ExprGraph graph;
  return graph_text(graph, graph.add(expr));
}

}  // namespace norva::core
