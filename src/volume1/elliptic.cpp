/*
 * Approximates complete elliptic integrals with logarithmic and rational forms, choosing the form
 * by which side of 0.7 the modulus lies on.
 */
#include "volume1/elliptic.h"

namespace lk::volume1 {

F complement(F m) { return lk::sqrt(1 - lk::sqr(m)); }

F elliptic_ratio(F m) {
  if (m <= 0.7) {
    const F root = lk::sqrt(complement(m));
    return PI / lk::log((2 * root + 2) / (1 - root));
  }
  const F root = lk::sqrt(m);
  return lk::log((2 * root + 2) / (1 - root)) / PI;
}

F elliptic_k(F m, F mc) {
  // For m = 0.6 and mc = 0.8 this gives pi / 1.8, about 1.745.
  if (m <= 0.7) return PI / (mc + 1);
  const F mc2 = lk::sqr(mc);
  const F mc4 = lk::pow(mc, 4);
  return ((mc2 * 0.25 + mc4 * 0.140625) + 1) * lk::log(4 / mc) - mc2 * 0.25 - mc4 * 0.125;
}

}  // namespace lk::volume1
