// The expression engine on arbitrary text: parse; evaluate the tree, the compiled program
// and the jets (whose value is the evaluator's), which must agree exactly; then the
// calculator in its three angle modes.
// Any crash, sanitizer report or disagreement is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/calculator/calculator.h"
#include "core/parser/compiled_expression.h"
#include "core/parser/evaluator.h"
#include "core/parser/jet_evaluator.h"
#include "core/parser/parser.h"

namespace {

using namespace norva::core;

bool same_value(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void compare_evaluators(const Expr& root) {
  static const std::string kNames[] = {"x", "y"};
  const double kValues[] = {0.75, -2.5};
  VariableMap variables;
  variables.set("x", kValues[0]);
  variables.set("y", kValues[1]);
  const Result<double> walked = evaluate_expr(root, variables);
  const Result<double> compiled = compile(root, kNames).evaluate(kValues);
  if (walked.ok() != compiled.ok()) std::abort();
  if (walked.ok() && !same_value(*walked, *compiled)) std::abort();
  if (!walked.ok() && !(walked.error().display() == compiled.error().display())) std::abort();

  const JetBinding bindings[] = {{"x", Jet::variable(kValues[0], 6)},
                                 {"y", Jet::constant(kValues[1], 6)}};
  const Result<Jet> jet = evaluate_jet(root, bindings, 6);
  if (walked.ok() != jet.ok()) std::abort();
  if (walked.ok() && !same_value(*walked, jet->c[0])) std::abort();
  if (!walked.ok() && !(walked.error().display() == jet.error().display())) std::abort();
  if (jet.ok() && jet->degree > 6) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const Result<ParsedExpression> parsed = parse_expression(text); parsed.ok()) {
    compare_evaluators(parsed->root);
  }
  for (const char* mode : {"radian", "degree", "gradian"}) {
    EvaluateExpressionRequest request;
    request.expression = std::string(text);
    request.angle_mode = mode;
    request.ans = 1.5;
    request.pre_ans = 1e-12;
    (void)evaluate_expression(request);
  }
  return 0;
}
