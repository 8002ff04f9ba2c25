// The cutoff-wavelength root search: coarse walk from 2 in steps of 0.5, a
// step back of 0.25 and seven halvings; its bound on the coarse walk.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/arith_batch.h"
#include "fatal_of.h"
#include "volume1/rootsearch.h"
#include "volume1/zorizad.h"

namespace {

using lk::F;
using lk::F4;
using lk::volume1::Ridge;

// Positive below the root r, negative from r on, as a resonance function is.
lk::volume1::Resonance step_at(double r) {
  return [r](F x) { return x.value() < r ? F(1) : F(-1); };
}

TEST(RootSearch, FindsTheRootToOneIn512) {
  // Worked by hand: 2, 2.5, 3, 3.5 (negative), back to 3.25, then
  // +0.125 -0.0625 -0.03125 +0.015625 +0.0078125 -0.00390625 -0.001953125.
  EXPECT_EQ(lk::volume1::cutoff_root(step_at(3.3)).value(), 3.298828125f);
  for (double r : {2.1, 2.75, 3.3, 4.06, 17.2}) {
    const float x = lk::volume1::cutoff_root(step_at(r)).value();
    EXPECT_NEAR(x, r, 1.0 / 256) << r;
    EXPECT_EQ(std::fmod(x * 512.0, 1.0), 0.0) << r;
  }
}

TEST(RootSearch, NegativeAtTwoRefinesFromOnePointSevenFive) {
  std::vector<float> trials;
  const F x = lk::volume1::cutoff_root([&](F t) {
    trials.push_back(t.value());
    return F(-1);
  });
  ASSERT_GE(trials.size(), 2u);
  EXPECT_EQ(trials[0], 2.0f);
  EXPECT_EQ(trials[1], 1.75f);
  // 1.75 - (0.125 + 0.0625 + ... + 1/512)
  EXPECT_EQ(x.value(), 1.501953125f);
}

TEST(RootSearch, AFunctionThatStaysPositiveStopsWithOverflow) {
  float last = 0;
  const std::string message = fatal_of([&] {
    lk::volume1::cutoff_root([&](F t) {
      last = t.value();
      return F(1);
    });
  });
  EXPECT_EQ(message, "Overflow");
  // 100000 steps of 0.5 from 2 were taken before giving up.
  EXPECT_EQ(last, 50002.0f);
}

// The outcome of a search: the root's bits, or the fatal error's message.
template <typename R>
std::string outcome(const R& resonance) {
  std::string root;
  const std::string message = fatal_of([&] { root = std::to_string(lk::volume1::cutoff_root(resonance).value()); });
  return message == "no fatal error" ? root : message;
}

// A resonance with a four-at-once form (positive below r, as step_at) that
// counts the trial points it is asked for one at a time.
struct StepFourAtOnce {
  double r;
  std::vector<float>* one_at_a_time;
  F operator()(F x) const {
    one_at_a_time->push_back(x.value());
    return x.value() < r ? F(1) : F(-1);
  }
  F4 operator()(F4 x) const {
    return F4::of(F4::Lanes{x.lane(0) < r ? 1.f : -1.f, x.lane(1) < r ? 1.f : -1.f, x.lane(2) < r ? 1.f : -1.f,
                            x.lane(3) < r ? 1.f : -1.f});
  }
};

// Walked four points at a time, the search stops at the same point whichever
// lane the root falls in, refines as before (3.3: 3.298828125, worked by hand
// above), and still gives up at the same step with Overflow.
TEST(RootSearch, FourPointsAtOnceWalkAsOne) {
  std::vector<float> single;
  EXPECT_EQ(outcome(StepFourAtOnce{3.3, &single}), "3.298828");
  for (double r : {2.1, 2.6, 3.1, 3.6, 4.1, 4.6, 5.1, 5.6, 17.2, 1000.3}) {
    EXPECT_EQ(outcome(StepFourAtOnce{r, &single}), outcome(step_at(r))) << r;
  }
  single.clear();
  EXPECT_EQ(outcome(StepFourAtOnce{1e9, &single}), "Overflow");
  // The last steps, fewer than four before the limit, are taken one at a time.
  ASSERT_FALSE(single.empty());
  EXPECT_EQ(single.back(), 50002.0f);
}

// The ridge's resonance four points at a time and one at a time give the same
// root or stop with the same message: drawn ridges (ridge wider than the
// guide, negative and tiny ones among them) and the ones that stop, the ridge
// as wide as the guide (Division by zero), the walk that never turns
// (Overflow) and a gap so thin that its term overflows.
TEST(RootSearch, RidgeFourPointsAtOnceAsOne) {
  std::vector<Ridge> ridges = {{2.286, 1.016, 1.143, 0.3048}, {2.286, 1.016, 2.286, 0.3048},
                               {-1, 1, -1.05, 2},             {1, 1e9, 1, 1e-30},
                               {2.286, 1.016, 0.01, 0.9},     {2.286, 1.016, -3, 0.1}};
  std::mt19937 gen(20261225);
  std::uniform_real_distribution<float> size(0.2f, 5.0f), share(-1.2f, 1.2f), gap(0.01f, 1.0f);
  for (int n = 0; n < 300; ++n) {
    const F a = size(gen), b = size(gen);
    ridges.push_back({a, b, a * share(gen), b * gap(gen)});
  }
  for (const Ridge& r : ridges) {
    std::string batched, single;
    const std::string made = fatal_of([&] {
      const lk::volume1::RidgeResonance f(r);
      batched = outcome(f);
      single = outcome(lk::volume1::Resonance([&f](F x) { return f(x); }));
    });
    EXPECT_EQ(batched, single) << r.a.value() << " " << r.b.value() << " " << r.w.value() << " " << r.s.value()
                               << " (" << made << ")";
  }
  EXPECT_EQ(outcome(lk::volume1::RidgeResonance({-1, 1, -1.05, 2})), "Overflow");
  EXPECT_EQ(outcome(lk::volume1::RidgeResonance({2.286, 1.016, 2.286, 0.3048})), "Division by zero");
}

}  // namespace
