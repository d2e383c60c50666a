// JSON descriptions of root finding and numerical integration.
#pragma once

#include "app/json/codec.h"
#include "core/numerical/integration.h"
#include "core/numerical/root_finding.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::RootFinderRequest,
                  field("expression", &R::expression),
                  field("variable", &R::variable),
                  field("method", &R::method),
                  field("a", &R::a),
                  field("b", &R::b),
                  field("tolerance", &R::tolerance),
                  field("max_iterations", &R::max_iterations));

// Keys follow the member names one to one and keep this order in the catalogued shape, which
// builds its field list by expanding the spec tuple left to right.
NORVA_JSON_RECORD(core::RootStep,
                  field("iteration", &R::iteration),
                  field("x", &R::x),
                  field("f_x", &R::f_x),
                  field("error_estimate", &R::error_estimate),
                  field("rel_error_pct", &R::rel_error_pct));

// The catalog registers this under "RootFinderResponse", and describing it again in the same
// direction reuses the first field list instead of rebuilding it.
NORVA_JSON_RECORD(core::RootFinderResponse,
                  field("root", &R::root),
                  field("f_at_root", &R::f_at_root),
                  field("iterations_count", &R::iterations_count),
                  field("converged", &R::converged),
                  field("steps", &R::steps),
                  field("all_roots", &R::all_roots),
                  field("summary", &R::summary));

// Whether a request may leave out a key such as "intervals" or "method" depends only on that
// member being std::optional or its spec being defaulted.
NORVA_JSON_RECORD(core::IntegrationRequest,
                  field("expression", &R::expression),
                  field("variable", &R::variable),
                  field("a", &R::a),
                  field("b", &R::b),
                  field("intervals", &R::intervals),
                  field("method", &R::method));

NORVA_JSON_RECORD(core::IntegrationComparison,
                  field("method_name", &R::method_name),
                  field("value", &R::value),
                  field("intervals_used", &R::intervals_used),
                  field("diff_from_gauss", &R::diff_from_gauss));

// Describing this record also catalogues the records and enumerations its members hold, each under
// its unqualified name, since record_shape calls shape_of for every field.
NORVA_JSON_RECORD(core::IntegrationResponse,
                  field("value", &R::value),
                  field("method", &R::method),
                  field("intervals_used", &R::intervals_used),
                  field("comparison", &R::comparison),
                  field("summary", &R::summary));
// clang-format on

}  // namespace norva::app::json
