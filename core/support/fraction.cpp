/*
 * Finds a fraction close to a double by walking the continued-fraction convergents of its absolute
 * value and taking the first one within kTolerance, then restoring the sign. The saturating
 * helpers keep the convergent recurrences from wrapping, and fraction_text and format_fraction
 * render the result as "h" or "h/k".
 */
#include "core/support/fraction.h"

#include <cmath>
#include <limits>

#include "core/support/number_format.h"

namespace norva::core {
namespace {

constexpr double kTolerance = 1e-7;
constexpr int kMaxPartialQuotients = 25;

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) {
    // On overflow the result pins to the int64 limit that has the sign of the true result, instead
    // of wrapping.
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

std::int64_t saturating_mul(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) {
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
  }
  return out;
}

bool close_enough(double c, std::int64_t h, std::int64_t k) {
  return std::fabs(c - static_cast<double>(h) / static_cast<double>(k)) <= kTolerance;
}

}  // namespace

std::optional<Fraction> approximate_fraction(double x, std::int64_t max_denominator) {
  if (!std::isfinite(x) || std::fabs(x) > 1e9) return std::nullopt;
  const double c = std::fabs(x);

  // Convergent recurrences: h(n) = a*h(n-1) + h(n-2), likewise k.
  std::int64_t h_prev = 1, h_prev2 = 0;
  std::int64_t k_prev = 0, k_prev2 = 1;
  double remainder = c;
  std::optional<Fraction> answer;

  // Example 0.75: a = 0 gives 0/1, a = 1 gives 1/1, and the remainder 1/(1/3) ≈ 3 gives 3/4, which
  // is within tolerance.
  for (int i = 0; i < kMaxPartialQuotients; ++i) {
    const double floor_value = std::floor(remainder);
    const std::int64_t a = saturating_to_int64(floor_value);
    const std::int64_t h = saturating_add(saturating_mul(a, h_prev), h_prev2);
    const std::int64_t k = saturating_add(saturating_mul(a, k_prev), k_prev2);
    if (k > max_denominator || k < 1) break;  // fall back to the previous convergent
    h_prev2 = h_prev;
    h_prev = h;
    k_prev2 = k_prev;
    k_prev = k;
    if (close_enough(c, h, k)) {
      answer = Fraction{h, k};
      break;
    }
    const double fractional = remainder - static_cast<double>(a);
    // A remainder that is almost an integer means the expansion has ended; dividing by it would
    // give a huge or infinite next quotient.
    if (std::fabs(fractional) < 1e-12) break;
    remainder = 1.0 / fractional;
  }

  if (!answer) {
    // Without an answer from the loop, the last accepted convergent is still used if it lies
    // within tolerance. If no convergent was accepted, k_prev is still 0 and nothing is returned.
    if (k_prev < 1 || k_prev > max_denominator || !close_enough(c, h_prev, k_prev)) {
      return std::nullopt;
    }
    answer = Fraction{h_prev, k_prev};
  }
  if (x < 0) answer->numerator = -answer->numerator;
  return answer;
}

std::string fraction_text(const Fraction& f) {
  if (f.denominator == 1) return std::to_string(f.numerator);
  return std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
}

std::optional<std::string> format_fraction(double x, std::int64_t max_denominator) {
  auto f = approximate_fraction(x, max_denominator);
  if (!f) return std::nullopt;
  return fraction_text(*f);
}

}  // namespace norva::core
