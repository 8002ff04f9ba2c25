// The second stage's physics: the mismatch that fixes the constant mismatch
// circle, the circle itself (checked in double precision against its
// defining property), the source objective, and the two-level search.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "volume3/circles.h"
#include "volume3/device.h"
#include "volume3/lownoise.h"
#include "volume3/second_stage.h"

namespace {

using lk::F;
using namespace lk::volume3;
using C = std::complex<double>;

// Tests below repeat some of these numbers by hand: 2.058 as |S21|, 1.6 and 0.4 in the noise
// figure. Change them together.
Device test_device() {
  return analyse_device({0.641, -171.3, 0.057, 16.3, 2.058, 28.5, 0.572, -95.7, 1.6, 0.5, 130, 0, 0.4});
}

// Widening to double is exact, so the references below carry only the rounding already in the
// device and the arguments.
C z(Cx a) { return {a.re.value(), a.im.value()}; }

// Reflection seen at one port with the other terminated, written with Delta so that one division
// is enough. With gl = 0 it falls back to S11.
C gamma_in_exact(const Device& d, C gl) { return (z(d.s11.z) - z(d.Delta) * gl) / (1.0 - z(d.s22.z) * gl); }
C gamma_out_exact(const Device& d, C gs) { return (z(d.s22.z) - z(d.Delta) * gs) / (1.0 - z(d.s11.z) * gs); }
// Symmetric in its arguments, so callers may pass the two reflections in either order. It is 1
// when b = conj(a) with both magnitudes below 1, and falls as they part.
double mismatch_exact(C a, C b) { return (1 - std::norm(a)) * (1 - std::norm(b)) / std::norm(1.0 - a * b); }

TEST(SecondStageMismatch, ConjugateFirstStageUsesNearlyOne) {
  StageOne one{};
  one.m_out = 0.8f;
  // The stored 0.8 must be ignored here; the next check shows it used for the other kind.
  EXPECT_EQ(stage_one_mismatch(FirstStageKind::Conjugate, one).value(), 0.9999f);
  EXPECT_EQ(stage_one_mismatch(FirstStageKind::LowNoise, one).value(), 0.8f);
}

TEST(ConstantMismatchCircle, EveryPointShowsTheStageOneMismatch) {
  const Device d = test_device();
  struct Case {
    float mx;
    Cx gl;
    float step;
  };
  const Case cases[] = {
      {0.8f, {-0.05f, 0.33f}, 0.05f},   // radius about 0.45
      {0.5f, {0.1f, 0.2f}, 0.025f},     // radius about 0.7
      {0.95f, {-0.17f, 0.7f}, 0.05f},
  };
  for (const Case& c : cases) {
    const MismatchCircle mc = constant_mismatch_circle(d, FirstStageKind::LowNoise, c.mx, c.gl);
    EXPECT_EQ(mc.step.value(), c.step) << c.mx;
    const C gin = gamma_in_exact(d, z(c.gl));
    // Eight points 0.8 rad apart reach 5.6 rad, nearly the full turn of 6.28, so a wrong center
    // cannot pass by matching on one side only.
    for (int k = 0; k < 8; ++k) {
      const double a = 0.8 * k;
      const C gs = z(mc.center) + double(mc.radius.value()) * C(std::cos(a), std::sin(a));
      EXPECT_NEAR(mismatch_exact(gs, gin), c.mx, 2e-6) << c.mx << " at " << a;
    }
    // Behind a conjugate first stage the circle shrinks to its center.
    const MismatchCircle conj = constant_mismatch_circle(d, FirstStageKind::Conjugate, c.mx, c.gl);
    EXPECT_EQ(conj.radius.value(), 0);
    EXPECT_EQ(conj.step.value(), 0);
    // Compared exactly, since the kind may change only the radius and the step, never the center
    // worked out from the same mismatch and load.
    EXPECT_EQ(conj.center.re, mc.center.re);
    EXPECT_EQ(conj.center.im, mc.center.im);
  }
}

// The radius carries the factor sqrt(1 - Mx), which is 0 here. Unlike the conjugate first stage,
// this point circle keeps the step of a radius below 0.5.
TEST(ConstantMismatchCircle, UnitMismatchGivesAPointWithTheSmallStep) {
  const Device d = test_device();
  const MismatchCircle mc = constant_mismatch_circle(d, FirstStageKind::LowNoise, 1, {0.1f, 0.2f});
  EXPECT_EQ(mc.radius.value(), 0);
  EXPECT_EQ(mc.step.value(), 0.05f);
  // Mx = 1: the center is conj(Gamma-in) itself.
  const C gin = gamma_in_exact(d, C(0.1, 0.2));
  EXPECT_NEAR(mc.center.re.value(), gin.real(), 1e-6);
  EXPECT_NEAR(mc.center.im.value(), -gin.imag(), 1e-6);
}

TEST(SourceObjective, NoiseFigureAndOutputMismatchWeighted) {
  const Device d = test_device();
  const Cx gs{-0.35f, 0.34f};
  const Cx gl{-0.05f, 0.33f};
  // Unequal weights, so that exchanging the two terms of the objective would show.
  const SourceCandidate s = evaluate_source(d, gs, gl, 2, 3);
  const C gm = z(d.gm.z);
  // At gs = gm the second term vanishes and the figure is its minimum 1.6. The ratio 1.6/f2 is
  // therefore at most 1, as the mismatch is, and both parts of the objective grow toward the
  // better design.
  const double f2 = 1.6 + 4 * 0.4 * std::norm(z(gs) - gm) / ((1 - std::norm(z(gs))) * std::norm(1.0 + gm));
  const double m3 = mismatch_exact(gamma_out_exact(d, z(gs)), z(gl));
  EXPECT_NEAR(s.f2.value(), f2, 1e-5);
  EXPECT_NEAR(s.m3.value(), m3, 1e-5);
  EXPECT_NEAR(s.of.value(), 2 * m3 + 3 * 1.6 / f2, 1e-5);
}

TEST(SourceSearch, ConjugateFirstStageStaysAtTheCenter) {
  const Device d = test_device();
  for (const Cx gl : {Cx{-0.05f, 0.33f}, Cx{-0.17f, 0.7f}, Cx{0.2f, -0.1f}}) {
    const MismatchCircle mc = constant_mismatch_circle(d, FirstStageKind::Conjugate, 0.9999f, gl);
    // With radius and step both 0, each trial falls on the center, whatever the weights. The
    // result must equal it bit for bit.
    const SourceCandidate s = best_source(d, FirstStageKind::Conjugate, 0.9999f, gl, 1, 1);
    EXPECT_EQ(s.gamma_s.re, mc.center.re);
    EXPECT_EQ(s.gamma_s.im, mc.center.im);
  }
}

TEST(SourceSearch, ResultStaysOnTheCircle) {
  const Device d = test_device();
  const Cx gl{-0.05f, 0.33f};
  const SourceCandidate s = best_source(d, FirstStageKind::LowNoise, 0.7f, gl, 1, 1);
  // Holds wherever the climb ends, because a move changes only the angle on the circle, not the
  // mismatch to Gamma-in.
  EXPECT_NEAR(mismatch_exact(z(s.gamma_s), gamma_in_exact(d, z(gl))), 0.7, 2e-6);
}

// With W1 = W2 = 0 every objective is 0 and the climb moves one step up
// from its start: the result is the point of the mismatch circle facing
// Gs-opt = (S22 - conj(GL))/(Delta - S11 conj(GL)), turned by one step. The
// loads cover Gs-opt on either side of the center.
TEST(SourceSearch, StartsAtThePointFacingTheConjugatingSource) {
  const Device d = test_device();
  const struct {
    float mx;
    Cx gl;
    bool opt_left_of_center;
  } cases[] = {
      {0.8f, {-0.05f, 0.33f}, true},
      {0.5f, {0.1f, 0.2f}, true},  // radius about 0.7: step 0.025
      {0.8f, {0, 0.4f}, false},
      {0.5f, {0, 0.6f}, false},
  };
  for (const auto& c : cases) {
    const C gl = z(c.gl);
    const C gin = gamma_in_exact(d, gl);
    const double mx = c.mx;
    // Center and radius are worked anew in double precision from the mismatch and Gamma-in, so an
    // error in constant_mismatch_circle cannot hide in the expectation.
    const double den = 1 - (1 - mx) * std::norm(gin);
    const C center = mx * std::conj(gin) / den;
    const double radius = std::sqrt(1 - mx) * (1 - std::norm(gin)) / den;
    const double step = radius < 0.5 ? 0.05 : 0.025;
    const C opt = (z(d.s22.z) - std::conj(gl)) / (z(d.Delta) - z(d.s11.z) * std::conj(gl));
    // Guards the table itself: if the device or a load changes, this fails rather than letting
    // both sides of the center go untested.
    EXPECT_EQ(opt.real() < center.real(), c.opt_left_of_center) << c.gl.re.value();
    const C facing = (opt - center) / std::abs(opt - center);
    // The factor of unit length turns the point counterclockwise by one step. At a radius of 0.4 a
    // step of 0.05 rad moves it about 0.02, far above the tolerance, so a missing or reversed step
    // is caught.
    const C expected = center + radius * facing * std::polar(1.0, step);
    const SourceCandidate s = best_source(d, FirstStageKind::LowNoise, c.mx, c.gl, 0, 0);
    EXPECT_NEAR(std::abs(z(s.gamma_s) - expected), 0, 1e-5) << c.gl.re.value();
  }
}

// The angle of a point of the gain circle, for the walk's radius sign.
double angle_on(const GainCircle& g, double rho, Cx p) {
  // Dividing by the signed radius undoes center + rho (cos, sin) even for a negative rho. With
  // center 0.5, rho = -0.3 and the point 0.2 on the real axis, (0.2 - 0.5)/-0.3 = 1 gives angle 0,
  // not pi.
  return std::atan2((p.im.value() - g.center.im.value()) / rho, (p.re.value() - g.center.re.value()) / rho);
}

TEST(LoadSearch, StartsNearestTheChartCenterAndMovesUpOnATie) {
  const Device d = test_device();
  for (const float gp : {3.0f, 2.0f, 1.0f}) {
    const GainCircle g = gain_circle(d, gp);
    // The arctangent below covers only the right half plane. For a center on the right it points
    // away from the origin and the negative radius turns back; for one on the left it already
    // points toward the origin. Either way the start is the circle's point nearest the origin.
    const double rho = g.center.re.value() > 0 ? -g.r.value() : g.r.value();
    // At a radius of exactly 0.5 this rule gives 0.05, whereas the source circle's rule above
    // gives 0.025.
    const double step = g.r.value() > 0.5 ? 0.025 : 0.05;
    const double theta0 = std::atan(g.center.im.value() / g.center.re.value());
    const C start = z(g.center) + rho * C(std::cos(theta0), std::sin(theta0));
    // Checks the test's own start point before the search is measured against it.
    EXPECT_NEAR(std::abs(start), std::fabs(std::abs(z(g.center)) - g.r.value()), 1e-6) << gp;
    // Zero weights make all objectives equal, so the single step upward comes from the tie rule
    // alone.
    const SecondStageSearch r = best_load(d, FirstStageKind::LowNoise, 0.8f, g, 0, 0);
    EXPECT_NEAR(angle_on(g, rho, r.gamma_l), theta0 + step, 1e-5) << gp;
  }
}

// Only the two neighbouring angles are compared, so this shows a local optimum; a better load
// elsewhere on the circle would not fail it.
TEST(LoadSearch, ResultIsALocalOptimumAlongTheGainCircle) {
  const Device d = test_device();
  for (const FirstStageKind kind : {FirstStageKind::Conjugate, FirstStageKind::LowNoise}) {
    for (const float gp : {2.5f, 1.5f}) {
      const GainCircle g = gain_circle(d, gp);
      const F rho = g.center.re > 0 ? -g.r : g.r;
      const F step = g.r > 0.5 ? F(0.025) : F(0.05);
      const SecondStageSearch r = best_load(d, kind, 0.85f, g, 1, 1);
      const F theta = static_cast<float>(angle_on(g, rho.value(), r.gamma_l));
      for (const F side : {theta - step, theta + step}) {
        // Each neighbour gets its own inner source search, so best is compared with best. The
        // small allowance below covers the angle being recovered from a rounded point.
        const SourceCandidate n = best_source(d, kind, 0.85f, on_circle(g.center, rho, side), 1, 1);
        EXPECT_LE(n.of.value(), r.of.value() + 1e-6) << gp;
      }
    }
  }
}

TEST(FinalSecondStage, MismatchesAdmittancesAndGain) {
  const Device d = test_device();
  const GainCircle g = gain_circle(d, 2.5f);
  const Cx gs{-0.35f, 0.34f};
  const Cx gl{-0.05f, 0.33f};
  // The expected gain depends on the circle's gp alone; the load passed in serves for the
  // reflections.
  const StageTwo s = second_stage(d, gs, gl, g, 2);
  // Gp = gp |S21|^2 = 2.5 * 2.058^2.
  EXPECT_NEAR(s.gp.value(), 10.58841, 1e-5);
  EXPECT_EQ(s.n, 2);
  const C gin = gamma_in_exact(d, z(gl));
  const C gout = gamma_out_exact(d, z(gs));
  EXPECT_NEAR(s.mi.value(), mismatch_exact(gin, z(gs)), 1e-5);
  // The mismatch is 1 - s^2, with s the equivalent reflection magnitude: 0.75 gives s = 0.5 and a
  // VSWR of 3. Dividing by 1 - s enlarges rounding errors, hence the wider tolerance.
  const double s3 = std::sqrt(1 - mismatch_exact(gout, z(gl)));
  EXPECT_NEAR(s.vswr3.value(), (1 + s3) / (1 - s3), 1e-4);
  // Normalized admittance of a reflection: 0 gives 1, and the formula needs a reflection other
  // than -1.
  const C yin = (1.0 - gin) / (1.0 + gin);
  EXPECT_NEAR(s.yin.re.value(), yin.real(), 1e-5);
  EXPECT_NEAR(s.yin.im.value(), yin.imag(), 1e-5);
  const C yout = (1.0 - gout) / (1.0 + gout);
  EXPECT_NEAR(s.yout.re.value(), yout.real(), 1e-5);
  EXPECT_NEAR(s.yout.im.value(), yout.imag(), 1e-5);
}

}  // namespace
