/*
 * Evaluates an Expr tree over jets by visiting each node recursively. The constructor folds every
 * binding name to lower case once and caps the degree at kMaxJetDegree. Variable lookup compares
 * folded names, scanning from the back so the last matching binding wins, and falls back to the
 * named constants. Binary and call nodes first compute their value with the scalar arithmetic, so
 * errors arise exactly where the scalar evaluator's would, then give that value to the jet rule in
 * a jet whose degree is the smallest of the arguments.
 */
#include "core/parser/jet_evaluator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/parser/constants.h"
#include "core/parser/folded_name.h"
#include "core/parser/function_library.h"
#include "core/parser/operators.h"
#include "core/support/unicode.h"

namespace norva::core {

namespace {

// Holds a pointer into the caller's bindings, so it is valid only while evaluate_jet runs.
struct FoldedBinding {
  std::string lower_case_name;
  const Jet* jet;
};

class JetEvaluator {
 public:
  JetEvaluator(std::span<const JetBinding> bindings, unsigned degree)
      : degree_(std::min(degree, kMaxJetDegree)) {
    for (const JetBinding& binding : bindings) {
      folded_.push_back({to_lower_full(binding.name), &binding.jet});
    }
  }

  Result<Jet> evaluate(const Expr& expr) const {
    return std::visit([this](const auto& node) { return evaluate_node(node); }, expr.node);
  }

 private:
  Result<Jet> evaluate_node(const Expr::Number& node) const {
    return Jet::constant(node.value, degree_);
  }

  Result<Jet> evaluate_node(const Expr::Variable& node) const {
    const FoldedName folded(node.name);
    for (auto it = folded_.rbegin(); it != folded_.rend(); ++it) {
      if (it->lower_case_name == folded.view()) {
        Jet jet = *it->jet;
        // A binding of higher degree is cut to the requested one; one of lower degree keeps its
        // own and lowers every node computed from it.
        jet.degree = std::min(jet.degree, degree_);
        return jet;
      }
    }
    if (const auto constant = lookup_constant(folded.view())) {
      return Jet::constant(*constant, degree_);
    }
    return undefined_variable_error(node.name);
  }

  Result<Jet> evaluate_node(const Expr::Unary& node) const {
    Result<Jet> operand = evaluate(*node.operand);
    if (!operand || node.op == UnaryOperator::Pos) return operand;
    // Negation is linear, so negating each coefficient negates the series: -(2 + t) has
    // coefficients -2 and -1.
    for (unsigned k = 0; k <= operand->degree; ++k) {
      operand->c[k] = apply_unary_operator(node.op, operand->c[k]);
    }
    return operand;
  }

  Result<Jet> evaluate_node(const Expr::Binary& node) const {
    Result<Jet> left = evaluate(*node.left);
    if (!left) return left;
    Result<Jet> right = evaluate(*node.right);
    if (!right) return right;
    // The value comes first so that, for example, x/0 fails with the division error before any jet
    // rule runs.
    Result<double> value = apply_binary(node.op, left->c[0], right->c[0]);
    if (!value) return std::move(value).error();
    Jet w = Jet::constant(*value, std::min(left->degree, right->degree));
    jet_binary(node.op, *left, *right, w);
    return w;
  }

  Result<Jet> evaluate_node(const Expr::Call& node) const {
    std::vector<Jet> args;
    args.reserve(node.args.size());
    for (const Expr& arg : node.args) {
      Result<Jet> jet = evaluate(arg);
      if (!jet) return jet;
      args.push_back(std::move(*jet));
    }
    const FoldedName folded(node.name);
    const FunctionEntry* function = find_function(folded.view());
    // Absent arguments are passed as 0.0; the real count goes along in args.size().
    const double first = args.empty() ? 0.0 : args[0].c[0];
    const double second = args.size() < 2 ? 0.0 : args[1].c[0];
    Result<double> value = apply_function(function, node.name, args.size(), first, second);
    if (!value) return std::move(value).error();

    // A successful call has one or two arguments.
    unsigned degree = args[0].degree;
    // With constant arguments the constant jet built below is already exact, so a function without
    // a jet rule keeps the full degree.
    bool constant_arguments = args[0].is_constant();
    if (args.size() == 2) {
      degree = std::min(degree, args[1].degree);
      constant_arguments = constant_arguments && args[1].is_constant();
    }
    Jet w = Jet::constant(*value, degree);
    if (args.size() == 1 && function->jet != nullptr) {
      function->jet(args[0], w);
    } else if (args.size() == 2 && function->jet2 != nullptr) {
      function->jet2(args[0], args[1], w);
    } else if (!constant_arguments) {
      // Counting functions have no derivative; they stay known only as values.
      w.degree = 0;
    }
    return w;
  }

  unsigned degree_;
  std::vector<FoldedBinding> folded_;
};

}  // namespace

// The evaluator lives only for this call, so its pointers into bindings never outlive them.
Result<Jet> evaluate_jet(const Expr& expr, std::span<const JetBinding> bindings, unsigned degree) {
  return JetEvaluator(bindings, degree).evaluate(expr);
}

Result<Jet> taylor_jet(const ParsedExpression& parsed, std::string_view variable, double x0,
                       unsigned degree) {
  const JetBinding binding{std::string(variable), Jet::variable(x0, degree)};
  return evaluate_jet(parsed.root, std::span(&binding, 1), degree);
}

}  // namespace norva::core
