// Ridge waveguide: the resonance function and its normalized cutoff
// wavelength; expected values worked in single precision by hand calculation.
#include <gtest/gtest.h>

#include "fatal_of.h"
#include "waveguide_expect.h"
#include "volume1/zorizad.h"

namespace {

using lk::F;
using lk::volume1::Ridge;

const F kA = 2.286;
const F kB = 1.016;

TEST(Zorizad, TableRidgesAndTheirResonance) {
  const F w = lk::volume1::table_width(kA, 5);
  const F s = lk::volume1::table_spacing(kB, 5);
  // Index 5 gives half of kA as the width but 0.3 of kB as the spacing, so the two tables scale
  // differently.
  EXPECT_EQ(w.value(), 1.1430000066757202f);
  EXPECT_EQ(s.value(), 0.30480003356933594f);
  const lk::volume1::RidgeResonance f({kA, kB, w, s});
  // The value is well away from zero, so this pins the function itself and not just the place of
  // its root.
  EXPECT_EQ(f(3).value(), 0.44656944274902344f);
}

TEST(Zorizad, FirstAndLastRowsOfTheTable) {
  // These values and those of the last row are whole multiples of 1/512, such as 4.060546875 =
  // 2079/512, so floats hold them exactly and equality is a fair test.
  const float first[9] = {4.060546875f, 4.724609375f, 5.134765625f, 5.341796875f, 5.376953125f,
                          5.240234375f, 4.912109375f, 4.361328125f, 3.478515625f};
  const float last[9] = {2.396484375f, 2.525390625f, 2.611328125f, 2.650390625f, 2.646484375f,
                         2.603515625f, 2.513671875f, 2.376953125f, 2.201171875f};
  for (int m = 1; m <= 9; ++m) {
    const F w = lk::volume1::table_width(kA, m);
    EXPECT_EQ(lk::volume1::ridge_cutoff({kA, kB, w, lk::volume1::table_spacing(kB, 1)}).value(),
              first[m - 1])
        << m;
    EXPECT_EQ(lk::volume1::ridge_cutoff({kA, kB, w, lk::volume1::table_spacing(kB, 9)}).value(),
              last[m - 1])
        << m;
  }
}

TEST(Zorizad, SingleRidgeOfHalfWidthAtThreeTenthsHeight) {
  // The same ridge as index 5 of both tables, given here as plain lengths in the order kA, kB,
  // width, spacing.
  EXPECT_EQ(lk::volume1::ridge_cutoff({kA, kB, 1.143, 0.3048}).value(), 3.306640625f);
}

TEST(Zorizad, DegenerateRidgesStop) {
  EXPECT_EQ(fatal_of([] { lk::volume1::ridge_cutoff({kA, kB, 1.143, 0}); }), "Illegal function call");
  // A ridge as wide as the guide leaves kA - width = 0, which stops with a different message from
  // the zero spacing above.
  EXPECT_EQ(fatal_of([] { lk::volume1::ridge_cutoff({kA, kB, kA, 0.3048}); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { lk::volume1::ridge_cutoff({0, kB, 1, 0.3048}); }), "Division by zero");
}

}  // namespace
