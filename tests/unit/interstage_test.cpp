// The interstage network, checked in double precision against what it must
// do: the printed stubs and line, built as lines and shunt stubs, show the
// first stage its design load and the second stage its design source. Also
// the two-stage gain and noise figure and the network's fatal errors.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "fatal_of.h"
#include "volume3/interstage.h"

namespace {

using lk::F;
using namespace lk::volume3;
using C = std::complex<double>;

const double kPi = 3.14159;  // the suite's pi, which the lengths are built with
const C j(0, 1);

C z(Cx a) { return {a.re.value(), a.im.value()}; }
Cx cx(C a) { return {a.real(), a.imag()}; }

// The susceptance of a stub of length D wavelengths.
double stub(F d) { return 2 * std::tan(2 * kPi * d.value()); }

// The admittance seen through the mid-section toward a load y.
C through_line(const InterstageNetwork& n, C y) {
  if (n.yc.value() * n.yc.value() > 1) {  // unit line of the printed length
    const double t = std::tan(2 * kPi * n.line.value());
    return (y + j * t) / (1.0 + j * y * t);
  }
  EXPECT_EQ(n.line.value(), 0.25f);
  const double yc = n.yc.value();
  return yc * yc / y;
}

// The admittances the built network shows each stage.
C seen_by_stage_one(const InterstageNetwork& n, C yin2) {
  return j * stub(n.d1) + through_line(n, yin2 + j * stub(n.d2));
}
C seen_by_stage_two(const InterstageNetwork& n, C yout1) {
  return j * stub(n.d2) + through_line(n, yout1 + j * stub(n.d1));
}

// A pair of stages that a network of susceptances bx, by and a quarter-wave
// section yc joins exactly: Yin2 and YS2 are made from them.
struct Pair {
  StageOne one;
  StageTwo two;
};
Pair joined_by(C yl1, C yout1, double bx, double by, double yc) {
  Pair p{};
  p.one.yl = cx(yl1);
  p.one.yout = cx(yout1);
  p.two.yin = cx(yc * yc / (yl1 - j * bx) - j * by);
  p.two.ys = cx(j * by + yc * yc / (yout1 + j * bx));
  return p;
}

TEST(InterstageNetwork, LowNoiseFirstStageMatchesBothSides) {
  for (const double yc : {0.8, 1.3, 2.1}) {
    const C yl1(0.9, -0.3), yout1(0.55, 1.1);
    const Pair p = joined_by(yl1, yout1, 0.4, -0.7, yc);
    const InterstageNetwork n = interstage_network_of(FirstStageKind::LowNoise, p.one, p.two);
    EXPECT_NEAR(n.bx.value(), 0.4, 1e-5) << yc;
    EXPECT_NEAR(n.by.value(), -0.7, 1e-5) << yc;
    EXPECT_NEAR(n.yc.value(), yc, 1e-5) << yc;
    // The defining property with the computed Bx, By, Yc.
    const C first = j * double(n.bx.value()) +
                    std::pow(double(n.yc.value()), 2) / (z(p.two.yin) + j * double(n.by.value()));
    EXPECT_NEAR(std::abs(first - yl1), 0, 1e-5) << yc;
    // The network as built from the printed lengths.
    EXPECT_NEAR(std::abs(seen_by_stage_one(n, z(p.two.yin)) - yl1), 0, 2e-5) << yc;
    EXPECT_NEAR(std::abs(seen_by_stage_two(n, yout1) - z(p.two.ys)), 0, 2e-5) << yc;
    for (const F len : {n.d1, n.d2, n.line}) {
      EXPECT_GE(len.value(), 0);
      EXPECT_LT(len.value(), 0.5);
    }
  }
}

TEST(InterstageNetwork, ConjugateFirstStageNeedsNoFirstStub) {
  // Behind a conjugate first stage Yout1 = conj(YL1) and the second stage
  // is shown conj(Yin2).
  struct Case {
    C yl1, yin2;
    bool quarter_wave;
  };
  const Case cases[] = {
      {{0.4136, -1.1919}, {0.2, 0.9}, true},   // Yc^2 = Gi*|YL1|^2/GL < 1
      {{0.4136, -1.1919}, {4.8, 1.2}, false},  // Yc > 1
  };
  for (const Case& c : cases) {
    StageOne one{};
    one.yl = cx(c.yl1);
    one.yout = cx(std::conj(c.yl1));
    StageTwo two{};
    two.yin = cx(c.yin2);
    const InterstageNetwork n = interstage_network_of(FirstStageKind::Conjugate, one, two);
    EXPECT_EQ(n.bx.value(), 0);
    EXPECT_EQ(n.yc.value() * n.yc.value() <= 1, c.quarter_wave);
    if (c.quarter_wave) {
      EXPECT_EQ(n.d1.value(), 0);
      EXPECT_EQ(n.line.value(), 0.25f);
    } else {
      EXPECT_LT(n.line.value(), 0.25f);
    }
    const C first = std::pow(double(n.yc.value()), 2) / (z(two.yin) + j * double(n.by.value()));
    EXPECT_NEAR(std::abs(first - c.yl1), 0, 1e-5);
    EXPECT_NEAR(std::abs(seen_by_stage_one(n, c.yin2) - c.yl1), 0, 2e-5 * std::abs(c.yl1));
    EXPECT_NEAR(std::abs(seen_by_stage_two(n, std::conj(c.yl1)) - std::conj(c.yin2)), 0,
                2e-5 * std::abs(c.yin2));
  }
}

TEST(TwoStagePerformance, GainIsTheProductOfTheStageGainsAndNoiseCascades) {
  StageOne one{};
  one.gp = 8;
  one.f = 2;
  one.m_in = 0.5f;
  StageTwo two{};
  two.gp = 12.5f;
  two.f = 3;
  two.mi = 0.8f;
  const TwoStageGain g = two_stage_gain(one, two);
  EXPECT_EQ(g.gp.value(), 100);
  EXPECT_NEAR(g.gp_db.value(), 20, 1e-5);
  // 2 + ((3 - 1)/(0.5*8))*0.8
  EXPECT_NEAR(two_stage_noise_figure(one, two).value(), 2.4, 1e-6);
}

TEST(InterstageNetwork, FirstStageOfZerosStops) {
  const StageOne none{};
  StageTwo two{};
  two.yin = {4.8f, 1.2f};
  two.ys = {1.4f, -1.3f};
  two.gp = 10;
  two.mi = 0.7f;
  EXPECT_EQ(fatal_of([&] { interstage_network_of(FirstStageKind::Conjugate, none, two); }),
            "Division by zero");
  EXPECT_EQ(fatal_of([&] { interstage_network_of(FirstStageKind::LowNoise, none, two); }),
            "Division by zero");
  EXPECT_EQ(fatal_of([&] { two_stage_gain(none, two); }), "Illegal function call");
  EXPECT_EQ(fatal_of([&] { two_stage_noise_figure(none, two); }), "Division by zero");
}

}  // namespace
