/*
 * Tests convert_polar_vector. A mode of to_cartesian in any case reads the pair as r and an angle
 * in degrees, and any other mode reads it as x and y. Either way the response holds both
 * coordinate sets, the unit vector, the quadrant label and rectangular, cis and Euler texts.
 * theta_deg is normalised into [0, 360), while theta_rad keeps the signed value that the Euler
 * form uses.
 */
#include "core/combinatorics/polar_vector.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace norva::core {
namespace {

TEST(PolarVector, CartesianToPolarReportsEveryForm) {
  // For (0, -1), theta_rad stays at -π/2, so the Euler text shows -1.5708 while the degree forms
  // show 270.
  const PolarVectorResponse v = convert_polar_vector({"to_polar", 0, -1});
  EXPECT_EQ(v.r, 1);
  EXPECT_EQ(v.theta_deg, 270);
  EXPECT_EQ(v.theta_rad, -std::numbers::pi / 2);
  EXPECT_EQ(v.unit_x, 0);
  EXPECT_EQ(v.unit_y, -1);
  EXPECT_EQ(v.quadrant, "Y Ekseni Üzerinde");
  EXPECT_EQ(v.complex_rect, "0.0000 - 1.0000i");
  EXPECT_EQ(v.complex_polar, "1.0000 · cis(270.00°)");
  EXPECT_EQ(v.euler_form, "1.0000 · e^(-1.5708i)");

  // An unrecognised mode is treated as Cartesian input. (-3, -4) gives r = 5 and θ = 180° +
  // atan(4/3) ≈ 233.13°.
  const PolarVectorResponse third = convert_polar_vector({"anything", -3, -4});
  EXPECT_EQ(third.r, 5);
  EXPECT_NEAR(third.theta_deg, 233.13010235415598, 1e-12);
  EXPECT_EQ(third.quadrant, "III. Bölge (-X, -Y)");
  EXPECT_DOUBLE_EQ(third.unit_x, -0.6);
}

TEST(PolarVector, PolarToCartesian) {
  const PolarVectorResponse up = convert_polar_vector({"TO_CARTESIAN", 2, 90});
  EXPECT_GT(up.x, 0);  // cos(pi/2) is not exactly 0
  EXPECT_LT(up.x, 1e-15);
  EXPECT_EQ(up.y, 2);
  EXPECT_EQ(up.quadrant, "I. Bölge (+X, +Y)");

  // A negative length with angle 0 gives x = -1 and y = -0.0, and r is reported as its magnitude
  // 1.
  const PolarVectorResponse back = convert_polar_vector({"to_cartesian", -1, 0});
  EXPECT_EQ(back.x, -1);
  EXPECT_TRUE(std::signbit(back.y));
  EXPECT_EQ(back.r, 1);
  EXPECT_EQ(back.quadrant, "X Ekseni Üzerinde");
  EXPECT_EQ(back.complex_rect, "-1.0000 + 0.0000i");  // -0 counts as y >= 0

  const PolarVectorResponse negative_angle = convert_polar_vector({"to_cartesian", 1, -90});
  EXPECT_EQ(negative_angle.theta_deg, 270);
  EXPECT_EQ(negative_angle.quadrant, "IV. Bölge (+X, -Y)");
}

TEST(PolarVector, Origin) {
  const PolarVectorResponse o = convert_polar_vector({"to_polar", 0, 0});
  EXPECT_EQ(o.r, 0);
  EXPECT_EQ(o.theta_deg, 0);
  EXPECT_EQ(o.unit_x, 0);
  EXPECT_EQ(o.unit_y, 0);
  EXPECT_EQ(o.quadrant, "Orijin (0, 0)");
}

// Lengths near the ends of the double range keep their 45° direction, with unit components ±√0.5.
// In the last case r overflows to infinity but the unit vector stays finite.
TEST(PolarVector, ExtremeLengthsKeepTheirDirection) {
  const double s = std::sqrt(0.5);
  const struct {
    double x, y, r;
  } cases[] = {{1e200, 1e200, std::sqrt(2.0) * 1e200},
               {1e-200, 1e-200, std::sqrt(2.0) * 1e-200},
               {-1.5e308, 1.5e308, INFINITY}};  // the length itself overflows
  for (const auto& c : cases) {
    const PolarVectorResponse v = convert_polar_vector({"to_polar", c.x, c.y});
    EXPECT_DOUBLE_EQ(v.r, c.r) << c.x;
    EXPECT_DOUBLE_EQ(v.unit_x, c.x > 0 ? s : -s) << c.x;
    EXPECT_DOUBLE_EQ(v.unit_y, s) << c.x;
    EXPECT_EQ(v.quadrant, c.x > 0 ? "I. Bölge (+X, +Y)" : "II. Bölge (-X, +Y)") << c.x;
  }
}

// A non-finite angle or coordinate yields the undefined quadrant label instead of a quadrant.
TEST(PolarVector, NonFiniteAngleHasNoQuadrant) {
  for (const PolarVectorRequest& r :
       {PolarVectorRequest{"to_cartesian", 1, INFINITY}, PolarVectorRequest{"to_polar", NAN, 1}}) {
    EXPECT_EQ(convert_polar_vector(r).quadrant, "Tanımsız") << r.mode;
  }
}

}  // namespace
}  // namespace norva::core
