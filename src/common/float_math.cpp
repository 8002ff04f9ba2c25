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
//   but about one in 2^28 argument pairs; no table can cover two free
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
constexpr HardCase kSin[] = {
    {0x4371ade3, 0x3e62da56},  // 0x1.e35bc6p+7
    {0x46199998, 0xbeb1fa5d},  // 0x1.33333p+13
    {0x55cafb2a, 0xbf7e7a17},  // 0x1.95f654p+44
    {0x5dadd689, 0xbf74fc9e},  // 0x1.5bad12p+60
    {0x5f208d82, 0x3f2c7688},  // 0x1.411b04p+63
    {0x61dfc847, 0xbf0094df},  // 0x1.bf908ep+68
    {0x6446cec0, 0xbf6995bd},  // 0x1.8d9d8p+73
    {0x67a9242b, 0xbf7fab81},  // 0x1.524856p+80
    {0x73243f06, 0x3e943a84},  // 0x1.487e0cp+103
    {0x79d1f6d3, 0xbf7a88ee},  // 0x1.a3eda6p+116
    {0x7a5aacdb, 0x3eda83bb},  // 0x1.b559b6p+117
    {0xc371ade3, 0xbe62da56},  // -0x1.e35bc6p+7
    {0xc6199998, 0x3eb1fa5d},  // -0x1.33333p+13
    {0xd5cafb2a, 0x3f7e7a17},  // -0x1.95f654p+44
    {0xddadd689, 0x3f74fc9e},  // -0x1.5bad12p+60
    {0xdf208d82, 0xbf2c7688},  // -0x1.411b04p+63
    {0xe1dfc847, 0x3f0094df},  // -0x1.bf908ep+68
    {0xe446cec0, 0x3f6995bd},  // -0x1.8d9d8p+73
    {0xe7a9242b, 0x3f7fab81},  // -0x1.524856p+80
    {0xf3243f06, 0xbe943a84},  // -0x1.487e0cp+103
    {0xf9d1f6d3, 0x3f7a88ee},  // -0x1.a3eda6p+116
    {0xfa5aacdb, 0xbeda83bb},  // -0x1.b559b6p+117
};
constexpr HardCase kCos[] = {
    {0x39800000, 0x3f800000},  // 0x1p-12
    {0x3c107fe6, 0x3f7ffd74},  // 0x1.20ffccp-7
    {0x424790ce, 0x3f6e4c01},  // 0x1.8f219cp+5
    {0x55e5235d, 0xbe83c11a},  // 0x1.ca46bap+44
    {0x5922aa80, 0x3f08aebf},  // 0x1.4555p+51
    {0x59443c0a, 0x3f425f62},  // 0x1.887814p+51
    {0x5f18b878, 0x3f7f14bb},  // 0x1.3170fp+63
    {0x6115cb11, 0x3f78142f},  // 0x1.2b9622p+67
    {0x61703976, 0x3edacc56},  // 0x1.e072ecp+67
    {0x7908cd73, 0x3f798bb5},  // 0x1.119ae6p+115
    {0x7a4b1a27, 0x3f7c54da},  // 0x1.96344ep+117
    {0xb9800000, 0x3f800000},  // -0x1p-12
    {0xbc107fe6, 0x3f7ffd74},  // -0x1.20ffccp-7
    {0xc24790ce, 0x3f6e4c01},  // -0x1.8f219cp+5
    {0xd5e5235d, 0xbe83c11a},  // -0x1.ca46bap+44
    {0xd922aa80, 0x3f08aebf},  // -0x1.4555p+51
    {0xd9443c0a, 0x3f425f62},  // -0x1.887814p+51
    {0xdf18b878, 0x3f7f14bb},  // -0x1.3170fp+63
    {0xe115cb11, 0x3f78142f},  // -0x1.2b9622p+67
    {0xe1703976, 0x3edacc56},  // -0x1.e072ecp+67
    {0xf908cd73, 0x3f798bb5},  // -0x1.119ae6p+115
    {0xfa4b1a27, 0x3f7c54da},  // -0x1.96344ep+117
};
constexpr HardCase kTan[] = {
    {0x408174dd, 0x3fa29b31},  // 0x1.02e9bap+2
    {0x5d5873ae, 0x3ea6bfed},  // 0x1.b0e75cp+59
    {0x5ffd33a4, 0x3fd06c8c},  // 0x1.fa6748p+64
    {0xc08174dd, 0xbfa29b31},  // -0x1.02e9bap+2
    {0xdd5873ae, 0xbea6bfed},  // -0x1.b0e75cp+59
    {0xdffd33a4, 0xbfd06c8c},  // -0x1.fa6748p+64
};
constexpr HardCase kAtan[] = {
    {0x3ad637fa, 0x3ad637ee},  // 0x1.ac6ff4p-10
    {0x3d8d6b23, 0x3d8d31c3},  // 0x1.1ad646p-4
    {0xbad637fa, 0xbad637ee},  // -0x1.ac6ff4p-10
    {0xbd8d6b23, 0xbd8d31c3},  // -0x1.1ad646p-4
};
constexpr HardCase kExp[] = {
    {0xc16912cd, 0x34fd331b},  // -0x1.d2259ap+3
};
constexpr HardCase kLog[] = {
    {0x0dc8bba4, 0xc289bac4},  // 0x1.917748p-100
    {0x111c87f8, 0xc28085df},  // 0x1.390ffp-93
    {0x1a8446cb, 0xc24d0a45},  // 0x1.088d96p-74
    {0x1f116ab8, 0xc233b53e},  // 0x1.22d57p-65
    {0x2c4c24b7, 0xc1d48710},  // 0x1.98496ep-39
    {0x38dcbe38, 0xc1128ba4},  // 0x1.b97c7p-14
    {0x3bf86ef0, 0xc09c399e},  // 0x1.f0ddep-8
    {0x3c413d3a, 0xc08e158f},  // 0x1.827a74p-7
    {0x41178feb, 0x400fe5e7},  // 0x1.2f1fd6p+3
    {0x464d5b2b, 0x4117bcf1},  // 0x1.9ab656p+13
    {0x4665a9a6, 0x41198725},  // 0x1.cb534cp+13
    {0x4c5d65a5, 0x418f034b},  // 0x1.bacb4ap+25
    {0x4d604ebe, 0x419a352c},  // 0x1.c09d7cp+27
    {0x5ee8984e, 0x422e4a21},  // 0x1.d1309cp+62
    {0x65d890d3, 0x4254d1f9},  // 0x1.b121a6p+76
    {0x66a8c860, 0x42595e46},  // 0x1.5190cp+78
    {0x6f31a8ec, 0x42845a89},  // 0x1.6351d8p+95
    {0x79e7ec37, 0x42a1ffb7},  // 0x1.cfd86ep+116
};
constexpr HardCase kPow173[] = {
    {0x1fed09bc, 0x08e1a5ae},  // 0x1.da1378p-64
    {0x20978fa6, 0x0a0f2e58},  // 0x1.2f1f4cp-62
    {0x225bce1b, 0x0d1b5e07},  // 0x1.b79c36p-59
    {0x25c7aa61, 0x130dfea2},  // 0x1.8f54c2p-52
    {0x27252f6f, 0x1569614d},  // 0x1.4a5edep-49
    {0x30d8ea81, 0x262ad77f},  // 0x1.b1d502p-30
    {0x34fabcb8, 0x2d4477f8},  // 0x1.f5797p-22
    {0x396cb8e4, 0x350404ca},  // 0x1.d971c8p-13
    {0x397f9e78, 0x3516c72e},  // 0x1.ff3cfp-13
    {0x483cbc9a, 0x4ea67ac0},  // 0x1.797934p+17
    {0x4b324b39, 0x53c45473},  // 0x1.649672p+23
    {0x5a7623b5, 0x6e200113},  // 0x1.ec476ap+53
    {0x5ebc8105, 0x7595b849},  // 0x1.79020ap+62
};
// @tables-end

std::span<const HardCase> table(Function f) {
  switch (f) {
    case Function::sin:
      return kSin;
    case Function::cos:
      return kCos;
    case Function::tan:
      return kTan;
    case Function::atan:
      return kAtan;
    case Function::exp:
      return kExp;
    case Function::log:
      return kLog;
    case Function::pow_1_73:
      return kPow173;
  }
  return {};
}

}  // namespace
}  // namespace lk::fmath
