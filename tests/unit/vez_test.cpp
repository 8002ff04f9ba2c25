// Coplanar waveguide physics: filling factor, impedance and losses on both
// sides of the 0.7 switch, and the stops of a degenerate geometry.
#include "volume1/vez.h"

#include <gtest/gtest.h>

#include <cmath>

#include "elliptic_reference.h"
#include "fatal_of.h"

namespace {

using namespace lk::volume1;

TEST(CoplanarWaveguide, ParametersAndLossesOnBothSidesOfTheSwitch) {
  // H = .635, Kappa = 9.8, tan delta = .001 at 10 GHz. k = .5 takes the first
  // forms; k = .833 (and k1 = .754) the second ones. The expected values are
  // the formulas worked in exact arithmetic (40 digits) from the same float
  // inputs and constants; single precision may differ by its rounding only
  // (below 4e-7 here), while the other form of a ratio differs by 2e-5 or
  // more at these moduli.
  const struct {
    float W, S, T;
    double q, keff, Zc, ad, ac;
  } cases[] = {
      {0.2f, 0.4f, 0.003f, 0.4687892064, 5.125345105, 53.25604947, 0.01845823785, 0.09066018295},
      {0.1f, 1, 0.001f, 0.4421638722, 4.89104216, 35.39848115, 0.01782201244, 0.1148025266},
  };
  for (const auto& c : cases) {
    const Coplanar line = coplanar_waveguide(c.W, c.S, 0.635f, 9.8f);
    const double got[] = {line.q.value(), line.keff.value(), line.Zc.value(),
                          coplanar_dielectric_loss(line, 9.8f, 10, 0.001f).value(),
                          coplanar_conductor_loss(line, c.W, c.S, c.T, 10).value()};
    const double want[] = {c.q, c.keff, c.Zc, c.ad, c.ac};
    for (int i = 0; i < 5; ++i)
      EXPECT_LT(reference::relative_error(got[i], want[i]), 1e-6) << c.S << " value " << i;
  }
}

TEST(CoplanarWaveguide, ThinSubstratesAndNarrowStripsFollowTheExactMapping) {
  // q = (K(k1)/K(k1')) / (2 K(k)/K(k')), Kappa Eff. = 1 + q (Kappa - 1) and
  // Zc = 30 pi / (sqrt(Kappa Eff.) K(k)/K(k')), Kappa = 9.8. A thin substrate
  // (S + 2W = 1 mm, H small) makes k1 small; a narrow strip between wide
  // slots makes k small: either leaves its complement 1 in single precision.
  const struct {
    float W, S, H;
  } cases[] = {{0.35f, 0.3f, 0.1f},   {0.35f, 0.3f, 0.063f}, {0.35f, 0.3f, 0.036f},
               {0.35f, 0.3f, 0.02f},  {0.2f, 0.6f, 0.036f},  {0.2f, 0.6f, 0.02f},
               {0.2f, 0.6f, 0.012f},  {1, 0.004f, 0.635f},  {1, 0.001f, 0.635f}};
  for (const auto& c : cases) {
    const double W = c.W, S = c.S, H = c.H;
    const double k = S / (S + 2 * W);
    const double k1 = std::sinh(M_PI * S / (4 * H)) / std::sinh(M_PI * (S + 2 * W) / (4 * H));
    const double r = reference::elliptic_ratio(k);
    const double keff = 1 + reference::elliptic_ratio(k1) / (2 * r) * 8.8;
    const double Zc = 30 * M_PI / (std::sqrt(keff) * r);
    Coplanar line{};
    ASSERT_EQ(fatal_of([&] { line = coplanar_waveguide(c.W, c.S, c.H, 9.8f); }), "no fatal error")
        << c.S << " " << c.H;
    EXPECT_LT(reference::relative_error(line.keff.value(), keff), 2e-5) << c.S << " " << c.H;
    EXPECT_LT(reference::relative_error(line.Zc.value(), Zc), 2e-5) << c.S << " " << c.H;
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
