// JSON descriptions of the Taylor commands' requests and answers.
#pragma once

#include "app/json/codec.h"
#include "core/calculus/multivariable_taylor.h"
#include "core/calculus/taylor_series.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::TaylorRequest,
                  field("expression", &R::expression),
                  field("variable", &R::variable),
                  field("center", &R::center),
                  field("degree", &R::degree),
                  field("range_min", &R::range_min),
                  field("range_max", &R::range_max),
                  field("num_points", &R::num_points),
                  field("test_x", &R::test_x));

// Seven keys mapped one to one onto members, which the shape catalog keeps in this order when it
// expands the spec tuple.
NORVA_JSON_RECORD(core::TaylorTerm,
                  field("order", &R::order),
                  field("derivative_value", &R::derivative_value),
                  field("factorial", &R::factorial),
                  field("coefficient", &R::coefficient),
                  field("coefficient_fraction", &R::coefficient_fraction),
                  field("symbolic_deriv", &R::symbolic_deriv),
                  field("term_display", &R::term_display));

// Four keys per point; a std::vector of these shows in the shape as a List whose one item names
// this Record.
NORVA_JSON_RECORD(core::TaylorPlotPoint,
                  field("x", &R::x),
                  field("f_x", &R::f_x),
                  field("p_n", &R::p_n),
                  field("error", &R::error));

// Catalogued as "TaylorStepError", because the name is cut after the last "::" of the qualified
// type name, so namespaces do not keep two such records apart.
NORVA_JSON_RECORD(core::TaylorStepError,
                  field("order", &R::order),
                  field("approx_val", &R::approx_val),
                  field("abs_error", &R::abs_error),
                  field("rel_error_pct", &R::rel_error_pct));

// Describing this record also describes each record or enumeration its members hold, since
// record_shape calls shape_of for every field in the list.
NORVA_JSON_RECORD(core::TaylorTestEvaluation,
                  field("test_x", &R::test_x),
                  field("exact_val", &R::exact_val),
                  field("approx_val", &R::approx_val),
                  field("abs_error", &R::abs_error),
                  field("rel_error_pct", &R::rel_error_pct),
                  field("lagrange_bound", &R::lagrange_bound),
                  field("step_errors", &R::step_errors));

// A std::optional member shows as Nullable, and an optional of an optional collapses to a single
// Nullable rather than nesting one inside another.
NORVA_JSON_RECORD(core::TaylorResponse,
                  field("polynomial_plain", &R::polynomial_plain),
                  field("polynomial_formatted", &R::polynomial_formatted),
                  field("polynomial_fraction", &R::polynomial_fraction),
                  field("polynomial_factorial", &R::polynomial_factorial),
                  field("polynomial_latex", &R::polynomial_latex),
                  field("terms", &R::terms),
                  field("plot_points", &R::plot_points),
                  field("lagrange_summary", &R::lagrange_summary),
                  field("test_evaluation", &R::test_evaluation));

// A request may omit a key only when may_be_absent allows it: the member is std::optional, the
// spec is defaulted, or the field was declared with a default value.
NORVA_JSON_RECORD(core::MultivariableTaylorRequest,
                  field("expression", &R::expression),
                  field("var_x", &R::var_x),
                  field("var_y", &R::var_y),
                  field("center_x", &R::center_x),
                  field("center_y", &R::center_y),
                  field("degree", &R::degree),
                  field("test_x", &R::test_x),
                  field("test_y", &R::test_y));

// Six keys spelled as their members, and any key added here becomes part of decoding, encoding and
// the interface shape together.
NORVA_JSON_RECORD(core::PartialDerivativeEntry,
                  field("symbol", &R::symbol),
                  field("order_x", &R::order_x),
                  field("order_y", &R::order_y),
                  field("value", &R::value),
                  field("coefficient", &R::coefficient),
                  field("fraction", &R::fraction));

// Thirteen keys; bool is checked before other integers, so it shows as Boolean, while other
// integers show as Integer, double as Number and std::string as String.
NORVA_JSON_RECORD(core::MultivariableTaylorResponse,
                  field("expansion_plain", &R::expansion_plain),
                  field("expansion_fraction", &R::expansion_fraction),
                  field("linear_tangent_plane", &R::linear_tangent_plane),
                  field("quadratic_form", &R::quadratic_form),
                  field("value_at_center", &R::value_at_center),
                  field("gradient", &R::gradient),
                  field("hessian", &R::hessian),
                  field("hessian_det", &R::hessian_det),
                  field("extrema_classification", &R::extrema_classification),
                  field("partial_derivatives", &R::partial_derivatives),
                  field("test_exact", &R::test_exact),
                  field("test_approx", &R::test_approx),
                  field("test_error", &R::test_error));
// clang-format on

}  // namespace norva::app::json
