/*
 * Fixes the output of the number formatters on edge values. format_plain writes the shortest
 * round-trip digits without an exponent. format_debug keeps a trailing ".0" and switches to
 * exponent form at the magnitudes shown. format_fixed and format_exponent_fixed round the exact
 * binary value. NaN and infinity print as NaN, inf and -inf in every form the tests cover.
 */
#include "core/support/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace norva::core {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The factorial is computed in double. 170! is about 7.26e306, the largest factorial below the
// double maximum, which makes it a long exact integer to print.
double factorial(int n) {
  double r = 1;
  for (int i = 2; i <= n; ++i) r *= i;
  return r;
}

TEST(FormatPlain, ShortestRoundTripWithoutExponent) {
  const std::pair<double, const char*> cases[] = {
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-4.0, "-4"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1.5707963267948966, "1.5707963267948966"},
      {0.0, "0"},
      {-0.0, "-0"},
      {123.5, "123.5"},
      {kNaN, "NaN"},
      {kInf, "inf"},
      {-kInf, "-inf"},
  };
  for (const auto& [x, expected] : cases) EXPECT_EQ(format_plain(x), expected) << expected;
  // 5e-324 is the smallest subnormal double, so its plain form has 323 zeros after the point
  // before the 5.
  EXPECT_EQ(format_plain(5e-324), "0." + std::string(323, '0') + "5");
}

TEST(FormatDebug, KeepsPointZeroAndSwitchesToExponentAtTheEdges) {
  // 0.0001 stays plain but 0.00001 becomes 1e-5, and 9999999999999998 stays plain but 1e16
  // switches. So the exponent form starts within each of these pairs.
  const std::pair<double, const char*> cases[] = {
      {1.0, "1.0"},       {0.0001, "0.0001"},
      {0.00001, "1e-5"},  {1e16, "1e16"},
      {1.5e16, "1.5e16"}, {-2.0, "-2.0"},
      {0.0, "0.0"},       {9999999999999998.0, "9999999999999998.0"},
      {0.25, "0.25"},     {kNaN, "NaN"},
      {-kInf, "-inf"},
  };
  for (const auto& [x, expected] : cases) EXPECT_EQ(format_debug(x), expected) << expected;
}

TEST(FormatFixed, RoundsTheExactBinaryValue) {
  // Exact ties round to even, so 2.5 gives 2 and 3.5 gives 4. 0.125 and 0.375 are exact in binary
  // and go to 0.12 and 0.38 the same way.
  EXPECT_EQ(format_fixed(2.5, 0), "2");
  EXPECT_EQ(format_fixed(3.5, 0), "4");
  EXPECT_EQ(format_fixed(0.125, 2), "0.12");
  EXPECT_EQ(format_fixed(0.375, 2), "0.38");
  EXPECT_EQ(format_fixed(1.005, 2), "1.00");  // 1.005 is slightly below in binary
  EXPECT_EQ(format_fixed(-0.0, 4), "-0.0000");
  EXPECT_EQ(format_fixed(0.5, 10), "0.5000000000");
  EXPECT_EQ(format_fixed(kNaN, 3), "NaN");
  EXPECT_EQ(format_fixed(kInf, 3), "inf");
  EXPECT_EQ(format_fixed(-kInf, 0), "-inf");
}

TEST(FormatFixed, PrintsEveryDigitOfHugeValues) {
  const std::string text = format_fixed(factorial(170), 0);
  EXPECT_EQ(text.size(), 307u);
  EXPECT_EQ(text.substr(0, 6), "725741");
  EXPECT_EQ(text.find('e'), std::string::npos);
}

TEST(FormatExponent, ShortestAndFixedDigitForms) {
  EXPECT_EQ(format_exponent(1500), "1.5e3");
  EXPECT_EQ(format_exponent(1e-7), "1e-7");
  EXPECT_EQ(format_exponent(-2.5), "-2.5e0");
  EXPECT_EQ(format_exponent(0.0), "0e0");
  EXPECT_EQ(format_exponent_fixed(std::pow(2.0, 40), 8), "1.09951163e12");
  EXPECT_EQ(format_exponent_fixed(0.0, 2), "0.00e0");
  EXPECT_EQ(format_exponent_fixed(3.55e-15, 2), "3.55e-15");
  EXPECT_EQ(format_exponent_fixed(1.5e12, 8), "1.50000000e12");
  EXPECT_EQ(format_exponent_fixed(-2e-7, 8), "-2.00000000e-7");
  EXPECT_EQ(format_exponent_fixed(1e300, 1), "1.0e300");
  EXPECT_EQ(format_exponent_fixed(kNaN, 2), "NaN");
  EXPECT_EQ(format_exponent(-kInf), "-inf");
}

TEST(Rounding, HalvesAwayFromZeroAndSaturates) {
  EXPECT_EQ(round_half_away(2.5), 3.0);
  EXPECT_EQ(round_half_away(-2.5), -3.0);
  // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 and flooring would give 1, so
  // the expected 0 shows the helper does not round that way.
  EXPECT_EQ(round_half_away(0.49999999999999994), 0.0);
  // Values out of range clamp to the int64 limits, NaN gives 0, and values in range truncate
  // toward zero, so -7.9 gives -7.
  EXPECT_EQ(saturating_to_int64(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturating_to_int64(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(saturating_to_int64(kNaN), 0);
  EXPECT_EQ(saturating_to_int64(-7.9), -7);
}

}  // namespace
}  // namespace norva::core
