// Strip line physics: impedance and losses of a narrow and a wide strip, and
// the stops of a degenerate geometry.
#include "volume1/zodo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "elliptic_reference.h"
#include "fatal_of.h"

namespace {

using lk::F;
using namespace lk::volume1;

TEST(StripLine, ImpedanceAndLossesOfNarrowAndWideStrips) {
  // 2H = 4 mm, Kappa = 2.2, tan delta = .001 at 10 GHz. The 2 mm strip has
  // k > .7 and k' <= .7; the 6 mm strip k <= .7 and k' > .7 (the series for K).
  const struct {
    float W, T;
    float k, Zc, ad, ac;
  } cases[] = {
      {2, 0.002f, 0x1.828782p-1f, 0x1.0f08bap+6f, 0x1.ba16b6p-7f, 0x1.6e0c94p-7f},
      {6, 0.01f, 0x1.80c39cp-3f, 0x1.05db6ep+5f, 0x1.ba16b6p-7f, 0x1.b68afep-8f},
  };
  for (const auto& c : cases) {
    const StripLine line = strip_line(c.W, 2, 2.2);
    EXPECT_EQ(line.k.value(), c.k) << c.W;
    EXPECT_EQ(line.Zc.value(), c.Zc) << c.W;
    EXPECT_EQ(strip_dielectric_loss(2.2, 10, 0.001).value(), c.ad) << c.W;
    EXPECT_EQ(strip_conductor_loss(line, c.W, c.T, 2, 10).value(), c.ac) << c.W;
  }
}

TEST(StripLine, WideStripsFollowTheExactImpedance) {
  // Zc = 30 pi / sqrt(Kappa) K(k)/K(k'), k = sech(pi W / (2 2H)), for 2H = 4
  // and Kappa = 2.2. From W/2H = 5.96 on, k' is 1 in single precision.
  for (float w_per_2h : {4.0f, 5.0f, 5.9f, 5.96f, 6.0f, 10.0f, 20.0f, 35.0f, 50.0f}) {
    const float W = 4 * w_per_2h;
    const double k = 1 / std::cosh(M_PI * W / 8);
    const double want = 30 * M_PI / std::sqrt(2.2) * reference::elliptic_ratio(k);
    StripLine line{};
    ASSERT_EQ(fatal_of([&] { line = strip_line(W, 2, 2.2); }), "no fatal error") << w_per_2h;
    EXPECT_LT(reference::relative_error(line.Zc.value(), want), 2e-5) << w_per_2h;
    EXPECT_EQ(fatal_of([&] { strip_conductor_loss(line, W, W * 0.001f, 2, 10); }),
              "no fatal error")
        << w_per_2h;
  }
}

TEST(StripLine, DegenerateGeometriesStop) {
  EXPECT_EQ(fatal_of([] { strip_line(2, 0, 2.2); }), "Division by zero");  // 2H = 0
  EXPECT_EQ(fatal_of([] { strip_line(0, 2, 2.2); }), "Division by zero");  // k = 1
  EXPECT_EQ(fatal_of([] { strip_line(2, 2, 0); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { strip_line(2, 2, -1); }), "Illegal function call");
  // The ratio is formed before sqrt(Kappa): k = 1 divides by zero first.
  EXPECT_EQ(fatal_of([] { strip_line(0, 2, -1); }), "Division by zero");
  // pi W / (2 2H) above about 88: exp overflows.
  EXPECT_EQ(fatal_of([] { strip_line(240, 2, 2.2); }), "Overflow");
  const StripLine line = strip_line(2, 2, 2.2);
  EXPECT_EQ(fatal_of([&] { strip_conductor_loss(line, 2, -0.01f, 2, 10); }),
            "Illegal function call");
  EXPECT_EQ(fatal_of([&] { strip_conductor_loss(line, 2, 0.01f, 2, -10); }),
            "Illegal function call");
}

}  // namespace
