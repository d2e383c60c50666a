/*
 * Evaluates an expression tree recursively through TreeEvaluator, templated on how variables are
 * bound: MapBindings reads a VariableMap, SingleBinding holds one name and value. std::visit picks
 * the evaluate_node overload for each node kind, results flow upward as Result<double>, and the
 * first failing subtree's error is returned unchanged. Names are lower-cased with FoldedName
 * before any binding, constant or function lookup.
 */
#include "core/parser/evaluator.h"

#include <array>
#include <variant>

#include "core/parser/constants.h"
#include "core/parser/folded_name.h"
#include "core/parser/function_library.h"
#include "core/parser/operators.h"

namespace norva::core {

namespace {

// Walks the tree; Bindings::find(lower_case_name) gives a bound value or nullptr.
template <class Bindings>
class TreeEvaluator {
 public:
  explicit TreeEvaluator(const Bindings& bindings) : bindings_(bindings) {}

  Result<double> evaluate(const Expr& expr) const {
    return std::visit([this](const auto& node) { return evaluate_node(node); }, expr.node);
  }

 private:
  Result<double> evaluate_node(const Expr::Number& node) const { return node.value; }

  // A binding is checked before the constant table, so binding "pi" overrides the constant; only
  // when both miss is the error built, from the name as typed.
  Result<double> evaluate_node(const Expr::Variable& node) const {
    const FoldedName folded(node.name);
    if (const double* bound = bindings_.find(folded.view())) return *bound;
    if (const auto constant = lookup_constant(folded.view())) return *constant;
    return undefined_variable_error(node.name);
  }

  Result<double> evaluate_node(const Expr::Unary& node) const {
    Result<double> operand = evaluate(*node.operand);
    if (!operand) return operand;
    return apply_unary_operator(node.op, *operand);
  }

  Result<double> evaluate_node(const Expr::Binary& node) const {
    Result<double> left = evaluate(*node.left);
    if (!left) return left;
    Result<double> right = evaluate(*node.right);
    if (!right) return right;
    return apply_binary(node.op, *left, *right);
  }

  Result<double> evaluate_node(const Expr::Call& node) const {
    // Only the first two values are ever used; the rest are evaluated for their errors.
    std::array<double, 2> first_values{0.0, 0.0};
    // With arguments (a, b, c), a and b fill first_values and c is only checked for errors; with
    // none, both stay 0. The function is looked up only after every argument succeeded.
    for (std::size_t i = 0; i < node.args.size(); ++i) {
      Result<double> value = evaluate(node.args[i]);
      if (!value) return value;
      if (i < first_values.size()) first_values[i] = *value;
    }
    const FoldedName folded(node.name);
    return apply_function(find_function(folded.view()), node.name, node.args.size(),
                          first_values[0], first_values[1]);
  }

  const Bindings& bindings_;
};

struct MapBindings {
  const VariableMap& map;
  const double* find(std::string_view lower_case_name) const {
    return map.find_lower_case(lower_case_name);
  }
};

struct SingleBinding {
  std::string_view lower_case_name;
  double value;
  const double* find(std::string_view name) const {
    return name == lower_case_name ? &value : nullptr;
  }
};

}  // namespace

Result<double> evaluate_expr(const Expr& expr, const VariableMap& variables) {
  const MapBindings bindings{variables};
  return TreeEvaluator<MapBindings>(bindings).evaluate(expr);
}

Result<double> evaluate_at(const ParsedExpression& parsed, std::string_view name, double value) {
  // The name is folded once here, so SingleBinding::find compares each folded variable name
  // directly against it.
  const FoldedName folded(name);
  const SingleBinding binding{folded.view(), value};
  return TreeEvaluator<SingleBinding>(binding).evaluate(parsed.root);
}

}  // namespace norva::core
