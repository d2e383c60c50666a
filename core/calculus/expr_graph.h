// ExprGraph: formula trees stored once per distinct subtree, for the symbolic derivatives.
//
// A derivative repeats its operands many times over (the product rule copies both factors,
// the quotient rule the denominator three times), so as a tree each order can be several
// times larger than the one before. In the graph a node is made once and every repetition
// refers to it: nodes are immutable, equal subtrees share one id, and the work on a subtree
// (simplifying, differentiating, measuring) is done once however often it appears. The graph
// owns all its nodes and frees them together; one graph serves one request.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/parser/expr.h"

namespace norva::core {

class ExprGraph {
 public:
  using Id = std::uint32_t;

  struct Node {
    ExprKind kind;
    std::uint8_t op;          // the UnaryOperator or BinaryOperator
    std::uint32_t name;       // Variable, Call: index of the interned name
    std::uint32_t first;      // Unary, Binary, Call: first child in the child list
    std::uint32_t count;      // number of children
    double value;             // Number
    std::uint64_t tree_size;  // node_count of the tree it stands for, saturated
    std::uint32_t height;     // levels of that tree, a leaf being 1
    bool holds_nan;           // some Number below is NaN (such trees never compare equal)
  };

  ExprGraph();
  ExprGraph(const ExprGraph&) = delete;
  ExprGraph& operator=(const ExprGraph&) = delete;

  Id number(double value);
  Id variable(std::string_view name);
  Id unary(UnaryOperator op, Id operand);
  Id binary(BinaryOperator op, Id left, Id right);
  Id call(std::string_view name, std::span<const Id> args);
  // The tree, node by node.
  Id add(const Expr& expr);

  const Node& node(Id id) const { return nodes_[id]; }
  std::span<const Id> children(Id id) const {
    const Node& n = nodes_[id];
    return {children_.data() + n.first, n.count};
  }
  std::string_view name(Id id) const { return names_[nodes_[id].name]; }
  std::size_t size() const { return nodes_.size(); }

  // Expr's operator== on the trees the ids stand for.
  bool equal(Id a, Id b) const;

 private:
  struct Hash {
    const ExprGraph* graph;
    std::size_t operator()(Id id) const;
  };
  struct Same {
    const ExprGraph* graph;
    bool operator()(Id a, Id b) const;
  };

  // Adds the node whose children were just appended, or returns the equal node already made.
  Id intern(Node node, std::span<const Id> kids);
  std::uint32_t name_index(std::string_view name);

  std::vector<Node> nodes_;
  std::vector<Id> children_;
  std::deque<std::string> names_;  // a deque keeps the keys of name_indices_ in place
  std::unordered_map<std::string_view, std::uint32_t> name_indices_;
  std::unordered_set<Id, Hash, Same> unique_;
};

// Display text of the tree an id stands for, as expr_to_text writes it.
std::string graph_text(const ExprGraph& graph, ExprGraph::Id id);

}  // namespace norva::core
