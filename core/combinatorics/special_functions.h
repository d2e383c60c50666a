// Special functions by their classical approximations: Gamma (Lanczos, g = 7, with the
// reflection formula below 1/2), erf (Abramowitz-Stegun 7.1.26, |error| < 1.5e-7), the
// Bessel functions J0 and J1 (Abramowitz-Stegun 9.4.1/9.4.3 and 9.4.4/9.4.6, |error| below
// about 1e-7) and Legendre polynomials by their three-term recurrence.
#pragma once

#include <cstdint>

#include "core/support/result.h"

namespace norva::core {

// Fails with Domain at zero and the negative integers.
Result<double> gamma_function(double z);
double erf_approx(double x);
double bessel_j0(double x);
double bessel_j1(double x);
double legendre_p(std::uint32_t n, double x);

}  // namespace norva::core
