/*
 * Limits computed values to whole counts and formats numbers for the legends.
 */
#include "pictures/values.h"

#include <cmath>
#include <cstdio>

namespace lk::pictures {

int clamped_count(double v, int lo, int hi) {
  if (!(v > lo)) return lo;  // NaN too
  if (v > hi) return hi;
  return static_cast<int>(v);
}

std::string shown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v == 0 ? 0.0 : v);
  return buf;
}

std::string shown(Cpx z) {
  // A negative zero takes the plus sign: -0 gives "+ j0".
  return shown(z.re) + (std::signbit(z.im) && z.im != 0 ? " - j" : " + j") + shown(std::abs(z.im));
}

}  // namespace lk::pictures
