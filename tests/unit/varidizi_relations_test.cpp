// VARIDIZI's amplifier relations, the source stability test and the device
// analysis, checked against their defining properties in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "fatal_of.h"
#include "volume3/device.h"
#include "volume3/varidizi.h"
#include "varidizi_textbook.h"

namespace {

using lk::F;
using lk::volume3::Cx;
using lk::volume3::Device;
using cd = std::complex<double>;

using textbook::c;

Cx cx(cd z) { return {z.real(), z.imag()}; }
Device textbook_device() { return textbook::device(); }

TEST(VaridiziRelations, VswrWithoutAbsoluteValueTakesARoundingExcessAsOne) {
  EXPECT_FLOAT_EQ(lk::volume3::vswr_without_abs(0.75).value(), 3);
  EXPECT_EQ(lk::volume3::vswr_without_abs(1).value(), 1);
  EXPECT_EQ(lk::volume3::vswr_without_abs(std::nextafter(1.0f, 2.0f)).value(), 1);
  EXPECT_EQ(lk::volume3::vswr_without_abs(1.00000095f).value(), 1);
  EXPECT_EQ(fatal_of([] { lk::volume3::vswr_without_abs(1.000002f); }),
            "Illegal function call");
  // With the absolute value an M above 1 gives a VSWR as for 1 - (M - 1).
  EXPECT_FLOAT_EQ(lk::volume3::vswr(1.25).value(), 3);
  EXPECT_EQ(fatal_of([] { lk::volume3::vswr(0); }), "Division by zero");
}

TEST(VaridiziRelations, AdmittanceOfAReflection) {
  const struct {
    Cx g;
    double re, im;
  } cases[] = {{{0, 0}, 1, 0}, {{1.0 / 3, 0}, 0.5, 0}, {{0, 1}, 0, -1}, {{-0.5, 0.5}, 1, -2}};
  for (const auto& t : cases) {
    const Cx y = lk::volume3::admittance(t.g);
    EXPECT_NEAR(y.re.value(), t.re, 1e-6);
    EXPECT_NEAR(y.im.value(), t.im, 1e-6);
  }
}

TEST(VaridiziRelations, SingleStubSectionShowsTheWantedAdmittance) {
  const cd wanted[] = {{0.30004, -1.819294}, {0.0887, -0.5859}, {2.5, 1.2}, {0.4, 0.9}, {1, 0.3}};
  for (cd y : wanted) {
    const auto s = lk::volume3::single_stub_section(cx(y));
    const double L = s.position.value(), D = s.length.value();
    EXPECT_GE(L, 0);
    EXPECT_LT(L, 0.5);
    EXPECT_GE(D, 0);
    EXPECT_LT(D, 0.5);
    // The stub's susceptance t = 2 tan(2 pi D); a unit line of length L ended
    // in 1 + jt shows y.
    const double t = 2 * std::tan(2 * M_PI * D);
    const cd load(1, t);
    const cd j(0, 1);
    const double tl = std::tan(2 * M_PI * L);
    const cd shown = (load + j * tl) / (1.0 + j * load * tl);
    EXPECT_NEAR(std::abs(shown - y) / std::abs(y), 0, 1e-4) << y;
  }
}

TEST(VaridiziRelations, StubLengthForASusceptance) {
  for (double b : {0.0, 0.5, 3.0, -0.5, -3.0, 40.0}) {
    const double d = lk::volume3::stub_length_for_a_susceptance(b).value();
    EXPECT_GE(d, 0) << b;
    EXPECT_LT(d, 0.5) << b;
    EXPECT_NEAR(2 * std::tan(2 * M_PI * d), b, 1e-3 * (1 + std::abs(b))) << b;
  }
}

TEST(VaridiziRelations, ReflectionsThroughTheDevice) {
  const Device d = textbook_device();
  using textbook::s11, textbook::s12, textbook::s21, textbook::s22;
  const cd delta = s11 * s22 - s12 * s21;
  for (cd g : {cd(0, 0), cd(0.4, 0.6), cd(-0.3, 0.2), cd(0.9, -0.1)}) {
    const cd in = (s11 - delta * g) / (1.0 - s22 * g);
    const cd out = (s22 - delta * g) / (1.0 - s11 * g);
    EXPECT_NEAR(std::abs(c(lk::volume3::gamma_in(d, cx(g))) - in), 0, 1e-5) << g;
    EXPECT_NEAR(std::abs(c(lk::volume3::gamma_out(d, cx(g))) - out), 0, 1e-5) << g;
    // Both forms of Gamma-in: S11 + S12 S21 g / (1 - S22 g).
    EXPECT_NEAR(std::abs(in - (s11 + s12 * s21 * g / (1.0 - s22 * g))), 0, 1e-9);
  }
}

TEST(VaridiziRelations, MismatchFactorAndNoiseFigure) {
  const Cx g{0.3, -0.4};
  EXPECT_NEAR(lk::volume3::mismatch_factor(g, {0.3, 0.4}).value(), 1, 1e-6);
  EXPECT_NEAR(lk::volume3::mismatch_factor({0, 0}, g).value(), 0.75, 1e-6);
  const Device d = textbook_device();
  EXPECT_EQ(lk::volume3::noise_figure(d, d.gm.z).value(), 2.5f);
  // The admittance form, F = Fm + (RN / gs) |ys - ym|^2: ys and ym the
  // normalized admittances (1 - Gamma) / (1 + Gamma) of Gamma-s and Gamma-m,
  // gs the real part of ys.
  const auto admittance = [](cd gamma) { return (1.0 - gamma) / (1.0 + gamma); };
  const cd ym = admittance(textbook::gm);
  for (cd gs : {cd(0, 0), cd(0.3, -0.4), cd(-0.6, 0.5)}) {
    const cd ys = admittance(gs);
    const double expected = 2.5 + 0.4 / ys.real() * std::norm(ys - ym);
    EXPECT_NEAR(lk::volume3::noise_figure(d, cx(gs)).value(), expected, 1e-5 * expected) << gs;
  }
}

TEST(VaridiziRelations, SourceStabilityTestKeepsAMarginOfOneTenth) {
  Device d;
  d.xc_source = 0.5, d.yc_source = 0, d.r_source = 0.3;
  // Inside taken as stable: unstable within 0.1 of the circle or outside.
  d.s11BelowDelta = true;
  EXPECT_FALSE(lk::volume3::source_unstable(d, {0.5, 0}));
  EXPECT_FALSE(lk::volume3::source_unstable(d, {0.69, 0}));
  EXPECT_TRUE(lk::volume3::source_unstable(d, {0.71, 0}));
  EXPECT_TRUE(lk::volume3::source_unstable(d, {-0.5, 0}));
  // Outside taken as stable: unstable inside or within 0.1 outside.
  d.s11BelowDelta = false;
  EXPECT_TRUE(lk::volume3::source_unstable(d, {0.5, 0}));
  EXPECT_TRUE(lk::volume3::source_unstable(d, {0.89, 0}));
  EXPECT_FALSE(lk::volume3::source_unstable(d, {0.91, 0}));
  EXPECT_FALSE(lk::volume3::source_unstable(d, {-0.5, 0}));
}

TEST(VaridiziDevice, TextbookDeviceIsAbsolutelyStable) {
  const Device d = textbook_device();
  using textbook::s11, textbook::s12, textbook::s21, textbook::s22;
  const cd delta = s11 * s22 - s12 * s21;
  const double k = (1 - 0.72 * 0.72 - 0.73 * 0.73 + std::norm(delta)) / (2 * 0.03 * 2.6);
  EXPECT_NEAR(d.delta_mag.value(), std::abs(delta), 1e-6);
  EXPECT_NEAR(d.k.value(), k, 1e-5);
  EXPECT_NEAR(d.k.value(), 1.195, 1e-3);
  EXPECT_TRUE(d.absolutelyStable);
  EXPECT_FALSE(d.s11BelowDelta);
  EXPECT_FALSE(d.s22BelowDelta);
  EXPECT_FALSE(d.loadCircleInside);
  EXPECT_FALSE(d.sourceCircleInside);
  EXPECT_NEAR(d.reference_gp.value(), (k - std::sqrt(k * k - 1)) / (0.03 * 2.6), 1e-4);
}

// The flags that say a stability circle lies inside the Smith chart:
// K > 1, |Delta|^2 above the magnitude |S22| (|S11| for the source circle)
// itself, not its square, and |S11|^2 (|S22|^2) above 1 - (2K - 1)|S12||S21|.
// Here (2K - 1)|S12||S21| = 3 * 0.1 * 3 = 0.9, so the last term asks for a
// squared magnitude above 0.1.
TEST(VaridiziDevice, CircleInsideFlagsCompareDeltaSquaredWithTheMagnitude) {
  struct Case {
    const char* what;
    double k, delta_sq, s11, s22;
    bool load, source;
  };
  const Case cases[] = {
      {"|Delta|^2 = 0.3 above |S22|^2 = 0.16 but below |S22| = 0.4", 2, 0.3, 0.9, 0.4, false, false},
      {"|Delta|^2 = 0.3 above |S22| = 0.25", 2, 0.3, 0.9, 0.25, true, false},
      {"the same device with K = 1", 1, 0.3, 0.9, 0.25, false, false},
      {"|S11|^2 = 0.0784 not above 0.1", 2, 0.3, 0.28, 0.25, false, false},
      {"|Delta|^2 = 0.3 above |S11| = 0.25", 2, 0.3, 0.25, 0.9, false, true},
      {"|Delta|^2 = 0.3 above |S11|^2 = 0.16 but below |S11| = 0.4", 2, 0.3, 0.4, 0.9, false, false},
  };
  for (const Case& c : cases) {
    const auto f = lk::volume3::stability_flags(c.k, std::sqrt(c.delta_sq), c.s11, 0.1, 3, c.s22);
    EXPECT_EQ(f.loadCircleInside, c.load) << c.what;
    EXPECT_EQ(f.sourceCircleInside, c.source) << c.what;
  }
}

TEST(VaridiziDevice, StabilityCirclesBoundUnitReflections) {
  const Device d = textbook_device();
  using textbook::s11, textbook::s12, textbook::s21, textbook::s22;
  const auto load = lk::volume3::load_stability_circle(d);
  const auto source = lk::volume3::source_stability_circle(d);
  for (double a = 0; a < 6.28; a += 0.7) {
    // Gamma-L on the load circle: |Gamma-in| = 1; Gamma-s on the source circle: |Gamma-out| = 1.
    const cd gl = cd(load.xc.value(), load.yc.value()) + std::polar(double(load.r.value()), a);
    EXPECT_NEAR(std::abs(s11 + s12 * s21 * gl / (1.0 - s22 * gl)), 1, 1e-4);
    const cd gs =
        cd(source.xc.value(), source.yc.value()) + std::polar(double(source.r.value()), a);
    EXPECT_NEAR(std::abs(s22 + s12 * s21 * gs / (1.0 - s11 * gs)), 1, 1e-4);
  }
}

TEST(VaridiziDevice, DefaultsOfTheNoiseDataInTheirOrder) {
  lk::volume3::DeviceEntry e = textbook::entry();
  e.fm = 0, e.rn = 0, e.gm = 0.5, e.gm_deg = 0;
  // GI alone: RN = GI |1 + Gamma-m|^2 / |1 - Gamma-m|^2 = 0.02 * 9.
  e.gi = 0.02;
  Device d = lk::volume3::analyse_device(e);
  EXPECT_NEAR(d.rn.value(), 0.18, 1e-6);
  EXPECT_FLOAT_EQ(d.gi.value(), 0.02f);
  EXPECT_EQ(d.fm.value(), 2);
  // A negative RN is used as entered, GI stays.
  e.rn = -1;
  d = lk::volume3::analyse_device(e);
  EXPECT_EQ(d.rn.value(), -1);
  EXPECT_FLOAT_EQ(d.gi.value(), 0.02f);
}

}  // namespace
