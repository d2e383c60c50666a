// Special functions to full double precision through the standard library's mathematical
// special functions, with the domain rules the special-function command reports.
#pragma once

#include <cstdint>

#include "core/support/result.h"

namespace norva::core {

// Fails with Domain at zero and the negative integers; +∞ beyond the double range.
Result<double> gamma_function(double z);
// B(x, y) for arguments where Γ(x), Γ(y) and Γ(x + y) exist, finite also where Γ overflows.
double beta_function(double x, double y);
double error_function(double x);
// J₀ is even and J₁ odd; the library defines them for x ≥ 0 only.
double bessel_j0(double x);
double bessel_j1(double x);
// For |x| ≤ 1.
double legendre_p(std::uint32_t n, double x);

}  // namespace norva::core
