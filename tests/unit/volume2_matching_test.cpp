// The physics of the two matching modules and of their frequency scan:
// load completion, option tests, stub and element values, stub lengths, the
// scan's grid, load model, element scaling, networks and reflection.
#include <gtest/gtest.h>

#include "fatal_of.h"
#include "volume2/matching.h"
#include "volume2/scan.h"
#include "volume2/vaveziv.h"
#include "volume2/vuzuvava.h"

namespace {

using lk::F;
namespace v2 = lk::volume2;

v2::Load typed(const char* form, F a, F b, F Zc) {
  v2::Load l;
  l.form = form;
  if (l.form == "YL") {
    l.GL = a;
    l.BL = b;
  } else {
    l.RL = a;
    l.XL = b;
  }
  l.Zc = Zc;
  return l;
}

TEST(Volume2Load, CompletedAndNormalizedInBothForms) {
  v2::Load z = typed("ZL", 100, 50, 50);
  v2::complete_load(z);
  v2::normalize_load(z);
  EXPECT_FLOAT_EQ(z.GL.value(), 0.008f);
  EXPECT_FLOAT_EQ(z.BL.value(), -0.004f);
  EXPECT_FLOAT_EQ(z.rn.value(), 2.0f);
  EXPECT_FLOAT_EQ(z.xn.value(), 1.0f);
  EXPECT_FLOAT_EQ(z.gn.value(), 0.4f);
  EXPECT_FLOAT_EQ(z.bn.value(), -0.2f);

  v2::Load y = typed("YL", 0.02, -0.02, 50);
  v2::complete_load(y);
  EXPECT_FLOAT_EQ(y.RL.value(), 25.0f);
  EXPECT_FLOAT_EQ(y.XL.value(), 25.0f);

  v2::Load zero = typed("YL", 0, 0, 50);
  EXPECT_EQ(fatal_of([&] { v2::complete_load(zero); }), "Division by zero");
}

TEST(Vuzuvava, OptionTests) {
  const F t = 1;  // 1 + t^2 = 2 and (1 + t^2) / t^2 = 2
  struct Case {
    char option;
    F rn, gn;
    bool works;
  };
  for (const Case& c : {
           Case{'a', 2, 9, true}, Case{'a', 2.5, 0, false}, Case{'b', 2, 9, true}, Case{'b', 2.5, 0, false},
           Case{'c', 9, 2, true}, Case{'c', 0, 2.5, false}, Case{'d', 9, 2, true}, Case{'d', 0, 2.5, false},
           Case{'a', -5, 0, true}, Case{'d', 0, -5, true},  // negative values pass
       }) {
    EXPECT_EQ(v2::stub_option_works(c.option, t, c.rn, c.gn), c.works) << c.option << " " << c.rn.value();
  }
  // t = 0 divides by zero for options a and d only.
  EXPECT_EQ(fatal_of([] { v2::stub_option_works('d', 0, 1, 1); }), "Division by zero");
  EXPECT_TRUE(v2::stub_option_works('b', 0, 1, 1));
}

TEST(Vuzuvava, StubValuesOfTheWorkedCase) {
  const F t = lk::tan(lk::PI * 2 * 0.125);
  const v2::StubValues w = v2::stub_values('d', t, 2, 1, 0.4, -0.2);
  EXPECT_NEAR(w.w1.value(), 2.0, 1e-5);
  EXPECT_NEAR(w.w1p.value(), 0.4, 1e-5);
  EXPECT_NEAR(w.w2.value(), 3.0, 1e-5);
  EXPECT_NEAR(w.w2p.value(), -1.0, 1e-5);
  // Option a is the dual on the impedance: the same numbers for rn = 0.4, xn = -0.2.
  const v2::StubValues a = v2::stub_values('a', t, 0.4, -0.2, 2, 1);
  EXPECT_NEAR(a.w1.value(), 2.0, 1e-5);
  EXPECT_NEAR(a.w2p.value(), -1.0, 1e-5);
  // Options b and c with t = 1, rn = gn = 0.5, xn = bn = 0.5:
  // s = sqrt(0.5 - 0.25 + 0.5) = sqrt(0.75).
  for (char option : {'b', 'c'}) {
    const v2::StubValues m = v2::stub_values(option, 1, 0.5, 0.5, 0.5, 0.5);
    EXPECT_NEAR(m.w1.value(), -0.5 + 0.8660254 - 1, 1e-6) << option;
    EXPECT_NEAR(m.w1p.value(), -0.5 - 0.8660254 - 1, 1e-6) << option;
    EXPECT_NEAR(m.w2.value(), -1 + 1.7320508, 1e-6) << option;
    EXPECT_NEAR(m.w2p.value(), -1 - 1.7320508, 1e-6) << option;
  }
  // A negative gn passes option d's test and stops in the root.
  EXPECT_EQ(fatal_of([&] { v2::stub_values('d', t, 0, 0, -1, 0); }), "Illegal function call");
}

TEST(Vuzuvava, StubLengthsLieFrom0ToBelowHalfAWavelength) {
  // A short-circuited parallel stub of susceptance 2 on its own impedance:
  // atan(-0.5) / (2 pi) + 0.5.
  EXPECT_NEAR(v2::stub_length(false, false, 50, 2, 50).value(), 0.4262082, 1e-6);
  struct Case {
    bool series, open;
    F Zs, w, Zc, expected;
  };
  for (const Case& c : {
           Case{true, true, 50, -1, 50, 0.125},    // u = -Zs / (w Zc) = 1
           Case{true, false, 50, 1, 50, 0.125},    // u = Zc w / Zs = 1
           Case{false, true, 100, 0.5, 50, 0.125},  // u = Zs w / Zc = 1
           Case{false, false, 50, 1, 50, 0.375},   // u = -1: -1/8 + 1/2
           Case{true, false, 50, 0, 50, 0},        // a zero reactance: length 0
       }) {
    const F l = v2::stub_length(c.series, c.open, c.Zs, c.w, c.Zc);
    EXPECT_NEAR(l.value(), c.expected.value(), 1e-6);
    EXPECT_GE(l.value(), 0.0f);
    EXPECT_LT(l.value(), 0.5f);
  }
  EXPECT_EQ(fatal_of([] { v2::stub_length(false, false, 50, 0, 50); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { v2::stub_length(true, false, 0, 1, 50); }), "Division by zero");
}

TEST(Vaveziv, OptionsAndElementValues) {
  EXPECT_TRUE(v2::lumped_option_works('a', 0.5, 2));
  EXPECT_FALSE(v2::lumped_option_works('a', 1, 0.5));  // equality fails
  EXPECT_FALSE(v2::lumped_option_works('b', 0.5, 1));
  EXPECT_TRUE(v2::lumped_option_works('b', 2, 0.5));

  const v2::ElementValues a = v2::element_values('a', 0.5, 0, 2, 0);
  EXPECT_FLOAT_EQ(a.e1.value(), 0.5f);
  EXPECT_FLOAT_EQ(a.e1p.value(), -0.5f);
  EXPECT_FLOAT_EQ(a.e2.value(), 1.0f);
  EXPECT_FLOAT_EQ(a.e2p.value(), -1.0f);
  // Option b: gn = 0.5, bn = -0.5: B1 = 0.5 + 0.5, B1' = 0, X2 = 1, X2' = -1.
  const v2::ElementValues b = v2::element_values('b', 1, 1, 0.5, -0.5);
  EXPECT_FLOAT_EQ(b.e1.value(), 1.0f);
  EXPECT_FLOAT_EQ(b.e1p.value(), 0.0f);
  EXPECT_FLOAT_EQ(b.e2.value(), 1.0f);
  EXPECT_FLOAT_EQ(b.e2p.value(), -1.0f);

  EXPECT_EQ(fatal_of([] { v2::element_values('a', 0, 0, 0, 0); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { v2::element_values('b', 0, 0, -1, 0); }), "Illegal function call");
}

TEST(FrequencyScan, GridAndCountOfSteps) {
  EXPECT_FLOAT_EQ(v2::grid_frequency(2, 1, 0.1).value(), 0.8f);
  EXPECT_FLOAT_EQ(v2::grid_frequency(2, 3, 0.1).value(), 1.0f);
  EXPECT_FLOAT_EQ(v2::grid_frequency(2, 5, 0.1).value(), 1.2f);
  EXPECT_EQ(v2::limited_steps(30).value(), 25.0f);
  EXPECT_EQ(v2::limited_steps(25).value(), 25.0f);
  EXPECT_EQ(v2::limited_steps(3).value(), 3.0f);

  v2::MatchedNetwork net;
  net.network = v2::Network::LumpedA;
  net.rn = 0.5;
  net.v1 = {0.5, -0.5};
  net.v2 = {1, -1};
  v2::ScanTables tab;
  tab.step = 0.1;
  tab.Nb = -1;
  tab.Na = -1;
  v2::compute_scan(net, tab);
  EXPECT_EQ(tab.points, 0);  // N below 1: no points
  tab.Nb = 25;
  tab.Na = 25;
  tab.step = 0.01;
  v2::compute_scan(net, tab);
  EXPECT_EQ(tab.points, v2::kMaxPoints);
  EXPECT_FLOAT_EQ(tab.Fn[25].value(), 1.0f);
  EXPECT_EQ(v2::scan_point(net, tab, 0, 25).return_loss.value(), -500.0f);
  EXPECT_EQ(v2::scan_point(net, tab, 1, 25).return_loss.value(), -500.0f);
}

TEST(FrequencyScan, LoadModelBySign) {
  // YL = 0.02 - j0.01 S on 50 ohms: bn = -0.5 is an inductor, -0.25 at Fn = 2.
  const v2::PointLoad y = v2::load_at(true, 0, 0, 1, -0.5, 2);
  EXPECT_FLOAT_EQ(y.b.value(), -0.25f);
  EXPECT_FLOAT_EQ(y.g.value(), 1.0f);
  EXPECT_FLOAT_EQ(y.r.value(), 1 / 1.0625f);
  EXPECT_FLOAT_EQ(y.x.value(), 0.25f / 1.0625f);
  // A positive bn is a capacitor: it grows with Fn.
  EXPECT_FLOAT_EQ(v2::load_at(true, 0, 0, 1, 0.5, 2).b.value(), 1.0f);
  // ZL = 50 - j25 on 50 ohms: xn = -0.5 is a capacitor, -1 at Fn = 0.5.
  const v2::PointLoad z = v2::load_at(false, 1, -0.5, 0, 0, 0.5);
  EXPECT_FLOAT_EQ(z.x.value(), -1.0f);
  EXPECT_FLOAT_EQ(z.r.value(), 1.0f);
  EXPECT_FLOAT_EQ(z.g.value(), 0.5f);
  EXPECT_FLOAT_EQ(z.b.value(), 0.5f);
  // A zero reactance takes the product, a zero susceptance the division.
  EXPECT_FLOAT_EQ(v2::load_at(false, 1, 0, 0, 0, 0).x.value(), 0.0f);
  EXPECT_EQ(fatal_of([] { v2::load_at(true, 0, 0, 1, 0, 0); }), "Division by zero");

  EXPECT_FLOAT_EQ(v2::lumped_value(-1, 2).value(), -0.5f);
  EXPECT_FLOAT_EQ(v2::lumped_value(1, 2).value(), 2.0f);
  EXPECT_EQ(fatal_of([] { v2::lumped_value(-1, 0); }), "Division by zero");
}

TEST(FrequencyScan, StubValuesFromElectricalLength) {
  // A stub of 0.5 rad, tan 0.5 = 0.5463025, of 50 ohms on a 25-ohm line:
  // series open -50/(25 tan), series short 50 tan/25, shunt open 25 tan/50,
  // shunt short -25/(50 tan).
  const F e = 0.5;
  EXPECT_NEAR(v2::stub_value(true, true, e, 50, 25).value(), -3.660975, 4e-6);
  EXPECT_NEAR(v2::stub_value(true, false, e, 50, 25).value(), 1.092605, 2e-6);
  EXPECT_NEAR(v2::stub_value(false, true, e, 50, 25).value(), 0.2731512, 5e-7);
  EXPECT_NEAR(v2::stub_value(false, false, e, 50, 25).value(), -0.9152439, 1e-6);
  EXPECT_EQ(fatal_of([] { v2::stub_value(false, false, 0, 50, 50); }), "Division by zero");
}

// At the matching frequency every network, fed with its module's solution,
// presents the line's own impedance.
TEST(FrequencyScan, NetworksMatchAtTheirSolutions) {
  struct Case {
    v2::Network network;
    char option;
  };
  const F t = 1;
  // rn = 0.5, xn = 0.5 (gn = 1, bn = -1) suits options a, b; rn = 2, xn = 1
  // (gn = 0.4, bn = -0.2) suits c, d.
  for (const Case& c : {Case{v2::Network::StubA, 'a'}, Case{v2::Network::StubB, 'b'},
                        Case{v2::Network::StubC, 'c'}, Case{v2::Network::StubD, 'd'}}) {
    const bool impedance = c.option == 'a' || c.option == 'b';
    const v2::PointLoad p = impedance ? v2::PointLoad{0.5, 0.5, 1, -1} : v2::PointLoad{2, 1, 0.4, -0.2};
    const v2::StubValues w = v2::stub_values(c.option, t, p.r, p.x, p.g, p.b);
    for (const auto& [w1, w2] : {std::pair{w.w1, w.w2}, std::pair{w.w1p, w.w2p}}) {
      const v2::Reflection q = v2::reflection_of(v2::network_at(c.network, p, t, w1, w2));
      EXPECT_LT(q.m.value(), 1e-10f) << c.option;
      EXPECT_NEAR(q.vswr.value(), 1.0, 1e-4) << c.option;
    }
  }
  const v2::ElementValues a = v2::element_values('a', 0.5, 0, 2, 0);
  const v2::Reflection qa = v2::reflection_of(v2::network_at(v2::Network::LumpedA, {0.5, 0, 2, 0}, 0, a.e1, a.e2));
  EXPECT_EQ(qa.m.value(), 0.0f);
  EXPECT_EQ(qa.return_loss.value(), -500.0f);
  const v2::ElementValues b = v2::element_values('b', 1, 1, 0.5, -0.5);
  const v2::Reflection qb =
      v2::reflection_of(v2::network_at(v2::Network::LumpedB, {1, 1, 0.5, -0.5}, 0, b.e1p, b.e2p));
  EXPECT_EQ(qb.return_loss.value(), -500.0f);
}

TEST(FrequencyScan, ReflectionOfKnownImpedances) {
  // Z = 3 (A = 3, C = 1): reflection 0.5, VSWR 3, return loss 20 log10(0.5).
  const v2::Reflection q = v2::reflection_of({3, 0, 1, 0});
  EXPECT_FLOAT_EQ(q.m.value(), 0.25f);
  EXPECT_FLOAT_EQ(q.vswr.value(), 3.0f);
  EXPECT_NEAR(q.return_loss.value(), -6.0206, 1e-3);
  // A short circuit reflects fully: the VSWR divides by zero.
  EXPECT_EQ(fatal_of([] { v2::reflection_of({0, 0, 1, 0}); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { v2::reflection_of({0, 0, 0, 0}); }), "Division by zero");
}

}  // namespace
