// Single-ridge rectangular waveguide: the transverse-resonance function of
// the dominant mode in the normalized cutoff wavelength x = lambda-c/a.
// Lengths in cm.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct Ridge {
  F a;  // waveguide width
  F b;  // waveguide height
  F w;  // ridge width
  F s;  // ridge spacing, the gap under the ridge
};

// The resonance function of a ridge at a trial x, with delta = S / b, the
// step susceptance A = 2 (b/a)(1 - ln(4 delta) + delta^2 / 3),
// B = (1 - delta^2)(b/a)^3 and the tangents' factors (1 - W/a) pi and pi W
// formed once per ridge.
class RidgeResonance {
 public:
  explicit RidgeResonance(const Ridge& r);
  F operator()(F x) const;
  F delta() const { return delta_; }

 private:
  Ridge r_;
  F delta_, a_coeff_, b_coeff_, gap_angle_, ridge_angle_;
};

// The table's ridges: row n = 1 .. 9 has S = b * (0.1 + 0.05 (n - 1)),
// column m = 1 .. 9 has W = 0.1 m a.
F table_spacing(F b, int n);
F table_width(F a, int m);

// The normalized cutoff wavelength of a ridge (a multiple of 1/512).
F ridge_cutoff(const Ridge& r);

}  // namespace lk::volume1
