// The physics of the three-port conversion: the three-port matrix of a
// two-port, its sums, the stability parameter, the angle rule, the
// equivalent two-port with an impedance in the common lead, the circles and
// the renumbering of ports.
#include <gtest/gtest.h>

#include <cmath>

#include "fatal_of.h"
#include "volume2/deduvoz.h"

namespace {

using lk::F;
namespace v2 = lk::volume2;

v2::TwoPort entered(const float (&mag_deg)[4][2]) {
  v2::Cx s[4];
  for (int k = 0; k < 4; ++k) s[k] = v2::parts_of_radians(mag_deg[k][0], v2::radians_of(mag_deg[k][1]));
  return {s[0], s[1], s[2], s[3]};
}

struct Three {
  v2::Polar3 polar;
  v2::Matrix3 parts;
};

Three three_port(const v2::TwoPort& s) {
  const v2::Matrix3 n = v2::numerators(s, v2::delta_of(s));
  const v2::Cx d = v2::denominator(s);
  Three t;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      t.polar[i][j] = v2::quotient_polar(n[i][j], d);
      t.parts[i][j] = v2::parts_of(t.polar[i][j]);
    }
  }
  return t;
}

const float kWorked[4][2] = {{0.5f, 0}, {0.1f, 0}, {2, 0}, {0.5f, 0}};
const float kSkewed[4][2] = {{0.6f, -120}, {0.05f, 40}, {2.2f, 85}, {0.45f, -30}};

TEST(Deduvoz, WorkedTransistor) {
  const v2::TwoPort s = entered(kWorked);
  EXPECT_NEAR(v2::denominator(s).re.value(), 0.9, 1e-6);
  EXPECT_NEAR(v2::delta_of(s).re.value(), 0.05, 1e-6);
  EXPECT_NEAR(v2::stability_k(s).value(), (1 - 0.25 - 0.25 + 0.0025) / 0.4, 1e-6);
  const Three t = three_port(s);
  EXPECT_NEAR(t.polar[2][2].mag.value(), 3.1 / 0.9, 1e-5);
  EXPECT_NEAR(t.polar[0][2].mag.value(), 0.8 / 0.9, 1e-6);
  // S'(1,1) = -0.15 / 0.9: magnitude 0.167 at atan(0) + 180.
  EXPECT_NEAR(t.polar[0][0].mag.value(), 0.15 / 0.9, 1e-6);
  EXPECT_FLOAT_EQ(t.polar[0][0].ang.value(), 180.0f);
}

// Every row and every column of the three-port matrix sums to 1, and every
// angle lies between -90 and 270 degrees.
TEST(Deduvoz, RowsAndColumnsSumToOne) {
  for (const auto* device : {&kWorked, &kSkewed}) {
    const Three t = three_port(entered(*device));
    for (int i = 0; i < 3; ++i) {
      double row_re = 0, row_im = 0, col_re = 0, col_im = 0;
      for (int j = 0; j < 3; ++j) {
        row_re += t.parts[i][j].re.value();
        row_im += t.parts[i][j].im.value();
        col_re += t.parts[j][i].re.value();
        col_im += t.parts[j][i].im.value();
        EXPECT_GE(t.polar[i][j].ang.value(), -90.0f);
        EXPECT_LT(t.polar[i][j].ang.value(), 270.0f);
      }
      EXPECT_NEAR(row_re, 1, 1e-5);
      EXPECT_NEAR(row_im, 0, 1e-5);
      EXPECT_NEAR(col_re, 1, 1e-5);
      EXPECT_NEAR(col_im, 0, 1e-5);
    }
  }
}

// Grounding port 3 (Z = 0) gives back the entered two-port and its K.
TEST(Deduvoz, GroundedCommonLeadReproducesTheTwoPort) {
  for (const auto* device : {&kWorked, &kSkewed}) {
    const v2::TwoPort s = entered(*device);
    const v2::TwoPort e = v2::equivalent_two_port(three_port(s).parts, 0, 0);
    const v2::Cx in[4] = {s.s11, s.s12, s.s21, s.s22};
    const v2::Cx out[4] = {e.s11, e.s12, e.s21, e.s22};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(out[k].re.value(), in[k].re.value(), 2e-5) << k;
      EXPECT_NEAR(out[k].im.value(), in[k].im.value(), 2e-5) << k;
    }
    EXPECT_NEAR(v2::stability_k(e).value(), v2::stability_k(s).value(), 1e-4);
  }
}

// With a pure reactance in the common lead the equivalent S11 and S22 lie on
// their circles.
TEST(Deduvoz, ReactanceCirclesHoldTheEquivalentReflections) {
  const Three t = three_port(entered(kSkewed));
  const v2::Circle c1 = v2::reactance_circle(1, t.parts, t.polar);
  const v2::Circle c2 = v2::reactance_circle(2, t.parts, t.polar);
  for (float X : {-3.0f, -0.5f, 0.0f, 0.7f, 4.0f}) {
    const v2::TwoPort e = v2::equivalent_two_port(t.parts, 0, X);
    EXPECT_NEAR(std::hypot(e.s11.re.value() - c1.xc.value(), e.s11.im.value() - c1.yc.value()), c1.rc.value(), 1e-4)
        << X;
    EXPECT_NEAR(std::hypot(e.s22.re.value() - c2.xc.value(), e.s22.im.value() - c2.yc.value()), c2.rc.value(), 1e-4)
        << X;
  }
}

TEST(Deduvoz, AnglesAndRenumbering) {
  EXPECT_FLOAT_EQ(v2::polar_of({-1, 0}).ang.value(), 180.0f);
  EXPECT_NEAR(v2::polar_of({-1, -1}).ang.value(), 225.0, 1e-3);
  EXPECT_NEAR(v2::polar_of({1, -1}).ang.value(), -45.0, 1e-3);
  EXPECT_FLOAT_EQ(v2::polar_of({3, 4}).mag.value(), 5.0f);
  EXPECT_EQ(fatal_of([] { v2::polar_of({0, 1}); }), "Division by zero");

  v2::Matrix3 m;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[i][j] = {F(10 * (i + 1) + (j + 1)), F(-(10 * (i + 1) + (j + 1)))};
  }
  const v2::Matrix3 p1 = v2::renumbered(m, {3, 2, 1});
  EXPECT_EQ(p1[0][0].re.value(), 33.0f);
  EXPECT_EQ(p1[0][1].re.value(), 32.0f);
  EXPECT_EQ(p1[2][0].im.value(), -13.0f);
  const v2::Matrix3 p2 = v2::renumbered(m, {1, 3, 2});
  EXPECT_EQ(p2[0][1].re.value(), 13.0f);
  EXPECT_EQ(p2[1][1].re.value(), 33.0f);
  EXPECT_EQ(p2[2][2].re.value(), 22.0f);
}

TEST(Deduvoz, ZeroDenominatorsStop) {
  // S11 + S12 + S21 + S22 = 4: D = 0, the three-port divides by zero.
  const v2::TwoPort s = entered({{1, 0}, {1, 0}, {1, 0}, {1, 0}});
  EXPECT_EQ(fatal_of([&] { v2::quotient_polar(v2::numerators(s, v2::delta_of(s))[0][0], v2::denominator(s)); }),
            "Division by zero");
  // Z = -1 in the common lead.
  const Three t = three_port(entered(kWorked));
  EXPECT_EQ(fatal_of([&] { v2::equivalent_two_port(t.parts, -1, 0); }), "Division by zero");
}

}  // namespace
