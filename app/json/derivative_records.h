// JSON descriptions of the derivative commands' requests and answers.
#pragma once

#include "app/json/codec.h"
#include "app/json/variable_point_records.h"
#include "core/calculus/hessian.h"
#include "core/calculus/partial_derivative.h"
#include "core/calculus/single_derivative.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::SingleDerivativeRequest,
                  field("expression", &R::expression),
                  field("variable", &R::variable),
                  field("x0", &R::x0),
                  field("order", &R::order),
                  field("step_size", &R::step_size),
                  field("method", &R::method),
                  field("accuracy_order", &R::accuracy_order));

// Six keys. order and value are also keys of SingleDerivativeResponse, but each record lists and
// binds its own keys.
NORVA_JSON_RECORD(core::DerivativeOrderRow,
                  field("order", &R::order),
                  field("value", &R::value),
                  field("symbolic", &R::symbolic),
                  field("formula_hint", &R::formula_hint),
                  field("exact", &R::exact),
                  field("error", &R::error));

// Fourteen keys, all bound with field. Key names match member names one for one, so renaming a
// member needs only its pointer updated, while renaming a key changes the JSON clients see.
NORVA_JSON_RECORD(core::SingleDerivativeResponse,
                  field("order", &R::order),
                  field("value", &R::value),
                  field("y0", &R::y0),
                  field("symbolic_derivative", &R::symbolic_derivative),
                  field("tangent_slope", &R::tangent_slope),
                  field("tangent_intercept", &R::tangent_intercept),
                  field("tangent_equation", &R::tangent_equation),
                  field("normal_slope", &R::normal_slope),
                  field("normal_intercept", &R::normal_intercept),
                  field("normal_equation", &R::normal_equation),
                  field("orders_table", &R::orders_table),
                  field("summary", &R::summary),
                  field("exact_value", &R::exact_value),
                  field("error", &R::error));

// Five keys. The variables key is spelled the same here as in HessianRequest.
NORVA_JSON_RECORD(core::PartialDerivativeRequest,
                  field("expression", &R::expression),
                  field("target_var", &R::target_var),
                  field("variables", &R::variables),
                  field("step_size", &R::step_size),
                  field("direction", &R::direction));

// Eight keys. target_var appears both in this record and in PartialDerivativeRequest.
NORVA_JSON_RECORD(core::PartialDerivativeResponse,
                  field("target_var", &R::target_var),
                  field("value", &R::value),
                  field("symbolic_partial", &R::symbolic_partial),
                  field("gradient", &R::gradient),
                  field("gradient_norm", &R::gradient_norm),
                  field("directional_derivative", &R::directional_derivative),
                  field("unit_direction", &R::unit_direction),
                  field("summary", &R::summary));

// Three keys: expression, variables and step_size, spelled the same as in
// PartialDerivativeRequest.
NORVA_JSON_RECORD(core::HessianRequest,
                  field("expression", &R::expression),
                  field("variables", &R::variables),
                  field("step_size", &R::step_size));

// Five keys, all with field. The key literals are static, as DecodeContext::Scope requires for the
// field names it keeps as views.
NORVA_JSON_RECORD(core::HessianResponse,
                  field("var_names", &R::var_names),
                  field("matrix", &R::matrix),
                  field("determinant", &R::determinant),
                  field("classification", &R::classification),
                  field("summary", &R::summary));
// clang-format on

}  // namespace norva::app::json
