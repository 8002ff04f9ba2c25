// The dispersion law: its step count and its limits at low and high frequency.
#include "volume1/dodur.h"

#include <gtest/gtest.h>

namespace {

using lk::F;
using namespace lk::volume1;

TEST(MicrostripDispersion, StepCountIsCappedAt25) {
  const struct {
    float n, steps;
  } cases[] = {{30, 25}, {25.5f, 25}, {25, 25}, {2.5f, 2.5f}, {0, 0}, {-3, -3}};
  for (const auto& c : cases) EXPECT_EQ(capped_steps(c.n).value(), c.steps) << c.n;
}

// Ke(f) starts at the quasi-static value and rises towards kappa, for wide
// strips (fixed exponent) and narrow ones (exponent growing with f).
TEST(MicrostripDispersion, RisesFromTheStaticValueTowardsKappa) {
  for (const float W : {0.3f, 2.0f}) {
    SCOPED_TRACE(W);
    const Dispersion d = dispersion(W, 1, 10);
    EXPECT_GT(d.Ke0.value(), 1.0f);
    EXPECT_LT(d.Ke0.value(), 10.0f);
    EXPECT_FLOAT_EQ(dispersed_constant(d, 10, 0).value(), d.Ke0.value());
    const float at_f50 = dispersed_constant(d, 10, d.f50).value();
    EXPECT_FLOAT_EQ(at_f50, (10 + d.Ke0.value()) / 2);  // half the way at f50
    EXPECT_GT(dispersed_constant(d, 10, 2000).value(), 9.99f);
  }
}

}  // namespace
