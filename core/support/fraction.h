// Best rational approximation of a float by continued fractions, used by the calculator
// and the Taylor commands, each with its own largest denominator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace norva::core {

struct Fraction {
  std::int64_t numerator = 0;  // carries the sign of the value
  std::int64_t denominator = 1;

  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// No fraction (nullopt) when x is not finite, |x| > 1e9, or no convergent with a
// denominator up to max_denominator lies within 1e-7 of |x|.
std::optional<Fraction> approximate_fraction(double x, std::int64_t max_denominator);

// "h" when the denominator is 1, else "h/k".
std::string fraction_text(const Fraction& f);

// approximate_fraction followed by fraction_text.
std::optional<std::string> format_fraction(double x, std::int64_t max_denominator);

}  // namespace norva::core
