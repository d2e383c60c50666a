// Evaluation of a formula over jets: the Taylor coefficients of f along a line through a
// point, to a chosen degree (at most kMaxJetDegree). Each node computes its value exactly as
// the evaluator does (same arithmetic, same checks, same errors) and its higher
// coefficients by the jet rule of its operator or of its function table row, so the value
// of the answer is the evaluator's value bit for bit.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/parser/expr.h"
#include "core/parser/jet.h"
#include "core/support/result.h"

namespace norva::core {

struct JetBinding {
  std::string name;  // matched ignoring case; a later binding of a name wins
  Jet jet;
};

// Unbound variables fall back to the named constants, as in evaluate_expr. A function
// that is not smooth at the point gives a jet of lower degree than asked for.
Result<Jet> evaluate_jet(const Expr& expr, std::span<const JetBinding> bindings, unsigned degree);

// The jet of f(x0 + t): coefficient k is the k-th derivative at x0 over k!.
Result<Jet> taylor_jet(const ParsedExpression& parsed, std::string_view variable, double x0,
                       unsigned degree);

}  // namespace norva::core
