// Rectangular waveguide physics and the row table shared with the circular
// guide: expected values worked in single precision by hand calculation.
#include <gtest/gtest.h>

#include "fatal_of.h"
#include "waveguide_expect.h"
#include "volume1/guide_rows.h"
#include "volume1/zeraza.h"

namespace {

using lk::F;
using lk::volume1::GuideRow;

const F kA = 2.286;  // 0.9 inch
const F kB = 1.016;  // 0.4 inch

// EXPECT_EQ compares floats with no tolerance, so reordering the arithmetic can fail here by one
// last bit. By hand: 15 / 1.016 = 14.76, and sqrt(6.56^2 + 14.76^2) = 16.16.
TEST(Zeraza, CutoffsOfTheWorkedGuide) {
  EXPECT_EQ(lk::volume1::rectangular_fc01(kB).value(), 14.763778686523438f);
  EXPECT_EQ(lk::volume1::rectangular_fc11(kA, kB).value(), 16.15626335144043f);
}

TEST(Zeraza, RowAtTenGigahertz) {
  const F fc10 = 15 / kA;
  // Row i lies at fc10 * (1 + i * step), so this step of about 0.524 puts row 1 at exactly 10.
  const F step = (F(10) - fc10) / fc10;
  waveguide_expect::expect_row(lk::volume1::rectangular_row(kA, kB, fc10, step, 1),
                               {10.0f, 3.0f, 3.9755380153656006f, 499.5804443359375f,
                                0.10801275074481964f});
}

TEST(Zeraza, ThirdRowOfASweepLiesAtOnePointThreeTimesCutoff) {
  waveguide_expect::expect_row(lk::volume1::rectangular_row(kA, kB, 15 / kA, 0.1, 3),
                               {8.530183792114258f, 3.516922950744629f, 5.504040241241455f,
                                589.9966430664062f, 0.13002024590969086f});
}

TEST(Zeraza, RowsAtOrBelowCutoffStop) {
  // A zero step puts the row at cutoff, where 1 - (fc/f)^2 is 0 and its root cannot divide. A step
  // of -0.5 halves the frequency, making that term 1 - 4 = -3, which has no real root.
  EXPECT_EQ(fatal_of([] { lk::volume1::rectangular_row(kA, kB, 15 / kA, 0, 1); }),
            "Division by zero");
  EXPECT_EQ(fatal_of([] { lk::volume1::rectangular_row(kA, kB, 15 / kA, -0.5, 1); }),
            "Illegal function call");
}

TEST(GuideRows, CountOfRows) {
  struct Case {
    float n;
    int rows;
  };
  // Fractions are dropped and the result is held to 0..20: 2.5 gives 2, 0.9 gives 0. 1e30 does not
  // fit an int, so the limit has to act before the conversion.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{2.5f, 2}, Case{20, 20}, Case{25, 20},
                       Case{1e30f, 20}, Case{0, 0}, Case{0.9f, 0}, Case{-3, 0}}) {
    EXPECT_EQ(lk::volume1::row_count(c.n), c.rows) << c.n;
  }
}

TEST(GuideRows, EveryRowIsComputedInOrder) {
  const auto rows = lk::volume1::compute_rows(25, [](int i) {
    GuideRow r{};
    r.frequency = i;
    return r;
  });
  // ASSERT leaves the test on a wrong count, before the loop reads the rows. The callback counts
  // from 1 while storage counts from 0, hence i + 1 below.
  ASSERT_EQ(rows.count, 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(rows.row[static_cast<size_t>(i)].frequency.value(), i + 1);
}

}  // namespace
