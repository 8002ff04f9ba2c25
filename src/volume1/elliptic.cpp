#include "volume1/elliptic.h"

namespace lk::volume1 {

F complement(F m) { return lk::sqrt(1 - lk::sqr(m)); }

F elliptic_ratio(F m) {
  if (m <= 0.7) {
    const F mc = complement(m);
    const F root = lk::sqrt(mc);
    if (lk::abs(m) >= 0.125) return PI / lk::log((2 * root + 2) / (1 - root));
    // A small modulus leaves m' within m^2/2 of 1, and 1 - sqrt(m') keeps
    // nothing of m but the float's last bits of m' (it is 0 once m^2 is below
    // 2^-25). The same difference is m^2 / ((1 + m')(1 + sqrt(m'))), so the
    // logarithm is that of (2 sqrt(m') + 2)(1 + m')(1 + sqrt(m')) / m^2, the
    // 1/m^2 taken as 2 ln(1/m) so that no quotient leaves the float's range.
    // m = 0 still divides by zero.
    return PI / (lk::log(((2 * root + 2) * (1 + mc)) * (1 + root)) + 2 * lk::log(1 / lk::abs(m)));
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
