// The low-noise design's physics: the circle numbers, the climbing walk and
// its tie rules, the gain-circle walk, the objective of a Gamma-L, the
// noise-circle walk with its tracking start, and the final stage.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <vector>

#include "volume3/circles.h"
#include "volume3/conjugate.h"
#include "volume3/device.h"
#include "volume3/lownoise.h"

namespace {

using lk::F;
using namespace lk::volume3;

// An absolutely stable transistor (K = 1.50, gpmax = 3.245).
Device test_device() {
  return analyse_device({0.641, -171.3, 0.057, 16.3, 2.058, 28.5, 0.572, -95.7, 1.6, 0.5, 130, 0, 0.4});
}

TEST(CircleNumber, NearestWholeNumberHalvesAwayFromZero) {
  struct Case {
    float typed;
    int lowest, highest;
    // Empty when the rounded number falls outside lowest to highest.
    std::optional<int> index;
  };
  // Rounding comes before the range check: 0.5 becomes 1 and is accepted, 5.49 becomes 5, but 5.5
  // becomes 6 and is refused, as is -0.5, which becomes -1. The values of 1e30 size do not fit an
  // int, so the range has to be settled before any conversion to one.
  const Case cases[] = {
      {3, 1, 5, 3},          {2.5f, 1, 5, 3},   {0.5f, 1, 5, 1},  {0.4f, 1, 5, std::nullopt},
      {5.49f, 1, 5, 5},      {5.5f, 1, 5, std::nullopt},          {-0.4f, 0, 5, 0},
      {-0.5f, 0, 5, std::nullopt},              {0, 0, 5, 0},     {6, 0, 5, std::nullopt},
      {1e30f, 1, 5, std::nullopt},              {-1e30f, 0, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(circle_index(c.typed, c.lowest, c.highest), c.index) << c.typed;
  }
}

// A candidate of a synthetic objective: its angle and OF.
struct Probe {
  F at;
  F of;
};

// Runs the climb in steps of 1 over a table of whole angles, which floats hold exactly, so the
// lookup can compare with ==. If visited is given, it receives the angles in the order the climb
// asks for them.
Climbed<Probe> climb_table(const std::vector<std::pair<float, float>>& table, float start,
                           NeighbourOrder order = NeighbourOrder::MinusFirst,
                           std::vector<float>* visited = nullptr) {
  return hill_climb<Probe>(start, 1, order, [&](F a) {
    if (visited) visited->push_back(a.value());
    for (const auto& [angle, of] : table) {
      if (angle == a.value()) return Probe{a, of};
    }
    // An angle missing from the table scores below every entry, so the climb cannot run off the
    // end of the table.
    return Probe{a, -100};
  });
}

TEST(HillClimb, TiesStartAMoveAndOnlyStrictImprovementContinuesIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> table;  // angle, OF
    float result;
  };
  // In the row with a tie above, 0 and 1 both score 2, so the climb moves to 1; 2 also scores 2,
  // which is no strict gain, so it stops there. In the last row the point below scores 9, yet the
  // climb goes up, because an upward move is taken whenever the point above is at least as good.
  const Case cases[] = {
      {"climbs up to the peak", {{-1, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 4}}, 3},
      {"climbs down to the peak", {{-3, 5}, {-2, 6}, {-1, 4}, {0, 3}, {1, 2}}, -2},
      {"stays on a peak", {{-1, 1}, {0, 2}, {1, 1}}, 0},
      {"a tie above moves one step", {{-1, 1}, {0, 2}, {1, 2}, {2, 2}}, 1},
      {"a tie below moves down when above is worse", {{-1, 2}, {-2, 2}, {0, 2}, {1, 1}}, -1},
      {"ties on both sides move up", {{-1, 2}, {0, 2}, {1, 2}, {2, 1}}, 1},
      {"an up move goes on past a worse point below", {{-1, 9}, {0, 2}, {1, 3}, {2, 1}}, 1},
  };
  for (const Case& c : cases) {
    const Climbed<Probe> r = climb_table(c.table, 0);
    EXPECT_EQ(r.best.at.value(), c.result) << c.what;
    // The reported angle must belong to the best candidate, not to the last one tried, which may
    // lie a step beyond it.
    EXPECT_EQ(r.angle.value(), c.result) << c.what;
  }
}

TEST(HillClimb, NeighboursAreEvaluatedInTheGivenOrder) {
  const std::vector<std::pair<float, float>> peak{{-1, 1}, {0, 2}, {1, 1}};
  std::vector<float> visited;
  climb_table(peak, 0, NeighbourOrder::MinusFirst, &visited);
  // On a peak both neighbours are asked once and nothing more, so the list shows the bare order.
  // That order matters when evaluating a point has side effects, as in a search that carries a
  // start angle along.
  EXPECT_EQ(visited, (std::vector<float>{0, -1, 1}));
  visited.clear();
  climb_table(peak, 0, NeighbourOrder::PlusFirst, &visited);
  EXPECT_EQ(visited, (std::vector<float>{0, 1, -1}));
}

TEST(GainWalk, RadiusSignFacesTheImaginaryAxisAndStepFollowsTheRadius) {
  struct Case {
    float xc, r;
    float rho, step;
  };
  // The radius takes the sign opposite to the center's real part, and a real part of exactly 0
  // counts as positive. The step is 0.05 for radii below 0.5 and 0.025 from 0.5 on; 0.4999 and 0.5
  // pin that edge.
  const Case cases[] = {
      {-0.1f, 0.3f, 0.3f, 0.05f},
      {0.1f, 0.3f, -0.3f, 0.05f},
      {0, 0.5f, -0.5f, 0.025f},
      {-0.2f, 0.7f, 0.7f, 0.025f},
      {-0.2f, 0.4999f, 0.4999f, 0.05f},
  };
  for (const Case& c : cases) {
    const GainWalk w = low_noise_gain_walk({2, {c.xc, 0.4f}, c.r});
    EXPECT_EQ(w.rho.value(), c.rho) << c.xc << " " << c.r;
    EXPECT_EQ(w.step.value(), c.step) << c.xc << " " << c.r;
    EXPECT_EQ(w.center.re.value(), c.xc);
  }
}

// A unilateral device with real parameters: Gamma-in is S11 = 0.5 and
// Gamma-out is S22 = 0.4 whatever the terminations.
Device unilateral() {
  Device d;
  d.s11.z = {0.5, 0};
  d.s22.z = {0.4, 0};
  // S11*S22 = 0.5*0.4 = 0.2, the determinant when the product S12*S21 is zero. It has to agree
  // with the two values above.
  d.Delta = {0.2, 0};
  return d;
}

TEST(LoadObjective, InputMismatchAgainstGammaInOutputMismatchAgainstGammaOut) {
  const Device d = unilateral();
  struct Case {
    float gs, gl, w1, w2;
    float m1, m2, of;
  };
  // M1 = (1 - gs^2)(1 - 0.25)/(1 - 0.5 gs)^2, M2 = (1 - gl^2)(1 - 0.16)/(1 - 0.4 gl)^2.
  const Case cases[] = {
      {0, 0, 2, 3, 0.75f, 0.84f, 4.02f},
      {0.5f, 0, 1, 0, 1, 0.84f, 1},
      {0, 0.4f, 0, 1, 0.75f, 1, 1},
  };
  for (const Case& c : cases) {
    const LoadCandidate r = evaluate_load(d, {c.gs, 0}, {c.gl, 0}, c.w1, c.w2);
    EXPECT_NEAR(r.m1.value(), c.m1, 1e-6) << c.gs << " " << c.gl;
    EXPECT_NEAR(r.m2.value(), c.m2, 1e-6) << c.gs << " " << c.gl;
    EXPECT_NEAR(r.of.value(), c.of, 2e-6) << c.gs << " " << c.gl;
    EXPECT_EQ(r.gamma_l.re.value(), c.gl);
  }
}

TEST(GainCircleClimb, ResultIsALocalOptimumAlongTheCircle) {
  const Device d = test_device();
  for (const float gp : {3.0f, 2.0f, 1.0f}) {
    const GainWalk walk = low_noise_gain_walk(gain_circle(d, gp));
    for (const Cx gs : {Cx{-0.5, 0.15}, Cx{-0.32, 0.38}, Cx{-0.7, 0.05}}) {
      const Climbed<LoadCandidate> r = climb_gain_circle(d, walk, gs, 1, 1, 0);
      // Recomputing the point from the returned angle must give exactly the stored load, so a
      // caller may start the next climb from that angle.
      const Cx at = on_circle(walk.center, walk.rho, r.angle);
      EXPECT_EQ(at.re, r.best.gamma_l.re);
      EXPECT_EQ(at.im, r.best.gamma_l.im);
      for (const F side : {r.angle - walk.step, r.angle + walk.step}) {
        const LoadCandidate n = evaluate_load(d, gs, on_circle(walk.center, walk.rho, side), 1, 1);
        // Equality is allowed because the first step of a climb may be taken on a tie, leaving an
        // equally good point behind it.
        EXPECT_LE(n.of.value(), r.best.of.value()) << gp << " " << gs.re.value();
      }
    }
  }
}

TEST(NoiseStartAngle, FacesTheGammaInConjugateCircle) {
  const NoiseCircle noise{0, 0, {-0.3f, 0.3f}, 0.2f};
  struct Case {
    Cx gin_center;
    float psi0;
  };
  // Seen from the noise circle's center at (-0.3, 0.3), the three targets lie at (0.5, 0.5),
  // (-0.5, -0.5) and (-0.5, 0). The first two have the same slope, so the arctangent alone cannot
  // tell them apart; a negative real part adds the half turn. The half turn is written 3.14159
  // because exact pi is about 2.7e-6 away, outside the 1e-6 tolerance.
  const Case cases[] = {
      {{0.2f, 0.8f}, std::atan(1.0f)},               // up and to the right
      {{-0.8f, -0.2f}, std::atan(1.0f) + 3.14159f},  // down and to the left
      {{-0.8f, 0.3f}, 3.14159f},                     // straight left
  };
  for (const Case& c : cases) {
    const double ux = c.gin_center.re.value() + 0.3, uy = c.gin_center.im.value() - 0.3;
    const double len = std::hypot(ux, uy);
    // The direction is passed in as a unit vector, from the noise circle's center toward the other
    // center.
    const Cx u{ux / len, uy / len};
    const F psi0 = noise_start_angle(noise, {c.gin_center, 0.1f}, u);
    EXPECT_NEAR(psi0.value(), c.psi0, 1e-6);
    // The start point lies on the line of centers, on the side of the other circle.
    const Cx p = on_circle(noise.center, noise.r, psi0);
    EXPECT_NEAR(p.re.value(), -0.3 + 0.2 * u.re.value(), 1e-5);
    EXPECT_NEAR(p.im.value(), 0.3 + 0.2 * u.im.value(), 1e-5);
  }
}

// A point of a synthetic noise walk: its step number from psi0 and its OF.
struct Step {
  int k;
  float of;
};

// Unlike the gain-circle climb, a tie never moves this walk. Both neighbours are evaluated before
// it picks a direction, and then it goes on one way until a point fails to improve.
TEST(NoiseWalk, OnlyStrictImprovementMovesItAndDownwardIsTriedFirst) {
  struct Case {
    const char* what;
    std::vector<float> of;  // OF at steps -4 .. 4 from psi0
    int result;
    std::vector<int> visited;
  };
  // Index 4 of each list is the start. In the second row the start scores 5 and the steps below it
  // 7, 8, 9 and 0, so the walk reaches -4, finds it worse and returns -3. In the fourth row the
  // point above scores 9, but 6 below already beats 5, so down is taken.
  const Case cases[] = {
      {"ties on both sides stay", {0, 0, 0, 5, 5, 5, 0, 0, 0}, 0, {0, -1, 1}},
      {"walks down while strictly better", {0, 9, 8, 7, 5, 4, 0, 0, 0}, -3, {0, -1, 1, -2, -3, -4}},
      {"a tie ends the walk down", {0, 8, 8, 7, 5, 0, 0, 0, 0}, -2, {0, -1, 1, -2, -3}},
      {"down wins when both sides are better", {0, 0, 0, 6, 5, 9, 0, 0, 0}, -1, {0, -1, 1, -2}},
      {"walks up when only above is better", {0, 0, 0, 5, 5, 6, 7, 7, 0}, 2, {0, -1, 1, 2, 3}},
      {"stays on a peak", {0, 0, 0, 1, 5, 1, 0, 0, 0}, 0, {0, -1, 1}},
  };
  const F psi0 = 1.0f;
  for (const Case& c : cases) {
    std::vector<int> visited;
    const Step r = noise_walk<Step>(
        psi0, false,
        [&](F psi) {
          // Rounding to the nearest step absorbs the float error that adding 0.05 repeatedly
          // leaves in the angle.
          const int k = static_cast<int>(std::lround((psi.value() - psi0.value()) / 0.05f));
          visited.push_back(k);
          // The offset of 4 maps steps -4 to 4 onto the nine entries, so each row must make the
          // walk stop within that range.
          return Step{k, c.of[k + 4]};
        },
        [](const Step& s) { return s.of; });
    EXPECT_EQ(r.k, c.result) << c.what;
    EXPECT_EQ(visited, c.visited) << c.what;
  }
  // Noise circle 0: the start only.
  int calls = 0;
  noise_walk<Step>(psi0, true, [&](F) { ++calls; return Step{0, 1}; }, [](const Step& s) { return s.of; });
  EXPECT_EQ(calls, 1);
}

TEST(NoiseCircleSearch, FlatObjectiveStaysAtTheStartAndEachClimbTracksTheLast) {
  const Device d = test_device();
  const NoiseCircle noise = noise_circle(d, 2);
  const GainWalk walk = low_noise_gain_walk(gain_circle(d, 2));
  const F psi0 = 0.7f;
  const F phi0 = 0.3f;
  // With W1 = W2 = 0 every OF is 0: the noise walk never moves on a tie, and
  // every gain-circle climb moves one step up, its start following the last.
  // Gain circle 2 has the radius 0.4014 (worked in double precision), below
  // 0.5: steps of 0.05, so three points end at 0.3 + 3 * 0.05.
  ASSERT_EQ(walk.step.value(), 0.05f);
  const NoiseSearch r = search_noise_circle(d, noise, psi0, false, walk, 0, 0, phi0);
  const Cx start = on_circle(noise.center, noise.r, psi0);
  EXPECT_EQ(r.best.gamma_s.re, start.re);
  EXPECT_EQ(r.best.gamma_s.im, start.im);
  EXPECT_NEAR(r.phi0.value(), 0.45, 1e-6);
  // The best point is still the start, whose climb ran first, so its load lies one step from the
  // given angle. The returned phi0 is further on because the climbs at the two neighbours moved it
  // too.
  const Cx gl = on_circle(walk.center, walk.rho, phi0 + walk.step);
  EXPECT_EQ(r.best.load.gamma_l.re, gl.re);
  EXPECT_EQ(r.best.load.gamma_l.im, gl.im);

  // Noise circle 0: the one point only.
  const NoiseSearch one = search_noise_circle(d, noise, psi0, true, walk, 0, 0, phi0);
  EXPECT_NEAR(one.phi0.value(), 0.35, 1e-6);
}

TEST(NoiseCircleSearch, ResultLiesOnTheNoiseCircleAndBeatsItsStart) {
  const Device d = test_device();
  for (int m = 1; m <= 5; ++m) {
    const NoiseCircle noise = noise_circle(d, m);
    const GainWalk walk = low_noise_gain_walk(gain_circle(d, 2));
    const F psi0 = 2.5f;
    const NoiseSearch r = search_noise_circle(d, noise, psi0, false, walk, 1, 1, 0);
    const double dx = r.best.gamma_s.re.value() - noise.center.re.value();
    const double dy = r.best.gamma_s.im.value() - noise.center.im.value();
    EXPECT_NEAR(std::hypot(dx, dy), noise.r.value(), 1e-6) << m;
    const Cx start = on_circle(noise.center, noise.r, psi0);
    const Climbed<LoadCandidate> at_start = climb_gain_circle(d, walk, start, 1, 1, 0);
    // The baseline climbs from the same angle 0 as the search's first climb. Since the walk moves
    // only on a strict gain, its result can equal the start but never fall below it.
    EXPECT_GE(r.best.load.of.value(), at_start.best.of.value()) << m;
  }
}

TEST(LowNoiseStage, ConjugateReflectionsGiveUnitMismatchesAndConjugateAdmittances) {
  const Device d = test_device();
  const ConjugateDesign c = conjugate_design(d);
  const LowNoiseStage s = low_noise_stage(d, c.gamma_s, c.gamma_l);
  EXPECT_NEAR(s.m1.value(), 1, 1e-5);
  EXPECT_NEAR(s.m2.value(), 1, 1e-5);
  // The tolerance is wide because VSWR is very sensitive near a perfect match: a mismatch factor
  // short of 1 by 1e-5 means a reflection of about 0.0032 and a VSWR of about 1.006.
  EXPECT_NEAR(s.vswr_in.value(), 1, 1e-2);
  EXPECT_NEAR(s.vswr_out.value(), 1, 1e-2);
  // A conjugate match makes the input admittance the conjugate of the source's: equal real parts
  // and opposite imaginary parts, hence the minus sign below. The output and the load pair up the
  // same way.
  EXPECT_NEAR(s.yin.re.value(), c.ys.re.value(), 1e-3);
  EXPECT_NEAR(s.yin.im.value(), -c.ys.im.value(), 1e-3);
  EXPECT_NEAR(s.yout.re.value(), c.yl.re.value(), 1e-4);
  EXPECT_NEAR(s.yout.im.value(), -c.yl.im.value(), 1e-4);
  // Exact equality is asked here because both designs start from the same source reflection, so
  // the source admittance and noise figure must not differ even in the last bit.
  EXPECT_EQ(s.ys.re, c.ys.re);
  EXPECT_EQ(s.f, c.f);
}

}  // namespace
