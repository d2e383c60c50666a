/*
 * Maps an already lower-cased method keyword to an OdeMethod by table lookup, falling back to RK4,
 * so an unmatched name still selects a method.
 */
#include "core/differential/ode_stepper.h"

#include <array>

#include "core/support/keyword_table.h"

namespace norva::core {

// Any other keyword runs RK4.
constexpr std::array<Keyword<OdeMethod>, 4> kOdeMethods{{
    {"euler", OdeMethod::Euler},
    {"heun", OdeMethod::Heun},
    {"rk4", OdeMethod::Rk4},
    {"rk8", OdeMethod::Rk8},
}};

OdeMethod ode_method_from_keyword(std::string_view keyword) {
  return keyword_or<OdeMethod>(kOdeMethods, keyword, OdeMethod::Rk4);
}

}  // namespace norva::core
