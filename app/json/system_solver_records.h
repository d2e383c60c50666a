// JSON descriptions of the equation-system solver's request and answer.
#pragma once

#include "app/json/codec.h"
#include "core/linalg/equation_system.h"

namespace norva::app::json {

// clang-format off
NORVA_JSON_RECORD(core::SystemSolverRequest,
                  field("equations", &R::equations),
                  field("variables", &R::variables),
                  field("initial_guesses", &R::initial_guesses),
                  field("method", &R::method),
                  field("tolerance", &R::tolerance),
                  field("max_iterations", &R::max_iterations));

// Read and written as an object with "name" and "value" keys, and known to the catalog as
// "SolutionValue", so no other described type may end in that name.
NORVA_JSON_RECORD(core::SolutionValue,
                  field("name", &R::name),
                  field("value", &R::value));

// A record reached from both arguments and results is marked read and written separately, and its
// fields are described once per direction.
NORVA_JSON_RECORD(core::SolverStep,
                  field("iteration", &R::iteration),
                  field("values", &R::values),
                  field("error_norm", &R::error_norm));

// Ten keys written in this order, with "stalled" last, and the interface shape lists the fields in
// the same order because it reads this list.
NORVA_JSON_RECORD(core::SystemSolverResponse,
                  field("converged", &R::converged),
                  field("iterations", &R::iterations),
                  field("solutions", &R::solutions),
                  field("steps", &R::steps),
                  field("extracted_matrix_a", &R::extracted_matrix_a),
                  field("extracted_vector_b", &R::extracted_vector_b),
                  field("diagonal_dominant", &R::diagonal_dominant),
                  field("residuals", &R::residuals),
                  field("summary", &R::summary),
                  field("stalled", &R::stalled));
// clang-format on

}  // namespace norva::app::json
