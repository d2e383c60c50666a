#include "core/combinatorics/special_functions.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

bool non_positive_integer(double z) {
  return z <= 0 && z - std::trunc(z) == 0;
}

// The sign of Γ(z) away from its poles: negative on (−1, 0), (−3, −2), …
double gamma_sign(double z) {
  if (z > 0) return 1.0;
  return std::fmod(std::floor(z), 2.0) == 0 ? 1.0 : -1.0;
}

}  // namespace

Result<double> gamma_function(double z) {
  if (non_positive_integer(z)) {
    return make_error(
        ErrorKind::Domain,
        fmt::format("Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z={}", format_plain(z)));
  }
  const double value = std::tgamma(z);
  // Past the double range Γ overflows to +∞; mingw-w64's tgamma answers NaN there.
  if (std::isnan(value) && z > 0) return std::numeric_limits<double>::infinity();
  return value;
}

double beta_function(double x, double y) {
  if (x > 0 && y > 0) return std::beta(x, y);
  // Negative arguments: the ratio of the three Γ values, through their logarithms when any of
  // them leaves the double range.
  const double gx = std::tgamma(x);
  const double gy = std::tgamma(y);
  const double gxy = std::tgamma(x + y);
  const double direct = gx * gy / gxy;
  if (std::isfinite(direct) && direct != 0) return direct;
  const double sign = gamma_sign(x) * gamma_sign(y) * gamma_sign(x + y);
  return sign * std::exp(std::lgamma(x) + std::lgamma(y) - std::lgamma(x + y));
}

double error_function(double x) {
  return std::erf(x);
}

// Both tend to 0 at infinity, where the library's asymptotic form would give NaN.
double bessel_j0(double x) {
  if (std::isinf(x)) return 0.0;
  return std::cyl_bessel_j(0.0, std::fabs(x));
}

double bessel_j1(double x) {
  if (std::isinf(x)) return 0.0;
  const double value = std::cyl_bessel_j(1.0, std::fabs(x));
  return x < 0 ? -value : value;
}

double legendre_p(std::uint32_t n, double x) {
  return std::legendre(n, x);
}

}  // namespace norva::core
