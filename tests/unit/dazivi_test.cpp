// Circular waveguide physics: expected values worked in single precision by
// hand calculation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/fatal.h"
#include "volume1/dazivi.h"

namespace {

using lk::F;

std::string failure(const std::function<void()>& f) {
  try {
    f();
  } catch (const lk::FatalError& e) {
    return e.message;
  }
  return "";
}

TEST(Dazivi, RowAtTenGigahertzInAOneInchGuide) {
  const F d = 2.54;
  const F fc = lk::volume1::kTe11 / d;
  EXPECT_EQ(fc.value(), 6.921259880065918f);
  const auto r = lk::volume1::circular_row(d, fc, (F(10) - fc) / fc, 1);
  EXPECT_EQ(r.frequency.value(), 10.0f);
  EXPECT_EQ(r.lambda0.value(), 3.0f);
  EXPECT_EQ(r.lambda_g.value(), 4.156468868255615f);
  EXPECT_EQ(r.zw.value(), 522.3168334960938f);
  EXPECT_EQ(r.attenuation.value(), 0.05864272639155388f);
}

TEST(Dazivi, ARowAtTheCutoffTestValueStops) {
  // The roots vanish slightly above 17.58 / D: a row at 17.58 / D itself
  // takes the square root of a negative number.
  const F d = 2.54;
  EXPECT_EQ(failure([&] { lk::volume1::circular_row(d, lk::volume1::kTe11 / d, 0, 1); }),
            "Illegal function call");
}

}  // namespace
