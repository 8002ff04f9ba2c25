// Ridge waveguide: the resonance function and its normalized cutoff
// wavelength. The expected values are the formulas and the search worked in
// exact arithmetic (40 digits) from the same float inputs and constants.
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
  // W = 0.1 m a and S = b (0.1 + 0.05 (n - 1)), within their two roundings.
  for (int i = 1; i <= 9; ++i) {
    const double w = 0.1 * i * kA.value();
    const double s = (0.1 + 0.05 * (i - 1)) * kB.value();
    EXPECT_NEAR(lk::volume1::table_width(kA, i).value(), w, 3e-7 * w) << i;
    EXPECT_NEAR(lk::volume1::table_spacing(kB, i).value(), s, 3e-7 * s) << i;
  }
  // W = a/2, S = .3 b at x = 3: A/x = .251164, -cot = -1.73205,
  // B/x^3 = .0029589 and tan / delta = 1.92450 add up to .4465694102; single
  // precision's rounding of those terms stays below 1e-6.
  const lk::volume1::RidgeResonance f({kA, kB, lk::volume1::table_width(kA, 5),
                                       lk::volume1::table_spacing(kB, 5)});
  EXPECT_NEAR(f(3).value(), 0.4465694102, 1e-6);
}

TEST(Zorizad, FirstAndLastRowsOfTheTable) {
  // At every trial point of these searches (and of the single ridge below)
  // |F| is at least 8.6e-5 of its largest term, far above single precision's
  // rounding of the terms, so the float search takes the same steps and ends
  // on the same multiples of 1/512.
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
