// Fin line: the window coefficients, the resonance function and its
// normalized cutoff wavelength; expected values worked in single precision
// by hand calculation.
#include <gtest/gtest.h>

#include "fatal_of.h"
#include "waveguide_expect.h"
#include "volume1/rovavev.h"

namespace {

using lk::F;

const F kA = 2.286;
const F kB = 1.016;

TEST(Rovavev, HalfOpenGapResonance) {
  const F s = lk::volume1::nine_gap_spacing(kB, 5);
  EXPECT_EQ(s.value(), 0.5080000162124634f);
  const auto w = lk::volume1::fin_window({kA, kB, s});
  EXPECT_EQ(w.v.value(), 0.49999940395355225f);
  EXPECT_EQ(w.u.value(), 0.5000005960464478f);
  EXPECT_EQ(lk::volume1::FinResonance({kA, kB, s})(2.5).value(), -0.1954108625650406f);
}

TEST(Rovavev, NineGaps) {
  const float x[9] = {2.978515625f, 2.658203125f, 2.458984375f, 2.314453125f, 2.208984375f,
                      2.126953125f, 2.068359375f, 2.029296875f, 2.005859375f};
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(lk::volume1::fin_cutoff({kA, kB, lk::volume1::nine_gap_spacing(kB, n)}).value(),
              x[n - 1])
        << n;
  }
}

TEST(Rovavev, FullyOpenGapIsTheEmptyGuide) {
  // v = 1, u = 0: every window coefficient vanishes and R(x) = -1/tan(pi/x),
  // slightly negative at 2, so the search climbs back from 1.75.
  const auto w = lk::volume1::fin_window({kA, kB, kB});
  EXPECT_EQ(w.v.value(), 1.0f);
  EXPECT_EQ(w.u.value(), 0.0f);
  EXPECT_EQ(w.p2.value(), 0.0f);
  EXPECT_EQ(w.p3.value(), 0.0f);
  EXPECT_EQ(w.p4.value(), 0.0f);
  EXPECT_EQ(lk::volume1::fin_cutoff({kA, kB, kB}).value(), 2.0f - 1.0f / 512);
}

TEST(Rovavev, DegenerateGuidesStop) {
  EXPECT_EQ(fatal_of([] { lk::volume1::fin_cutoff({kA, kB, 0}); }), "Division by zero");
  // The first trial x = 2 at 2 b / a makes the root in G1 zero; above it,
  // the root of a negative number.
  EXPECT_EQ(fatal_of([] { lk::volume1::fin_cutoff({1, 1, 0.5}); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { lk::volume1::fin_cutoff({1, 1.2, 0.5}); }), "Illegal function call");
  // G1 to G4 are formed before the sum that takes ln(1/v): with no gap in a
  // guide higher than wide, the first trial's G1 stops before 1/v does.
  EXPECT_EQ(fatal_of([] { lk::volume1::fin_cutoff({1, 1.5, 0}); }), "Illegal function call");
}

}  // namespace
