#include "core/differential/ode_stepper.h"

namespace norva::core {

OdeMethod ode_method_from_keyword(std::string_view keyword) {
  if (keyword == "euler") return OdeMethod::Euler;
  if (keyword == "heun") return OdeMethod::Heun;
  if (keyword == "rk8") return OdeMethod::Rk8;
  return OdeMethod::Rk4;
}

}  // namespace norva::core
