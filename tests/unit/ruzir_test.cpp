// The coupled microstrip's capacitance decomposition.
#include "volume1/ruzir.h"

#include <gtest/gtest.h>

namespace {

using namespace lk::volume1;

// With an air substrate each mode's capacitance equals its air value: both
// effective dielectric constants are 1.
TEST(CoupledMicrostrip, AirSubstrateHasUnitEffectiveConstants) {
  for (const float S : {0.1f, 1.0f, 3.0f}) {
    SCOPED_TRACE(S);
    const CoupledMicrostrip c = coupled_microstrip(1.5f, S, 1, 1);
    EXPECT_NEAR(c.Kee.value(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.Keo.value(), 1.0f, 1e-5f);
  }
}

// Closer strips couple more: the even-mode impedance rises, the odd-mode one
// falls.
TEST(CoupledMicrostrip, CouplingGrowsAsTheSpacingShrinks) {
  const CoupledMicrostrip wide = coupled_microstrip(1, 1, 1, 10);
  const CoupledMicrostrip close = coupled_microstrip(1, 0.1f, 1, 10);
  EXPECT_GT(close.Zce.value(), wide.Zce.value());
  EXPECT_LT(close.Zco.value(), wide.Zco.value());
  EXPECT_GT(coupling_coefficient(close).value(), coupling_coefficient(wide).value());
}

}  // namespace
