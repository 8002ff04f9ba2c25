// The microstrip line's physics: thickness default, width function and the
// switches of the loss formulas.
#include "volume1/rude.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using lk::F;
using namespace lk::volume1;

TEST(MicrostripLine, ZeroThicknessBecomesAThousandthOfTheWidth) {
  EXPECT_EQ(strip_thickness(2, 0).value(), 0.002f);
  EXPECT_EQ(strip_thickness(2, 0.5).value(), 0.5f);
}

// x = 1 still takes the logarithm form; the next float above takes the wide
// form, about 0.0115 higher.
TEST(MicrostripLine, WidthFunctionSwitchesAboveOne) {
  EXPECT_EQ(width_function(1).value(), 2.97750950f);
  EXPECT_EQ(width_function(F::raw(std::nextafter(1.0f, 2.0f))).value(), 2.98905563f);
}

TEST(MicrostripLine, LossesOfTheWorkedLine) {
  const Microstrip line = microstrip(1, 0.01, 1, 10, 10);
  const MicrostripLoss loss = microstrip_loss(1, 1, 10, line, 0.0002, 10);
  EXPECT_EQ(loss.ad.value(), 0.000514649902f);
  EXPECT_EQ(loss.ac.value(), 0.00339748315f);
}

// W/H = .5 keeps the width factor 1 (the factor's formula would give 1.00445).
TEST(MicrostripLine, ConductorLossWidthFactorIsOneUpToHalf) {
  const Microstrip line = microstrip(0.5, 0.01, 1, 10, 10);
  EXPECT_EQ(microstrip_loss(0.5, 1, 10, line, 0.0002, 10).ac.value(), 0.00422194926f);
}

}  // namespace
