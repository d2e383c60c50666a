// Number formatting: the textual forms of a 64-bit float used in every message.
//
//   format_plain          {x}     shortest round-trip digits, never an exponent, no ".0"
//   format_debug          {x:?}   as plain, keeps ".0", exponent below 1e-4 and from 1e16 on
//   format_fixed          {x:.N}  N digits after the point, correctly rounded
//   format_exponent       {x:e}   shortest digits in exponent form, e.g. 1.5e3, 1e-7
//   format_exponent_fixed {x:.Ne} N digits after the point in exponent form
//
// Special values are "NaN", "inf" and "-inf" in every form. Exponents carry no plus
// sign and no padding.
#pragma once

#include <cstdint>
#include <string>

namespace norva::core {

std::string format_plain(double x);
std::string format_debug(double x);
std::string format_fixed(double x, int digits);
std::string format_exponent(double x);
std::string format_exponent_fixed(double x, int digits);

// Rounds to the nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
double round_half_away(double x);

// Converts to a signed 64-bit integer, saturating at the range; NaN gives 0.
std::int64_t saturating_to_int64(double x);

}  // namespace norva::core
