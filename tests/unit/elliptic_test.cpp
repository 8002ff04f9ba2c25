// The logarithmic approximations of K(m)/K(m') and of K(m): close to the true
// integrals, switched at m = 0.7 exactly.
#include "volume1/elliptic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "elliptic_reference.h"
#include "fatal_of.h"

namespace {

using lk::F;
using lk::volume1::complement;
using lk::volume1::elliptic_k;
using lk::volume1::elliptic_ratio;

TEST(EllipticRatio, FollowsTheTrueRatioOnBothSidesOfTheSwitch) {
  // K(m)/K(m') from the arithmetic-geometric mean, to 1e-9.
  const struct {
    float m, ratio;
  } cases[] = {{0.3f, 0.6119434f}, {0.5f, 0.7817010f}, {0.9f, 1.3782946f}, {0.99f, 2.1261804f}};
  for (const auto& c : cases) EXPECT_NEAR(elliptic_ratio(c.m).value(), c.ratio, 2e-5) << c.m;
}

TEST(EllipticRatio, SmallModuliKeepTheirDigits) {
  // m' = sqrt(1 - m^2) lies within m^2/2 of 1 and is exactly 1 once m^2 is
  // below 2^-25; the ratio, about pi / ln(16 / m^2), must still follow the
  // true one. 2e-6 allows for pi = 3.14159 (8.4e-7) and the rounding.
  for (float m : {0.124f, 0.05f, 0.01f, 1e-3f, 1.7e-4f, 1e-8f, 1e-20f, 1e-38f, -0.01f}) {
    const double want = reference::elliptic_ratio(std::fabs(m));
    EXPECT_LT(reference::relative_error(elliptic_ratio(m).value(), want), 2e-6) << m;
  }
}

TEST(EllipticRatio, SwitchesJustAboveSevenTenths) {
  // At 0.7 itself the form in sqrt(m'); at the next float above, the form in
  // sqrt(m). The two forms differ there in the sixth digit.
  const float at = 0.7f;
  const float above = std::nextafter(at, 1.0f);
  EXPECT_EQ(elliptic_ratio(at).value(), 0x1.fb571ep-1f);     // .9908990
  EXPECT_EQ(elliptic_ratio(above).value(), 0x1.fb57e6p-1f);  // .9909050
}

TEST(EllipticRatio, RatioOfTheComplementIsTheReciprocal) {
  for (float m : {0.2f, 0.3f, 0.6f}) {
    const F product = elliptic_ratio(m) * elliptic_ratio(complement(m));
    EXPECT_NEAR(product.value(), 1.0f, 1e-6f) << m;
  }
}

TEST(EllipticRatio, ComplementIsTheSquareRootOfOneMinusTheSquare) {
  const struct {
    float m, mc;
  } cases[] = {{0, 1}, {0.6f, 0.8f}, {0.28f, 0.96f}, {0.7f, 0.7141428f}, {1, 0}};
  for (const auto& c : cases) EXPECT_NEAR(complement(c.m).value(), c.mc, 1e-7) << c.m;
}

TEST(EllipticRatio, DegenerateModuliDivideByZero) {
  EXPECT_EQ(fatal_of([] { elliptic_ratio(0); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { elliptic_ratio(1); }), "Division by zero");
}

TEST(EllipticK, NearTheTrueIntegralAndSwitchedOnItsModulus) {
  // The moduli with their complements sqrt(1 - m^2).
  const struct {
    float m, mc, K;
  } cases[] = {{0.5f, 0.8660254f, 1.6857504f}, {0.9f, 0.4358899f, 2.2805491f}, {0.99f, 0.1410674f, 3.3566005f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(elliptic_k(c.m, c.mc).value(), c.K, 3e-3) << c.m;
  }
  // At 0.7 itself pi / (m' + 1) with m' = sqrt(0.51) = 0.7141428: 1.832747.
  const float at = 0.7f;
  const float above = std::nextafter(at, 1.0f);
  EXPECT_NEAR(elliptic_k(at, 0.7141428f).value(), 1.832747, 1e-6);
  EXPECT_EQ(elliptic_k(above, complement(above)).value(), 0x1.d87cb0p+0f);
}

}  // namespace
