// Coupled strip line physics: edge- and broadside-coupled modes, and the fit
// of the broadside separation.
#include "volume1/dozod.h"

#include <gtest/gtest.h>

#include "fatal_of.h"

namespace {

using namespace lk::volume1;

TEST(CoupledStripLine, EvenAndOddModesOfBothGeometries) {
  // W = 2, T = .002, S = .5, 2H = 4, Kappa = 2.2.
  const CoupledModes c = coplanar_strips(2, 0.002f, 0.5, 2, 2.2);
  // Compared bit for bit through hexadecimal literals, so even a reordered operation that moves
  // the last bit fails; the decimals are rounded.
  EXPECT_EQ(c.Zce.value(), 0x1.4699f4p+6f);  // 81.65034
  EXPECT_EQ(c.Zco.value(), 0x1.865e8cp+5f);  // 48.79617
  // C agrees with (Zce - Zco) / (Zce + Zco): 32.85417 / 130.4465 = .25186.
  EXPECT_EQ(c.C.value(), 0x1.01e76ep-2f);    // .2518594
  const CoupledModes b = broadside_strips(2, 0.002f, 0.5, 2, 2.2);
  EXPECT_EQ(b.Zce.value(), 0x1.b986fcp+6f);  // 110.3818
  EXPECT_EQ(b.Zco.value(), 0x1.65ab5cp+4f);  // 22.35434
  EXPECT_EQ(b.C.value(), 0x1.538bdap-1f);    // .6631764
}

TEST(CoupledStripLine, BroadsideFitsUpToEqualityWhichThenDividesByZero) {
  // 2H - 2T = 4 - 1 = 3.
  EXPECT_TRUE(broadside_fits(0.5, 3, 2));
  EXPECT_FALSE(broadside_fits(0.5, 3.0001f, 2));
  EXPECT_TRUE(broadside_fits(0.5, 2.9999f, 2));
  // The arguments run W, T, S, H, Kappa: T = .5 and S = 3 with H = 2 are the equality accepted
  // above, so passing broadside_fits does not guarantee a result.
  EXPECT_EQ(fatal_of([] { broadside_strips(2, 0.5, 3, 2, 2.2); }), "Division by zero");
}

// Each call spoils one value of W = 2, T = .01, S = 1, H = 2; the fourth argument is H, half the
// spacing.
TEST(CoupledStripLine, DegenerateInputsStop) {
  EXPECT_EQ(fatal_of([] { coplanar_strips(2, 0.01f, 0, 2, 2.2); }), "Division by zero");   // S = 0
  EXPECT_EQ(fatal_of([] { coplanar_strips(2, 0.01f, 1, 0, 2.2); }), "Division by zero");   // 2H = 0
  EXPECT_EQ(fatal_of([] { coplanar_strips(2, 0, 1, 2, 2.2); }), "Illegal function call");  // T = 0
  EXPECT_EQ(fatal_of([] { coplanar_strips(2, 5, 1, 2, 2.2); }), "Illegal function call");  // T > 2H
}

}  // namespace
