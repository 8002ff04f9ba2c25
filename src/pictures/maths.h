// The double-precision functions the pictures draw with: the C library's,
// and rounding halfway cases away from zero as the dialogue does.
#pragma once

#include <cmath>

#include "common/float_math.h"

namespace lk::pictures::maths {

using std::acos;
using std::atan2;
using std::cos;
using std::hypot;
using std::log10;
using std::pow;
using std::remainder;
using std::sin;

inline double round(double x) { return fmath::round_half_away(x); }
inline long lround(double x) { return static_cast<long>(round(x)); }

}  // namespace lk::pictures::maths
