// The search for a normalized cutoff wavelength x = lambda-c/a shared by the
// ridge-waveguide and fin-line calculators: a coarse walk upwards from x = 2
// while the transverse-resonance function stays positive, then seven halving
// corrections, so that the root found is a multiple of 1/512.
#pragma once

#include <cmath>
#include <concepts>
#include <functional>

#include "common/arith.h"
#include "common/arith_batch.h"
#include "common/fatal.h"

namespace lk::volume1 {

// The resonance function of a guide: its value for a trial x.
using Resonance = std::function<F(F)>;

// Longest coarse walk before the search gives up with the fatal error
// "Overflow", so that a function that never turns negative cannot hang it.
inline constexpr long kMaxCoarseSteps = 100000;

// A resonance function that can also be evaluated at four trial points at
// once (F4), lane by lane as at each one alone.
template <typename R>
concept FourAtOnce = requires(const R& r, F4 x) {
  { r(x) } -> std::same_as<F4>;
};

namespace detail {

// Four steps of the coarse walk from x (steps taken so far: `steps`), the
// function evaluated at x, x + h, x + 2h, x + 3h at once. Returns false, having
// done nothing, where any of the four would stop the program; else the walk
// has either stopped at the first point where the function is not positive
// (`stopped`) or gone on to x + 4h.
template <typename R>
bool four_steps(const R& resonance, F h, F& x, long& steps, bool& stopped) {
  if (steps + 4 > kMaxCoarseSteps) return false;
  // The trial points as the walk forms them, each from the one before.
  const float hv = h.value();
  const float x1 = x.value() + hv, x2 = x1 + hv, x3 = x2 + hv;
  if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(x3)) return false;
  const F4 trials = F4::of(F4::Lanes{x.value(), x1, x2, x3});
  const F4 values = resonance(trials);
  if (values.failed()) return false;
  for (int j = 0; j < 4; ++j) {
    if (!(values.lane(j) > 0)) {
      x = F::raw(trials.lane(j));
      steps += j;
      stopped = true;
      return true;
    }
  }
  x = F::raw(x3) + h;
  steps += 4;
  return true;
}

}  // namespace detail

template <typename R>
F cutoff_root(const R& resonance) {
  const F h = 0.5;
  F x = 2;
  long steps = 0;
  for (;;) {
    if constexpr (FourAtOnce<R>) {
      bool stopped = false;
      if (detail::four_steps(resonance, h, x, steps, stopped)) {
        if (stopped) break;
        continue;
      }
    }
    if (!(resonance(x) > 0)) break;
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
