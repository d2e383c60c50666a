#include "core/support/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace norva::core {
namespace {

struct FractionCase {
  double x;
  std::int64_t max_denominator;
  std::optional<std::string> expected;
};

TEST(Fraction, ContinuedFractionApproximation) {
  const double pi = 3.141592653589793;
  const FractionCase cases[] = {
      {0.75, 10000, "3/4"},
      {-2.5, 10000, "-5/2"},
      {0.333333333, 10000, "1/3"},
      {3.0, 10000, "3"},
      {pi, 10000, std::nullopt},  // 355/113 is off by 2.7e-7; the next denominator is too large
      {0.1 + 0.2, 10000, "3/10"},
      {1.5, 10000, "3/2"},
      {1e-7, 10000, "0"},  // 0/1 lies exactly at the tolerance
      {-1e-7, 10000, "0"},
      {1e-6, 10000, std::nullopt},  // 0/1 too far, 1/1000000 too large a denominator
      {0.0, 10000, "0"},
      {std::pow(2.0, 40), 10000, std::nullopt},  // above 1e9
      {1e9, 10000, "1000000000"},
      {std::numeric_limits<double>::infinity(), 10000, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), 10000, std::nullopt},
      // The Taylor commands use other limits.
      {1.0 / 6.0, 50000, "1/6"},
      {-1.0 / 5040.0, 50000, "-1/5040"},
      {1.0 / 362880.0, 50000, std::nullopt},  // 1/9! needs a denominator above 50000
      {1.0 / 362880.0, 1000, std::nullopt},
      {1.0 / 39916800.0, 50000, "0"},  // within 1e-7 of zero
      {0.001, 1000, "1/1000"},
      {0.0011, 1000, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_fraction(c.x, c.max_denominator), c.expected)
        << "x=" << c.x << " D=" << c.max_denominator;
  }
}

TEST(Fraction, KeepsNumeratorSignAndDenominator) {
  EXPECT_EQ(approximate_fraction(-0.75, 100), (Fraction{-3, 4}));
  EXPECT_EQ(fraction_text(Fraction{7, 1}), "7");
  EXPECT_EQ(fraction_text(Fraction{-7, 3}), "-7/3");
}

}  // namespace
}  // namespace norva::core
