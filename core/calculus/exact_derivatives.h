// Derivatives at a point from jets (core/parser/jet_evaluator.h): exact to rounding, and
// refused where the formula is not smooth enough there or a value is not finite, instead of
// answered with difference noise.
#pragma once

#include <optional>
#include <string_view>

#include "core/parser/expr.h"
#include "core/parser/jet.h"
#include "core/support/result.h"

namespace norva::core {

// The highest order k such that the derivatives 0 ... k are all known and finite, or -1
// when even the value is not finite.
int highest_finite_order(const Jet& jet);

// The k-th derivative when the jet knows it as a finite number.
std::optional<double> finite_derivative(const Jet& jet, unsigned k);

// Why the derivative of the given order at the point (written as the user would, such as
// "x = 0" or "(x, y) = (1, 2)") cannot be given.
EngineError missing_derivative_error(unsigned order, std::string_view point);

// The jet of f(x0 + t) to the given degree, every coefficient known and finite; otherwise
// the evaluator's error or missing_derivative_error for the first order that is not.
Result<Jet> exact_jet(const ParsedExpression& parsed, std::string_view variable, double x0,
                      unsigned degree);

}  // namespace norva::core
