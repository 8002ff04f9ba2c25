// Coplanar waveguide physics: filling factor, impedance and losses on both
// sides of the 0.7 switch, and the stops of a degenerate geometry.
#include "volume1/vez.h"

#include <gtest/gtest.h>

#include "fatal_of.h"

namespace {

using namespace lk::volume1;

TEST(CoplanarWaveguide, ParametersAndLossesOnBothSidesOfTheSwitch) {
  // H = .635, Kappa = 9.8, tan delta = .001 at 10 GHz. k = .5 takes the first
  // forms; k = .833 (and k1 = .754) the second ones.
  const struct {
    float W, S, T;
    float q, keff, Zc, ad, ac;
  } cases[] = {
      {0.2f, 0.4f, 0.003f, 0x1.e00a4ap-2f, 0x1.4805aap+2f, 0x1.aa0c60p+5f, 0x1.2e6b78p-6f,
       0x1.735820p-4f},
      {0.1f, 1, 0.001f, 0x1.c4c698p-2f, 0x1.3906d4p+2f, 0x1.1b3018p+5f, 0x1.23fef0p-6f,
       0x1.d63b2ep-4f},
  };
  for (const auto& c : cases) {
    const Coplanar line = coplanar_waveguide(c.W, c.S, 0.635f, 9.8f);
    EXPECT_EQ(line.q.value(), c.q) << c.S;
    EXPECT_EQ(line.keff.value(), c.keff) << c.S;
    EXPECT_EQ(line.Zc.value(), c.Zc) << c.S;
    EXPECT_EQ(coplanar_dielectric_loss(line, 9.8f, 10, 0.001f).value(), c.ad) << c.S;
    EXPECT_EQ(coplanar_conductor_loss(line, c.W, c.S, c.T, 10).value(), c.ac) << c.S;
  }
}

TEST(CoplanarWaveguide, DegenerateGeometriesStop) {
  EXPECT_EQ(fatal_of([] { coplanar_waveguide(0, 0, 0.635f, 9.8f); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { coplanar_waveguide(0.2f, 0.4f, 0, 9.8f); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { coplanar_waveguide(0.2f, 0, 0.635f, 9.8f); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { coplanar_waveguide(0, 0.4f, 0.635f, 9.8f); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { coplanar_waveguide(0.2f, 0.4f, 0.635f, -9.8f); }),
            "Illegal function call");
  const Coplanar line = coplanar_waveguide(0.2f, 0.4f, 0.635f, 9.8f);
  EXPECT_EQ(fatal_of([&] { coplanar_conductor_loss(line, 0.2f, 0.4f, 0.003f, -10); }),
            "Illegal function call");
  EXPECT_EQ(fatal_of([&] { coplanar_conductor_loss(line, 0.2f, 0.4f, -0.003f, 10); }),
            "Illegal function call");
}

}  // namespace
