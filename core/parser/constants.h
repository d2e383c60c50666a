// The named constants of formulas (e, pi, physical constants). The parser folds them
// into numbers; the evaluator falls back to them for unbound variables.
#pragma once

#include <optional>
#include <string_view>

namespace norva::core {

// Exact match on an already lower-cased name.
std::optional<double> lookup_constant(std::string_view lower_case_name);

}  // namespace norva::core
