/*
 * Hash-conses formula nodes: every constructor builds a Node and passes it to intern, which
 * appends it and its children, looks it up in unique_ and, when an equal node exists, undoes the
 * append and returns the older id. Names are interned separately so nodes compare them as indices.
 * Each node carries tree_size, height and holds_nan computed from its children, which must already
 * exist in the graph.
 */
#include "core/calculus/expr_graph.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace norva::core {

namespace {

// Marks nodes that have no name, so Hash and Same can compare the name field of every kind alike.
constexpr std::uint32_t kNoName = std::numeric_limits<std::uint32_t>::max();

// Shared subtrees make tree sizes grow fast, x·x squared repeatedly doubling per level, so the sum
// sticks at the maximum instead of wrapping.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

// Order-sensitive combination, so (a, b) and (b, a) children usually hash apart.
std::size_t mix(std::size_t seed, std::uint64_t value) {
  return seed ^
         (std::hash<std::uint64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

// Hash and Same read nodes_ through this pointer, which is why copying the graph is deleted.
ExprGraph::ExprGraph() : unique_(64, Hash{this}, Same{this}) {}

std::size_t ExprGraph::Hash::operator()(Id id) const {
  const Node& n = graph->nodes_[id];
  std::size_t h = mix(static_cast<std::size_t>(n.kind), n.op);
  h = mix(h, n.name);
  // Bits, not ==, so 0.0 and -0.0 stay distinct nodes while a NaN with the same bits shares one
  // id.
  h = mix(h, std::bit_cast<std::uint64_t>(n.value));
  for (Id child : graph->children(id)) h = mix(h, child);
  return h;
}

bool ExprGraph::Same::operator()(Id a, Id b) const {
  const Node& x = graph->nodes_[a];
  const Node& y = graph->nodes_[b];
  if (x.kind != y.kind || x.op != y.op || x.name != y.name || x.count != y.count ||
      std::bit_cast<std::uint64_t>(x.value) != std::bit_cast<std::uint64_t>(y.value)) {
    return false;
  }
  const auto xs = graph->children(a);
  const auto ys = graph->children(b);
  // Equal count was checked above, so ys has as many ids as xs.
  return std::equal(xs.begin(), xs.end(), ys.begin());
}

// The node is added before the lookup because Hash and Same work on ids; a duplicate is then
// removed by popping it and cutting children_ back to node.first.
ExprGraph::Id ExprGraph::intern(Node node, std::span<const Id> kids) {
  node.first = static_cast<std::uint32_t>(children_.size());
  node.count = static_cast<std::uint32_t>(kids.size());
  node.tree_size = 1;
  node.height = 1;
  // NaN is tracked upward so equal can refuse any tree holding one.
  node.holds_nan = node.kind == ExprKind::Number && std::isnan(node.value);
  for (Id kid : kids) {
    const Node& k = nodes_[kid];
    node.tree_size = saturating_add(node.tree_size, k.tree_size);
    node.height = std::max(node.height, k.height + 1);
    node.holds_nan = node.holds_nan || k.holds_nan;
  }
  // std::less orders pointers into different arrays too.
  const std::less<const Id*> before;
  // kids can be a span from children(id); inserting from children_ into itself could reallocate
  // under the source range.
  if (!kids.empty() && !before(kids.data(), children_.data()) &&
      before(kids.data(), children_.data() + children_.size())) {
    // The children of another node: copied out before the list can grow under them.
    const std::vector<Id> copy(kids.begin(), kids.end());
    children_.insert(children_.end(), copy.begin(), copy.end());
  } else {
    children_.insert(children_.end(), kids.begin(), kids.end());
  }
  const Id id = static_cast<Id>(nodes_.size());
  nodes_.push_back(node);
  if (auto found = unique_.find(id); found != unique_.end()) {
    nodes_.pop_back();
    children_.resize(node.first);
    return *found;
  }
  unique_.insert(id);
  return id;
}

// names_ is a deque, so appending keeps earlier strings in place and the string_view keys stay
// valid.
std::uint32_t ExprGraph::name_index(std::string_view name) {
  if (auto found = name_indices_.find(name); found != name_indices_.end()) return found->second;
  const auto index = static_cast<std::uint32_t>(names_.size());
  names_.emplace_back(name);
  name_indices_.emplace(names_.back(), index);
  return index;
}

ExprGraph::Id ExprGraph::number(double value) {
  return intern({ExprKind::Number, 0, kNoName, 0, 0, value, 0, 0, false}, {});
}

ExprGraph::Id ExprGraph::variable(std::string_view name) {
  return intern({ExprKind::Variable, 0, name_index(name), 0, 0, 0.0, 0, 0, false}, {});
}

ExprGraph::Id ExprGraph::unary(UnaryOperator op, Id operand) {
  const Id kids[] = {operand};
  return intern({ExprKind::Unary, static_cast<std::uint8_t>(op), kNoName, 0, 0, 0.0, 0, 0, false},
                kids);
}

ExprGraph::Id ExprGraph::binary(BinaryOperator op, Id left, Id right) {
  const Id kids[] = {left, right};
  return intern({ExprKind::Binary, static_cast<std::uint8_t>(op), kNoName, 0, 0, 0.0, 0, 0, false},
                kids);
}

ExprGraph::Id ExprGraph::call(std::string_view name, std::span<const Id> args) {
  return intern({ExprKind::Call, 0, name_index(name), 0, 0, 0.0, 0, 0, false}, args);
}

ExprGraph::Id ExprGraph::add(const Expr& expr) {
  if (const auto* n = expr.as<Expr::Number>()) return number(n->value);
  if (const auto* v = expr.as<Expr::Variable>()) return variable(v->name);
  if (const auto* u = expr.as<Expr::Unary>()) return unary(u->op, add(*u->operand));
  if (const auto* b = expr.as<Expr::Binary>()) {
    const Id left = add(*b->left);
    return binary(b->op, left, add(*b->right));
  }
  const auto& c = std::get<Expr::Call>(expr.node);
  std::vector<Id> args;
  args.reserve(c.args.size());
  for (const Expr& arg : c.args) args.push_back(add(arg));
  return call(c.name, args);
}

bool ExprGraph::equal(Id a, Id b) const {
  // Equal trees share one id, except where they differ only by the sign of a zero.
  if (a == b) return !nodes_[a].holds_nan;
  const Node& x = nodes_[a];
  const Node& y = nodes_[b];
  if (x.kind != y.kind || x.op != y.op || x.name != y.name || x.count != y.count) return false;
  // Here 0.0 == -0.0, so two ids that differ only by a zero's sign compare equal.
  if (x.kind == ExprKind::Number) return x.value == y.value;
  const auto xs = children(a);
  const auto ys = children(b);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (!equal(xs[i], ys[i])) return false;
  }
  return true;
}

}  // namespace norva::core
