/*
 * Implements the header's formats on top of std::to_chars. The shortest forms split shortest
 * round-trip scientific output into a digit string and a decimal exponent, then lay these out
 * either positionally or as mantissa and exponent. The fixed-precision forms let to_chars do the
 * rounding and only compact the exponent. Each public function handles NaN, the infinities and the
 * zeros first, and with_sign prepends "-" from the sign bit, so -0 keeps its sign.
 */
#include "core/support/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace norva::core {
namespace {

// Shortest round-trip digits of a finite, non-zero |x|: "d1d2...dn" and the decimal
// exponent of d1 (value = 0.d1d2... * 10^(exp+1)).
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits shortest_digits(double magnitude) {
  std::array<char, 64> buffer{};
  // Without a precision, scientific to_chars gives the shortest digits that read back to the same
  // double. For example 1500 gives "1.5e+03", which becomes digits "15" and exponent 3.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                 std::chars_format::scientific);
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  DecimalDigits out;
  const auto e_pos = text.find('e');
  for (char c : text.substr(0, e_pos)) {
    if (c != '.') out.digits.push_back(c);
  }
  std::string_view exponent_text = text.substr(e_pos + 1);
  if (!exponent_text.empty() && exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), out.exponent);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string special_text(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-inf" : "inf";
}

// Positional text of shortest digits, e.g. ("15", 2) -> "150", ("15", -3) -> "0.0015".
std::string positional(const DecimalDigits& d, bool keep_point_zero) {
  std::string out;
  const int n = static_cast<int>(d.digits.size());
  // Below 1, the point lies -exponent - 1 zeros before the first digit.
  if (d.exponent < 0) {
    out = "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
  } else if (d.exponent + 1 >= n) {
    out = d.digits;
    out.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
    if (keep_point_zero) out += ".0";
  } else {
    out = d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
    out += '.';
    out += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
  }
  return out;
}

std::string exponential(const DecimalDigits& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    out += '.';
    out += d.digits.substr(1);
  }
  out += 'e';
  out += std::to_string(d.exponent);
  return out;
}

// Turns the "e+05" / "e-07" tail of a printf-style number into "e5" / "e-7".
std::string compact_exponent(std::string_view text) {
  const auto e_pos = text.find('e');
  if (e_pos == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, e_pos + 1));
  std::string_view exponent = text.substr(e_pos + 1);
  if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
    if (exponent.front() == '-') out += '-';
    exponent.remove_prefix(1);
  }
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  out += exponent;
  return out;
}

std::string with_sign(double x, std::string body) {
  return std::signbit(x) ? "-" + body : body;
}

}  // namespace

std::string format_plain(double x) {
  if (!std::isfinite(x)) return special_text(x);
  if (x == 0.0) return std::signbit(x) ? "-0" : "0";
  return with_sign(x, positional(shortest_digits(std::fabs(x)), false));
}

std::string format_debug(double x) {
  if (!std::isfinite(x)) return special_text(x);
  if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";
  const double magnitude = std::fabs(x);
  const DecimalDigits d = shortest_digits(magnitude);
  // These cut-offs choose exponent form: 0.00001 prints as "1e-5", while 0.0001 is not below 1e-4
  // and stays "0.0001".
  if (magnitude < 1e-4 || magnitude >= 1e16) return with_sign(x, exponential(d));
  return with_sign(x, positional(d, true));
}

std::string format_fixed(double x, int digits) {
  if (!std::isfinite(x)) return special_text(x);
  digits = std::max(digits, 0);
  // The integer part of a double has at most 309 digits; the fraction part `digits`.
  std::string buffer(static_cast<std::size_t>(digits) + 330, '\0');
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::fixed, digits);
  // If to_chars cannot fit the text in the buffer, the result is the NaN text rather than a
  // truncated number.
  if (ec != std::errc()) return special_text(std::numeric_limits<double>::quiet_NaN());
  buffer.resize(static_cast<std::size_t>(end - buffer.data()));
  return buffer;
}

std::string format_exponent(double x) {
  if (!std::isfinite(x)) return special_text(x);
  if (x == 0.0) return std::signbit(x) ? "-0e0" : "0e0";
  return with_sign(x, exponential(shortest_digits(std::fabs(x))));
}

std::string format_exponent_fixed(double x, int digits) {
  if (!std::isfinite(x)) return special_text(x);
  digits = std::max(digits, 0);
  // Scientific output needs a sign, one digit, the point, `digits` digits and a short exponent, so
  // 32 spare bytes cover the rest.
  std::string buffer(static_cast<std::size_t>(digits) + 32, '\0');
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::scientific, digits);
  if (ec != std::errc()) return special_text(std::numeric_limits<double>::quiet_NaN());
  return compact_exponent(
      std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

double round_half_away(double x) {
  // Not std::round: mingw-w64's adds 0.5 and floors, which takes 0.49999999999999994 up to 1.
  // x - trunc(x) is exact, so this compares the true fraction with one half.
  const double whole = std::trunc(x);
  // Example: -2.5 has whole part -2 and a fraction of size 0.5, so it becomes -3, while 2.4999
  // stays 2.
  return std::fabs(x - whole) >= 0.5 ? whole + std::copysign(1.0, x) : whole;
}

std::int64_t saturating_to_int64(double x) {
  if (std::isnan(x)) return 0;
  // The literal 9223372036854775807.0 rounds to 2^63, one past the int64 maximum, so this test
  // catches every value the cast could not hold.
  if (x >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

}  // namespace norva::core
