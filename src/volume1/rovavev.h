// Fin line: a rectangular waveguide with fins in its centre plane leaving a
// gap S. The transverse-resonance function of the dominant mode in the
// normalized cutoff wavelength x = lambda-c/a, the fins acting as a
// capacitive window. Lengths in cm.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct FinLine {
  F a;  // waveguide width
  F b;  // waveguide height
  F s;  // fin spacing (gap)
};

// The window's coefficients of a gap: v = sin^2(pi S / (2 b)), u = 1 - v and
// the series coefficients P2, P3, P4.
struct FinWindow {
  F v, u, p2, p3, p4;
};
FinWindow fin_window(const FinLine& f);

// The resonance function of a fin line at a trial x.
class FinResonance {
 public:
  explicit FinResonance(const FinLine& f);
  F operator()(F x) const;
  // Gn(x) = 1 / sqrt(n^2 - 4 b^2 / (a^2 x^2)) - 1/n, n = 1 .. 4.
  F g(int n, F x) const;

 private:
  FinLine f_;
  FinWindow w_;
};

// The nine gaps: row n = 1 .. 9 has S = ((n - 1) b) 0.1 + b 0.1.
F nine_gap_spacing(F b, int n);

// The normalized cutoff wavelength of a fin line (a multiple of 1/512).
F fin_cutoff(const FinLine& f);

}  // namespace lk::volume1
