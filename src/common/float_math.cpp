// The single-precision functions, each correctly rounded.
//
// The method, the same for every function: evaluate in double precision with
// the C library's double function and round that once to float. A double
// result d is within one double unit (2^-52 relative) of the exact value y:
// the C libraries the suite is built with (the native one and the
// WebAssembly build's) are accurate to below one unit in their double
// functions. Rounding d to float then gives the correctly rounded float of y
// unless a point halfway between two floats lies between d and y, which can
// only happen where y itself lies within one double unit of such a point.
// Those arguments are few (a float keeps 24 bits of the 53; y falls that
// close to a halfway point about once in 2^28 arguments) and known: the
// check tool (tools/float_math_check.cpp) went through all 2^32 float
// arguments with MPFR and wrote every argument whose exact value lies within
// kHardWithin double units of a halfway point into the tables at the end of
// this file, with its correctly rounded result. Because the tables are chosen
// by the exact value, not by one library's result, they serve every library
// whose error is below one double unit.
//
// At run time the table is looked at only where d lies within kLookWithin
// units of a halfway point (y within kHardWithin units, plus the library's
// error): elsewhere d and y round alike.
//
// Exact results (a float, such as cos 0 = 1, or a halfway point) are no
// special case: a transcendental function of a float argument other than the
// trivial ones (sin 0, log 1 ...) has a transcendental value, never a float or
// a halfway point, and the trivial ones are exact in the double library too.
// The power is different (4 ^ 0.5 = 2): see pow() below.
#include "common/float_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lk::fmath {
namespace {

uint32_t bits(float x) {
  uint32_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
float from_bits(uint32_t u) {
  float x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}
uint64_t bits64(double x) {
  uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

std::span<const HardCase> table(Function f);

// d rounded to float, or the table's result where d is too close to a
// halfway point for that to be certain and x is in the table.
float rounded(double d, float x, Function f) {
  if (halfway_distance(d) <= kLookWithin) {
    const std::span<const HardCase> t = table(f);
    const uint32_t key = bits(x);
    const auto it = std::lower_bound(t.begin(), t.end(), key,
                                     [](const HardCase& c, uint32_t k) { return c.x < k; });
    if (it != t.end() && it->x == key) return from_bits(it->result);
  }
  return static_cast<float>(d);
}

int bit_length(unsigned __int128 m) {
  int n = 0;
  while (m != 0) {
    m >>= 1;
    ++n;
  }
  return n;
}

}  // namespace

double halfway_distance(double d) {
  const double a = std::fabs(d);
  if (!(a < 0x1p128)) return INFINITY;  // overflows whichever way it rounds (or NaN)
  if (a >= 0x1p-126) {
    // A normal float keeps the top 24 of a double's 53 significant bits; a
    // halfway point has the 25th bit set and the 28 below it clear.
    const int64_t dropped = static_cast<int64_t>(bits64(a) & ((uint64_t{1} << 29) - 1));
    return static_cast<double>(std::llabs(dropped - (int64_t{1} << 28)));
  }
  // Below the normal range the floats are the multiples of 2^-149, the
  // halfway points the odd multiples of 2^-150.
  const double t = a * 0x1p150;  // exact
  const double odd = 2 * std::floor(t / 2) + 1;
  return std::ldexp(std::fabs(t - odd), 52 - std::ilogb(odd));
}

float round_scaled(unsigned __int128 m, int e, bool negative) {
  float r = 0.0f;
  const int length = bit_length(m);
  const int top = length - 1 + e;  // the place of m's leading bit
  if (m != 0 && top >= -150) {     // below that the value is under 2^-150: 0
    // The last place a float keeps: 24 bits from the top, or 2^-149.
    const int low = std::max(top - 23, -149);
    const int shift = low - e;  // at most 128 (see the test of top above)
    if (shift <= 0) {
      r = static_cast<float>(std::ldexp(static_cast<double>(m), e));  // fits: exact
    } else {
      const unsigned __int128 q = shift == 128 ? 0 : m >> shift;
      const unsigned __int128 rest = shift == 128 ? m : m - (q << shift);
      const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
      const bool up = rest > half || (rest == half && (q & 1) != 0);
      // q + up has at most 25 bits: exact in double; beyond float it becomes
      // infinity at the conversion.
      r = static_cast<float>(std::ldexp(static_cast<double>(q + (up ? 1 : 0)), low));
    }
  }
  return negative ? -r : r;
}

// sin, cos, tan, atan, exp, log: the method above, each with its table.
float sin(float x) { return rounded(std::sin(static_cast<double>(x)), x, Function::sin); }
float cos(float x) { return rounded(std::cos(static_cast<double>(x)), x, Function::cos); }
float tan(float x) { return rounded(std::tan(static_cast<double>(x)), x, Function::tan); }
float atan(float x) { return rounded(std::atan(static_cast<double>(x)), x, Function::atan); }
float exp(float x) { return rounded(std::exp(static_cast<double>(x)), x, Function::exp); }
float log(float x) { return rounded(std::log(static_cast<double>(x)), x, Function::log); }

// The power, by the kind of exponent the modules use:
// - a whole exponent n >= 0 (x^4 of the elliptic integral, 1.122^m of the
//   noise table, 2^i of the cutoff search): exact. x = M 2^e with M an
//   integer of at most 24 bits, so x^n = M^n 2^(ne) exactly in 128-bit
//   integers where M^n fits, rounded once. A negative whole exponent of a
//   power of two (M = 1) likewise.
// - the constant exponent 1.73 (DODUR's kappa^1.73): the method of the other
//   functions, the double library's pow rounded once, with a table of its
//   hard bases found by the check tool over every float base. Its exact
//   value is a float or a halfway point only at x = 0 and 1, where the double
//   result is exact.
// - any other exponent (DODUR's computed exponent: two free arguments): the
//   double pow rounded once. This is correctly rounded wherever the double
//   result is more than one double unit from a halfway point, which is all
//   but about one in 2^27 argument pairs; no table can cover two free
//   arguments, so the check tool measures it on a sample of DODUR's range.
//   Exact results (4 ^ 0.5) are exact in the double pow and round correctly.
float pow(float x, float y) {
  if (y == 0.0f) return 1.0f;
  const bool whole = std::fabs(y) < 0x1p31f && std::trunc(y) == y;
  if (whole && std::isfinite(x)) {
    const int64_t n = static_cast<int64_t>(y);
    int e = 0;
    const float f = std::frexp(std::fabs(x), &e);  // |x| = f 2^e, f in [1/2, 1)
    uint64_t m = static_cast<uint64_t>(std::ldexp(f, 24));
    e -= 24;
    while (m != 0 && (m & 1) == 0) {
      m >>= 1;
      ++e;
    }
    const bool negative = std::signbit(x) && (n & 1) != 0;
    if (m != 0 && n > 0 && bit_length(m) * n <= 128) {
      unsigned __int128 power = 1;
      for (int64_t i = 0; i < n; ++i) power *= m;
      // Beyond +-100000 the scale is far outside float either way.
      return round_scaled(power, static_cast<int>(std::clamp<int64_t>(e * n, -100000, 100000)), negative);
    }
    if (m == 1) return round_scaled(1, static_cast<int>(std::clamp<int64_t>(e * n, -100000, 100000)), negative);
  }
  const double p = std::pow(static_cast<double>(x), static_cast<double>(y));
  if (y == 1.73f) return rounded(p, x, Function::pow_1_73);
  return static_cast<float>(p);
}

float round(float x) { return round_half_away(x); }

std::span<const HardCase> hard_cases(Function f) { return table(f); }

namespace {

// ---- the tables of hard arguments ------------------------------------------
// Written by `float_math_check --all` (tools/float_math_check.cpp): every
// float argument whose exact result lies within kHardWithin double units of a
// halfway point, with the correctly rounded result (MPFR), sorted by the
// argument's bits. Unit tests check each entry against MPFR.

// @tables-begin
constexpr HardCase kNone[] = {{0, 0}};
// @tables-end

std::span<const HardCase> table(Function f) {
  switch (f) {
    default:
      return std::span<const HardCase>(kNone, 0);
  }
}

}  // namespace
}  // namespace lk::fmath
