// Expr: the parsed formula tree shared by the parser, the evaluator and the symbolic
// operations, and ParsedExpression, a trimmed source text together with its tree.
//
// Expr is a value: copying it copies the whole tree, moving it is cheap. Names are kept
// exactly as typed; case-insensitivity is applied where names are looked up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/parser/box.h"

namespace norva::core {

enum class UnaryOperator : std::uint8_t { Neg, Pos };

enum class BinaryOperator : std::uint8_t { Add, Sub, Mul, Div, Pow, Mod };

// Same order as the alternatives of Expr::Node.
enum class ExprKind : std::uint8_t { Number, Variable, Unary, Binary, Call };

struct Expr {
  // No default member initializers here: they would keep the variant from being default
  // constructible while Expr is incomplete. A default Expr is the number 0.
  struct Number {
    double value;
    friend bool operator==(const Number&, const Number&) = default;
  };
  struct Variable {
    std::string name;
    friend bool operator==(const Variable&, const Variable&) = default;
  };
  struct Unary {
    UnaryOperator op;
    Box<Expr> operand;
    friend bool operator==(const Unary&, const Unary&) = default;
  };
  struct Binary {
    BinaryOperator op;
    Box<Expr> left;
    Box<Expr> right;
    friend bool operator==(const Binary&, const Binary&) = default;
  };
  struct Call {
    std::string name;
    std::vector<Expr> args;
    friend bool operator==(const Call&, const Call&) = default;
  };
  using Node = std::variant<Number, Variable, Unary, Binary, Call>;

  Node node;

  ExprKind kind() const { return static_cast<ExprKind>(node.index()); }

  template <class NodeType>
  bool is() const {
    return std::holds_alternative<NodeType>(node);
  }
  // The node as the given alternative, or nullptr when it is another kind.
  template <class NodeType>
  const NodeType* as() const {
    return std::get_if<NodeType>(&node);
  }
  template <class NodeType>
  NodeType* as() {
    return std::get_if<NodeType>(&node);
  }

  friend bool operator==(const Expr&, const Expr&) = default;
};

Expr number(double value);
Expr variable(std::string name);
Expr unary(UnaryOperator op, Expr operand);
Expr binary(BinaryOperator op, Expr left, Expr right);
Expr call(std::string name, std::vector<Expr> args);

// Nodes of the tree: what one evaluation of it costs, roughly.
std::size_t node_count(const Expr& expr);

struct ParsedExpression {
  std::string source;  // the input with surrounding white space removed
  Expr root;
};

}  // namespace norva::core
