#include "core/combinatorics/special_functions.h"

#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/support/number_format.h"

namespace norva::core {

namespace {

constexpr double kSqrtTwoPi = 2.5066282746310002;

constexpr double kLanczosBase = 0.9999999999998099;
constexpr std::array<double, 8> kLanczos = {
    676.5203681218851,  -1259.1392167224028, 771.3234287776531,    -176.6150291621406,
    12.507343278686905, -0.1385710958311026, 9.984369578019572e-6, 1.5056327351493116e-7};

// c[0] + c[1] t + c[2] t^2 + ... by Horner's rule.
template <std::size_t N>
double polynomial(const std::array<double, N>& c, double t) {
  double sum = 0.0;
  for (std::size_t i = N; i-- > 0;) sum = sum * t + c[i];
  return sum;
}

// Small arguments (|x| <= 3): series in (x/3)^2. Large arguments: modulus and phase in 3/|x|,
// J(x) = f(3/x) cos(theta(3/x)) / sqrt(x).
constexpr std::array<double, 7> kJ0Small = {1.0,       -2.2499997, 1.2656208, -0.3163866,
                                            0.0444479, -0.0039444, 0.0002100};
constexpr std::array<double, 7> kJ0Modulus = {0.79788456, -0.00000077, -0.00552740, -0.00009512,
                                              0.00137237, -0.00072805, 0.00014476};
constexpr std::array<double, 7> kJ0Phase = {-0.78539816, -0.04166397, -0.00003954, 0.00262573,
                                            -0.00054125, -0.00029333, 0.00013558};
// J1(x) / x
constexpr std::array<double, 7> kJ1Small = {0.5,        -0.56249985, 0.21093573, -0.03954289,
                                            0.00443319, -0.00031761, 0.00001109};
constexpr std::array<double, 7> kJ1Modulus = {0.79788456,  0.00000156, 0.01659667, 0.00017105,
                                              -0.00249511, 0.00113653, -0.00020033};
constexpr std::array<double, 7> kJ1Phase = {-2.35619449, 0.12499612, 0.00005650, -0.00637879,
                                            0.00074348,  0.00079824, -0.00029166};

double bessel_far(const std::array<double, 7>& modulus, const std::array<double, 7>& phase,
                  double ax) {
  const double t = 3.0 / ax;
  return polynomial(modulus, t) * std::cos(ax + polynomial(phase, t)) / std::sqrt(ax);
}

}  // namespace

Result<double> gamma_function(double z) {
  if (z <= 0 && z - std::trunc(z) == 0) {
    return make_error(
        ErrorKind::Domain,
        fmt::format("Gamma fonksiyonu negatif tam sayılarda tanımsızdır: z={}", format_plain(z)));
  }
  if (z < 0.5) {
    Result<double> mirrored = gamma_function(1 - z);
    if (!mirrored) return mirrored;
    return std::numbers::pi / (std::sin(std::numbers::pi * z) * *mirrored);
  }
  const double w = z - 1;
  const double t = w + 7.5;
  double sum = kLanczosBase;
  for (std::size_t i = 0; i < kLanczos.size(); ++i) sum += kLanczos[i] / (w + (i + 1));
  return kSqrtTwoPi * std::pow(t, w + 0.5) * std::exp(-t) * sum;
}

double erf_approx(double x) {
  const double a = std::fabs(x);
  const double u = 1 / (1 + 0.3275911 * a);
  const double tail =
      u *
      (0.254829592 + u * (-0.284496736 + u * (1.421413741 + u * (-1.453152027 + u * 1.061405429))));
  const double value = 1 - tail * std::exp(-a * a);
  return x < 0 ? -value : value;
}

double bessel_j0(double x) {
  const double ax = std::fabs(x);
  if (ax <= 3) {
    const double t = x / 3;
    return polynomial(kJ0Small, t * t);
  }
  return bessel_far(kJ0Modulus, kJ0Phase, ax);
}

double bessel_j1(double x) {
  const double ax = std::fabs(x);
  if (ax <= 3) {
    const double t = x / 3;
    return x * polynomial(kJ1Small, t * t);
  }
  const double value = bessel_far(kJ1Modulus, kJ1Phase, ax);
  return x < 0 ? -value : value;
}

double legendre_p(std::uint32_t n, double x) {
  if (n == 0) return 1.0;
  if (n == 1) return x;
  double previous = x;                   // P_{k-1}
  double current = (3 * x * x - 1) / 2;  // P_k
  for (std::uint32_t k = 2; k < n; ++k) {
    const double next = ((2.0 * k + 1) * x * current - k * previous) / (k + 1);
    previous = current;
    current = next;
  }
  return current;
}

}  // namespace norva::core
