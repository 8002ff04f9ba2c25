// The cutoff-wavelength root search: coarse walk from 2 in steps of 0.5, a
// step back of 0.25 and seven halvings; its bound on the coarse walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "volume1/rootsearch.h"
#include "volume1/zorizad.h"

namespace {

using lk::F;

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

// A ridge whose resonance never turns negative gives up with Overflow; a
// ridge as wide as the guide stops with Division by zero.
TEST(RootSearch, RidgeSearchStops) {
  EXPECT_EQ(outcome(lk::volume1::RidgeResonance({-1, 1, -1.05, 2})), "Overflow");
  EXPECT_EQ(outcome(lk::volume1::RidgeResonance({2.286, 1.016, 2.286, 0.3048})), "Division by zero");
}

}  // namespace
