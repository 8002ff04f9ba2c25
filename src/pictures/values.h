// The modules' working values as the pictures take them: a checked float as
// a double, a complex pair of checked floats (any struct with re and im) as
// a point of the reflection plane.
#pragma once

#include "common/arith.h"
#include "pictures/smith.h"

namespace lk::pictures {

inline double value(F x) { return x.value(); }
inline double value(double x) { return x; }

template <class Pair>
Cpx cpx(const Pair& p) {
  return {value(p.re), value(p.im)};
}

// A count (of steps, of points) from a computed value, clamped to lo..hi in
// double before it becomes an int, so that no input (however large, or not
// a number at all) converts beyond the int range.
int clamped_count(double v, int lo, int hi);

// A number as a legend shows it: 4 significant digits.
std::string shown(double v);
// A complex number as a legend shows it: "0.2 + j0.3", "0.2 - j0.3".
std::string shown(Cpx z);

}  // namespace lk::pictures
