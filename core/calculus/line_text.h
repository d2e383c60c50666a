// The text of a line y = m·x + b as the derivative screens show it.
#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/support/number_format.h"

namespace norva::core {

// "y = {m:.4}·x + {b:.4}", with "- |b|" when b is negative or NaN.
inline std::string line_equation(double slope, double intercept) {
  const bool minus = intercept < 0 || std::isnan(intercept);
  return fmt::format("y = {}·x {} {}", format_fixed(slope, 4), minus ? "-" : "+",
                     format_fixed(std::fabs(intercept), 4));
}

}  // namespace norva::core
