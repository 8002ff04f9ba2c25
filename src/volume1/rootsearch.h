// The search for a normalized cutoff wavelength x = lambda-c/a shared by the
// ridge-waveguide and fin-line calculators: a coarse walk upwards from x = 2
// while the transverse-resonance function stays positive, then seven halving
// corrections, so that the root found is a multiple of 1/512.
#pragma once

#include <functional>

#include "common/arith.h"
#include "common/fatal.h"

namespace lk::volume1 {

// The resonance function of a guide: its value for a trial x.
using Resonance = std::function<F(F)>;

// Longest coarse walk before the search gives up with the fatal error
// "Overflow", so that a function that never turns negative cannot hang it.
inline constexpr long kMaxCoarseSteps = 100000;

template <typename R>
F cutoff_root(const R& resonance) {
  const F h = 0.5;
  F x = 2;
  long steps = 0;
  while (resonance(x) > 0) {
    if (steps == kMaxCoarseSteps) fatal(msg::overflow);
    x = x + h;
    ++steps;
  }
  x = x - h * 0.5;
  for (int i = 1; i <= 7; ++i) {
    const F half = (h / lk::pow(2, i)) * 0.5;
    if (resonance(x) > 0) {
      x = x + half;
    } else {
      x = x - half;
    }
  }
  return x;
}

// The question of both cutoff-wavelength calculators: a table of nine sets of
// parameters ("y") or one set given by the user.
bool ask_nine_sets();

}  // namespace lk::volume1
