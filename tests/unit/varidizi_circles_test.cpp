// VARIDIZI's circles, the cells of the best-VSWR table and the conjugate
// design, checked against what they stand for: gains, Gamma-in, noise
// figures and mismatch factors computed anew in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "volume3/best_vswr.h"
#include "volume3/circles.h"
#include "volume3/conjugate.h"
#include "volume3/device.h"
#include "volume3/varidizi.h"
#include "varidizi_textbook.h"

namespace {

using lk::volume3::Circle;
using lk::volume3::Cx;
using lk::volume3::Device;
using lk::volume3::NoiseCircle;
using cd = std::complex<double>;

using textbook::c, textbook::s11, textbook::s12, textbook::s21, textbook::s22, textbook::gm;

Device textbook_device() { return textbook::device(); }

cd gamma_in(cd gl) { return s11 + s12 * s21 * gl / (1.0 - s22 * gl); }
cd gamma_out(cd gs) { return s22 + s12 * s21 * gs / (1.0 - s11 * gs); }
double mismatch(cd a, cd b) { return (1 - std::norm(a)) * (1 - std::norm(b)) / std::norm(1.0 - a * b); }
double noise(cd gs) { return 2.5 + 4 * 0.4 * std::norm(gs - gm) / ((1 - std::norm(gs)) * std::norm(1.0 + gm)); }

TEST(VaridiziCircles, GainCirclesHoldTheirNormalizedGain) {
  const Device d = textbook_device();
  for (double gp : {6.0, 5.0, 3.5, 2.0, 0.5}) {
    const auto g = lk::volume3::gain_circle(d, gp);
    const auto conj = lk::volume3::gamma_in_conjugate_circle(d, g);
    for (double a = 0; a < 6.28; a += 0.5) {
      const cd gl = c(g.center) + std::polar(double(g.r.value()), a);
      // Normalized power gain (1 - |gl|^2) / ((1 - |Gamma-in|^2) |1 - S22 gl|^2).
      const double got = (1 - std::norm(gl)) / ((1 - std::norm(gamma_in(gl))) * std::norm(1.0 - s22 * gl));
      EXPECT_NEAR(got / gp, 1, 1e-4) << gp << " " << a;
      // conj(Gamma-in) runs on the Gamma-in conjugate circle.
      EXPECT_NEAR(std::abs(std::conj(gamma_in(gl)) - c(conj.center)), conj.r.value(), 1e-5) << gp;
    }
  }
}

TEST(VaridiziCircles, NoiseCirclesHoldTheirNoiseFigure) {
  const Device d = textbook_device();
  const double k[] = {0, 0.122, 0.259, 0.4125, 0.585, 0.778};
  for (int m = 0; m <= 5; ++m) {
    const NoiseCircle n = lk::volume3::noise_circle(d, m);
    for (double a = 0; a < 6.28; a += 0.9) {
      const cd gs = c(n.center) + std::polar(double(n.r.value()), a);
      EXPECT_NEAR(noise(gs), 2.5 * (1 + k[m]), 1e-4) << m;
    }
  }
  const NoiseCircle zero = lk::volume3::noise_circle(d, 0);
  EXPECT_EQ(zero.r.value(), 0);
  EXPECT_NEAR(std::abs(c(zero.center) - gm), 0, 1e-7);
}

TEST(VaridiziCircles, ProposedGpIsTheIntegerPartOrOneAbove) {
  Device d;
  d.s12.mag = 0.04, d.s21.mag = 2.0325;  // 1/|S21 S12| = 12.3
  d.k = 0.9;
  EXPECT_EQ(lk::volume3::proposed_gp(d).value(), 12);
  d.k = 1.1, d.reference_gp = 7.6, d.absolutelyStable = true;
  EXPECT_EQ(lk::volume3::proposed_gp(d).value(), 7);
  d.absolutelyStable = false;
  EXPECT_EQ(lk::volume3::proposed_gp(d).value(), 8);
}

// The choice of Gamma-s for the six arrangements of a noise circle and a
// Gamma-in conjugate circle on the real axis.
TEST(VaridiziBestVswr, CaseTableChoosesTheFacingPointOrTheNearestPoint) {
  const Device d = textbook_device();
  const struct {
    double rf, xc, rc, gs;
  } cases[] = {
      {0.3, 0.6, 0.2, 0.3},    // Rf >= Rc, apart: the noise circle's facing point
      {0.3, 0.4, 0.2, 0.2},    // Rf >= Rc, overlapping: Q
      {0.1, 0.2, 0.5, -0.1},   // noise circle wholly inside: its far side
      {0.2, 0.4, 0.5, -0.1},   // inside the other circle's radius, crossing: Q
      {0.1, 0.7, 0.3, 0.1},    // apart, beyond the other radius: the facing point
      {0.2, 0.6, 0.5, 0.1},    // crossing from outside: Q
  };
  for (const auto& t : cases) {
    const NoiseCircle n{0, 0, {0, 0}, t.rf};
    const Circle g{{t.xc, 0}, t.rc};
    const auto cell = lk::volume3::best_vswr_cell(d, n, g);
    EXPECT_NEAR(cell.gamma_s.re.value(), t.gs, 1e-6) << t.rf << " " << t.xc << " " << t.rc;
    EXPECT_NEAR(cell.gamma_s.im.value(), 0, 1e-7);
    EXPECT_NEAR(cell.q.re.value(), t.xc - t.rc, 1e-6);
    EXPECT_EQ(cell.u.re.value(), 1);
    EXPECT_NEAR(cell.dist.value(), t.xc, 1e-7);
  }
}

TEST(VaridiziBestVswr, CellsAreTheMismatchesOfTheirReflections) {
  const Device d = textbook_device();
  const NoiseCircle n{0, 0, {-0.3, 0.4}, 0.25};
  for (const Circle& g : {Circle{{-0.47, 0.71}, 0.06}, Circle{{-0.45, 0.68}, 0.14}, Circle{{0.1, 0.2}, 0.1}}) {
    const auto cell = lk::volume3::best_vswr_cell(d, n, g);
    const cd gs = c(cell.gamma_s), gl = c(cell.gamma_l), q = c(cell.q);
    // Gamma-L makes Gamma-in the conjugate of Q.
    EXPECT_NEAR(std::abs(gamma_in(gl) - std::conj(q)), 0, 1e-4);
    EXPECT_NEAR(cell.m1.value(), mismatch(gs, gamma_in(gl)), 1e-4);
    EXPECT_NEAR(cell.m2.value(), mismatch(gamma_out(gs), gl), 1e-4);
    EXPECT_NEAR(cell.f.value(), noise(gs), 1e-4);
    const double s = std::sqrt(1 - cell.m1.value());
    EXPECT_NEAR(cell.vswr1.value(), (1 + s) / (1 - s), 1e-4);
  }
}

// Conjugate match of the textbook device: Gamma-s about 0.872 /123.4 and
// Gamma-L about 0.876 /61.0, each the conjugate of what the device shows.
TEST(VaridiziConjugate, TextbookDeviceMatchesBothPorts) {
  const Device d = textbook_device();
  const auto r = lk::volume3::conjugate_design(d);
  const cd gs = c(r.gamma_s), gl = c(r.gamma_l);
  EXPECT_NEAR(std::abs(gs), 0.872, 1e-3);
  EXPECT_NEAR(std::arg(gs) * 180 / M_PI, 123.4, 0.1);
  EXPECT_NEAR(std::abs(gl), 0.876, 1e-3);
  EXPECT_NEAR(std::arg(gl) * 180 / M_PI, 61.0, 0.1);
  EXPECT_NEAR(std::abs(gamma_in(gl) - std::conj(gs)), 0, 1e-4);
  EXPECT_NEAR(std::abs(gamma_out(gs) - std::conj(gl)), 0, 1e-4);
  // Gp = gpmax |S21|^2, gpmax = (K - sqrt(K^2 - 1)) / (|S12||S21|) with K
  // worked in double precision: 1.194761, gpmax 6.935401, Gp 46.88331.
  EXPECT_NEAR(r.gp.value(), 46.88331, 2e-3);
  EXPECT_NEAR(r.f.value(), noise(gs), 1e-3);
  EXPECT_NEAR(std::abs(c(r.ys) - (1.0 - gs) / (1.0 + gs)), 0, 1e-4);
  EXPECT_NEAR(std::abs(c(r.yl) - (1.0 - gl) / (1.0 + gl)), 0, 1e-4);
}

}  // namespace
