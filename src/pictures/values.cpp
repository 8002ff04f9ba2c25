/*
 * Formats legend numbers, with negative zero as plain zero and a negative imaginary part as "- j"
 * and its magnitude.
 */
#include "pictures/values.h"

#include <cmath>
#include <cstdio>

namespace lk::pictures {

std::string shown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v == 0 ? 0.0 : v);
  return buf;
}

std::string shown(Cpx z) {
  return shown(z.re) + (std::signbit(z.im) && z.im != 0 ? " - j" : " + j") + shown(std::abs(z.im));
}

}  // namespace lk::pictures
