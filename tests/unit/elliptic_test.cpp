// The logarithmic approximations of K(m)/K(m') and of K(m): close to the true
// integrals, switched at m = 0.7 exactly.
#include "volume1/elliptic.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(EllipticRatio, DegenerateModuliDivideByZero) {
  EXPECT_EQ(fatal_of([] { elliptic_ratio(0); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { elliptic_ratio(1); }), "Division by zero");
}

TEST(EllipticK, NearTheTrueIntegralAndSwitchedOnItsModulus) {
  const struct {
    float m, K;
  } cases[] = {{0.5f, 1.6857504f}, {0.9f, 2.2805491f}, {0.99f, 3.3566005f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(elliptic_k(c.m, complement(c.m)).value(), c.K, 3e-3) << c.m;
  }
  const float at = 0.7f;
  const float above = std::nextafter(at, 1.0f);
  EXPECT_EQ(elliptic_k(at, complement(at)).value(), (lk::PI / (complement(at) + 1)).value());
  EXPECT_EQ(elliptic_k(above, complement(above)).value(), 0x1.d87cb0p+0f);
}

}  // namespace
