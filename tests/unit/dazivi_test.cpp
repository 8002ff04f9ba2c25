// Circular waveguide physics: expected values worked in single precision by
// hand calculation.
#include <gtest/gtest.h>

#include "fatal_of.h"
#include "waveguide_expect.h"
#include "volume1/dazivi.h"

namespace {

using lk::F;

TEST(Dazivi, RowAtTenGigahertzInAOneInchGuide) {
  const F d = 2.54;
  const F fc = lk::volume1::kTe11 / d;
  EXPECT_EQ(fc.value(), 6.921259880065918f);
  waveguide_expect::expect_row(lk::volume1::circular_row(d, fc, (F(10) - fc) / fc, 1),
                               {10.0f, 3.0f, 4.156468868255615f, 522.3168334960938f,
                                0.05864272639155388f});
}

TEST(Dazivi, ARowAtTheCutoffTestValueStops) {
  // The roots vanish slightly above 17.58 / D: a row at 17.58 / D itself
  // takes the square root of a negative number.
  const F d = 2.54;
  EXPECT_EQ(fatal_of([&] { lk::volume1::circular_row(d, lk::volume1::kTe11 / d, 0, 1); }),
            "Illegal function call");
}

}  // namespace
