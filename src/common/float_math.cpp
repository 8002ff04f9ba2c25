// The single-precision functions sin, cos, tan, atan, exp, log and pow, the
// same in every build and without the system's shared maths library. The C
// libraries' own versions differ in the last bit from one library to another
// (the native build's glibc against the WebAssembly build's), which changes
// printed digits; these follow the algorithms of the native library bit for
// bit, with every fused multiply-add written out, so that both builds print
// the same numbers. Having them here also spares every program the loading
// of the shared maths library at its start, which cost about a seventh of a
// start.
//
// sin, cos, exp, log and pow: Copyright (c) 2017-2018 Arm Ltd. All rights
// reserved. SPDX-License-Identifier: BSD-3-Clause (see the notice at the end
// of this file). The fused multiply-add without the processor's: Copyright
// (c) 2005-2020 Rich Felker, et al., MIT licence (the notice at the end).
// tan and atan: Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
// Developed at SunPro, a Sun Microsystems, Inc. business. Permission to use,
// copy, modify, and distribute this software is freely granted, provided
// that this notice is preserved. (Float versions by Ian Lance Taylor, Cygnus
// Support.)
#include "common/float_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace lk::fmath {
namespace {

// The same bits as another type (std::bit_cast is missing from the
// WebAssembly build's library).
template <typename To, typename From>
To same_bits(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}
uint32_t bits(float x) { return same_bits<uint32_t>(x); }
float from_bits(uint32_t u) { return same_bits<float>(u); }
uint64_t bits64(double x) { return same_bits<uint64_t>(x); }
double from_bits64(uint64_t u) { return same_bits<double>(u); }

// ---- a * b + c rounded once ---------------------------------------------------

// Without the processor's instruction: the exact product and sum in integers,
// rounded once at the conversion to double.
struct Unpacked {
  uint64_t m;
  int e;
  int sign;
};

// The significand shifted so that its top 10 bits and its last bit are 0.
Unpacked unpack(double x) {
  uint64_t ix = bits64(x);
  int e = static_cast<int>(ix >> 52);
  const int sign = e & 0x800;
  e &= 0x7ff;
  if (e == 0) {
    ix = bits64(x * 0x1p63);
    e = static_cast<int>(ix >> 52) & 0x7ff;
    e = e != 0 ? e - 63 : 0x800;
  }
  ix &= (1ULL << 52) - 1;
  ix |= 1ULL << 52;
  ix <<= 1;
  e -= 0x3ff + 52 + 1;
  return {ix, e, sign};
}

// x * 2^n, rounded once also where the result is subnormal.
double scaled(double x, int n) {
  double y = x;
  if (n > 1023) {
    y *= 0x1p1023;
    n -= 1023;
    if (n > 1023) {
      y *= 0x1p1023;
      n -= 1023;
      if (n > 1023) n = 1023;
    }
  } else if (n < -1022) {
    y *= 0x1p-1022 * 0x1p53;
    n += 1022 - 53;
    if (n < -1022) {
      y *= 0x1p-1022 * 0x1p53;
      n += 1022 - 53;
      if (n < -1022) n = -1022;
    }
  }
  return y * from_bits64(static_cast<uint64_t>(0x3ff + n) << 52);
}

}  // namespace

double fused_in_software(double x, double y, double z) {
  constexpr int kZeroInfNan = 0x7ff - 0x3ff - 52 - 1;
  const Unpacked nx = unpack(x), ny = unpack(y), nz = unpack(z);
  if (nx.e >= kZeroInfNan || ny.e >= kZeroInfNan) return x * y + z;
  if (nz.e >= kZeroInfNan) return nz.e > kZeroInfNan ? x * y + z : z;  // z is 0, or inf/nan

  const unsigned __int128 product = static_cast<unsigned __int128>(nx.m) * ny.m;
  uint64_t rhi = static_cast<uint64_t>(product >> 64), rlo = static_cast<uint64_t>(product);
  uint64_t zhi, zlo;
  // Align the exponents: z shifted up by kz, the product down by kr, kz + kr = d.
  int e = nx.e + ny.e;
  int d = nz.e - e;
  if (d > 0) {
    if (d < 64) {
      zlo = nz.m << d;
      zhi = nz.m >> (64 - d);
    } else {
      zlo = 0;
      zhi = nz.m;
      e = nz.e - 64;
      d -= 64;
      if (d == 0) {
      } else if (d < 64) {
        rlo = rhi << (64 - d) | rlo >> d | ((rlo << (64 - d)) != 0);
        rhi = rhi >> d;
      } else {
        rlo = 1;
        rhi = 0;
      }
    }
  } else {
    zhi = 0;
    d = -d;
    if (d == 0) {
      zlo = nz.m;
    } else if (d < 64) {
      zlo = nz.m >> d | ((nz.m << (64 - d)) != 0);
    } else {
      zlo = 1;
    }
  }

  int sign = nx.sign ^ ny.sign;
  const bool same_sign = (sign ^ nz.sign) == 0;
  bool nonzero = true;
  if (same_sign) {
    rlo += zlo;
    rhi += zhi + (rlo < zlo);
  } else {
    const uint64_t t = rlo;
    rlo -= zlo;
    rhi = rhi - zhi - (t < rlo);
    if (rhi >> 63) {
      rlo = -rlo;
      rhi = -rhi - (rlo != 0);
      sign = !sign;
    }
    nonzero = rhi != 0;
  }

  // rhi: the top 63 bits of the result, its last bit sticky.
  if (nonzero) {
    e += 64;
    d = __builtin_clzll(rhi) - 1;
    rhi = rhi << d | rlo >> (64 - d) | ((rlo << d) != 0);
  } else if (rlo != 0) {
    d = __builtin_clzll(rlo) - 1;
    rhi = d < 0 ? (rlo >> 1 | (rlo & 1)) : rlo << d;
  } else {
    return x * y + z;  // exactly zero
  }
  e -= d;

  int64_t i = static_cast<int64_t>(rhi);  // in [2^62, 2^63)
  if (sign) i = -i;
  double r = static_cast<double>(i);
  if (e < -1022 - 62) {
    // Subnormal before rounding: round once only.
    if (e == -1022 - 63) {
      const double c = sign ? -0x1p63 : 0x1p63;
      if (r == c) {
        // The smallest normal after rounding: the conversion to float
        // rounds as the processor would.
        const float fltmin = static_cast<float>(0x0.ffffff8p-63 * 0x1p-126 * r);
        return 0x1p-1022 / 0x1p-126 * fltmin;
      }
      if (rhi << 53) {
        i = static_cast<int64_t>(rhi >> 1 | (rhi & 1) | 1ULL << 62);
        if (sign) i = -i;
        r = static_cast<double>(i);
        r = 2 * r - c;
      }
    } else {
      d = 10;
      i = static_cast<int64_t>((rhi >> d | ((rhi << (64 - d)) != 0)) << d);
      if (sign) i = -i;
      r = static_cast<double>(i);
    }
  }
  return scaled(r, e);
}

namespace {

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
__attribute__((target("fma"))) double fused_by_processor(double a, double b, double c) {
  return __builtin_fma(a, b, c);
}
// Read once; before it is read (a static initializer of another file) the
// software version gives the same bits.
const bool kProcessorFuses = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}();
// a * b + c, rounded once where the native library fuses it.
double madd(double a, double b, double c) {
  return kProcessorFuses ? fused_by_processor(a, b, c) : fused_in_software(a, b, c);
}
#else
// The WebAssembly build's own fma, linked into its module.
double madd(double a, double b, double c) { return std::fma(a, b, c); }
#endif

// ---- sin and cos ----------------------------------------------------------

struct SinCos {
  double sign[4];
  double hpi_inv;  // 2 / pi * 2^24
  double hpi;      // pi / 2
  double c0, c1, c2, c3, c4;
  double s1, s2, s3;
};

// The second entry computes -cos(x), for the negation.
constexpr SinCos kTable[2] = {
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, 0x1p0,
     -0x1.ffffffd0c621cp-2, 0x1.55553e1068f19p-5, -0x1.6c087e89a359dp-10, 0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13},
    {{1.0, -1.0, -1.0, 1.0}, 0x1.45F306DC9C883p+23, 0x1.921FB54442D18p0, -0x1p0,
     0x1.ffffffd0c621cp-2, -0x1.55553e1068f19p-5, 0x1.6c087e89a359dp-10, -0x1.99343027bf8c3p-16,
     -0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13},
};

// 4 / pi to 192 bits, 8 new bits per entry.
constexpr uint32_t kInvPio4[24] = {
    0xa2,       0xa2f9,     0xa2f983,   0xa2f9836e, 0xf9836e4e, 0x836e4e44,
    0x6e4e4415, 0x4e441529, 0x441529fc, 0x1529fc27, 0x29fc2757, 0xfc2757d1,
    0x2757d1f5, 0x57d1f534, 0xd1f534dd, 0xf534ddc0, 0x34ddc0db, 0xddc0db62,
    0xc0db6295, 0xdb629599, 0x6295993c, 0x95993c43, 0x993c4390, 0x3c439041,
};

constexpr double kPi63 = 0x1.921FB54442D18p-62;  // 2 pi * 2^-64
constexpr double kPio4 = 0x1.921FB54442D18p-1;

uint32_t abstop12(float x) { return (bits(x) >> 20) & 0x7ff; }

// The sine polynomial for an even quadrant n, the cosine one for an odd.
float poly(double x, double x2, const SinCos* p, int n) {
  if ((n & 1) == 0) {
    const double x3 = x * x2;
    const double s1 = madd(x2, p->s3, p->s2);
    const double x7 = x3 * x2;
    const double s = madd(x3, p->s1, x);
    return static_cast<float>(madd(x7, s1, s));
  }
  const double x4 = x2 * x2;
  const double c2 = madd(x2, p->c4, p->c3);
  const double c1 = madd(x2, p->c1, p->c0);
  const double x6 = x4 * x2;
  const double c = madd(x4, p->c2, c1);
  return static_cast<float>(madd(x6, c2, c));
}

// |x| < 120: one multiply-subtract; the quadrant in bits 24..31 of r.
// The native library fuses the multiply-subtract in sin and cos (fused)
// but not in tan.
double reduce_fast(double x, const SinCos* p, int* np, bool fused) {
  const double r = x * p->hpi_inv;
  const int n = (static_cast<int32_t>(r) + 0x800000) >> 24;
  *np = n;
  return fused ? madd(-static_cast<double>(n), p->hpi, x) : x - n * p->hpi;
}

// Larger |x|: the exact fixed-point modulo from 4 / pi to 192 bits.
double reduce_large(uint32_t xi, int* np) {
  const uint32_t* arr = &kInvPio4[(xi >> 26) & 15];
  const int shift = (xi >> 23) & 7;
  xi = (xi & 0xffffff) | 0x800000;
  xi <<= shift;
  uint64_t res0 = xi * arr[0];
  const uint64_t res1 = static_cast<uint64_t>(xi) * arr[4];
  const uint64_t res2 = static_cast<uint64_t>(xi) * arr[8];
  res0 = (res2 >> 32) | (res0 << 32);
  res0 += res1;
  const uint64_t n = (res0 + (1ULL << 61)) >> 62;
  res0 -= n << 62;
  const double x = static_cast<double>(static_cast<int64_t>(res0));
  *np = static_cast<int>(n);
  return x * kPi63;
}

// sin (cosine: odd = 1) of y.
float sin_or_cos(float y, int odd) {
  double x = y;
  int n;
  const SinCos* p = &kTable[0];
  if (abstop12(y) < abstop12(static_cast<float>(kPio4))) {
    if (abstop12(y) < abstop12(0x1p-12f)) return odd ? 1.0f : y;
    return poly(x, x * x, p, odd);
  }
  int quadrant;
  if (abstop12(y) < abstop12(120.0f)) {
    x = reduce_fast(x, p, &n, true);
    quadrant = n;
  } else if (abstop12(y) < abstop12(INFINITY)) {
    const uint32_t xi = bits(y);
    x = reduce_large(xi, &n);
    quadrant = n + static_cast<int>(xi >> 31);
  } else {
    return (y - y) / (y - y);
  }
  const double s = p->sign[quadrant & 3];
  if (quadrant & 2) p = &kTable[1];
  return poly(x * s, x * x, p, n ^ odd);
}

// ---- tan and atan ---------------------------------------------------------

// The reduction of tan's argument to [-pi/4, pi/4] as a head and a tail,
// and the quadrant: the reductions of sin and cos, in double precision.
int rem_pio2(float x, float* y) {
  double dx = x;
  int n;
  if (abstop12(x) < abstop12(120.0f)) {
    dx = reduce_fast(dx, &kTable[0], &n, false);
  } else {
    const uint32_t xi = bits(x);
    dx = reduce_large(xi, &n);
    if (xi >> 31) {
      dx = -dx;
      n = -n;
    }
  }
  y[0] = static_cast<float>(dx);
  y[1] = static_cast<float>(dx - y[0]);
  return n;
}

constexpr float kT[] = {
    3.3333334327e-01f, 1.3333334029e-01f, 5.3968254477e-02f, 2.1869488060e-02f,
    8.8632395491e-03f, 3.5920790397e-03f, 1.4562094584e-03f, 5.8804126456e-04f,
    2.4646313977e-04f, 7.8179444245e-05f, 7.1407252108e-05f, -1.8558637748e-05f,
    2.5907305826e-05f,
};

// tan(x + y) for |x + y| <= pi/4 (iy = 1), or -1 / tan(x + y) (iy = -1).
float kernel_tan(float x, float y, int iy) {
  constexpr float one = 1.0f, pio4 = 7.8539812565e-01f, pio4lo = 3.7748947079e-08f;
  const int32_t hx = static_cast<int32_t>(bits(x));
  const int32_t ix = hx & 0x7fffffff;
  if (ix < 0x39000000) {  // |x| < 2^-13
    if (static_cast<int>(x) == 0) {
      if ((ix | (iy + 1)) == 0) return one / std::fabs(x);
      return iy == 1 ? x : -one / x;
    }
  }
  if (ix >= 0x3f2ca140) {  // |x| >= 0.6744
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    const float z = pio4 - x;
    const float w = pio4lo - y;
    x = z + w;
    y = 0.0f;
    // Close to pi/4 the first terms are enough, and exact.
    if (std::fabs(x) < 0x1p-13f) {
      return static_cast<float>(1 - ((hx >> 30) & 2)) * static_cast<float>(iy) *
             (1.0f - 2.0f * static_cast<float>(iy) * x);
    }
  }
  const float z = x * x;
  const float w = z * z;
  float r = kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * (kT[9] + w * kT[11]))));
  float v = z * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * (kT[10] + w * kT[12])))));
  float s = z * x;
  r = y + z * (s * (r + v) + y);
  r += kT[0] * s;
  const float sum = x + r;
  if (ix >= 0x3f2ca140) {
    v = static_cast<float>(iy);
    return static_cast<float>(1 - ((hx >> 30) & 2)) *
           (v - 2.0f * (x - (sum * sum / (sum + v) - r)));
  }
  if (iy == 1) return sum;
  // -1 / (x + r), accurately.
  float zz = from_bits(bits(sum) & 0xfffff000);
  v = r - (zz - x);
  const float a = -1.0f / sum;
  float t = from_bits(bits(a) & 0xfffff000);
  s = 1.0f + t * zz;
  return t + a * (s + t * v);
}

constexpr float kAtanHi[] = {4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f,
                             1.5707962513e+00f};
constexpr float kAtanLo[] = {5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f,
                             7.5497894159e-08f};
constexpr float kAT[] = {
    3.3333334327e-01f,  -2.0000000298e-01f, 1.4285714924e-01f, -1.1111110449e-01f,
    9.0908870101e-02f,  -7.6918758452e-02f, 6.6610731184e-02f, -5.8335702866e-02f,
    4.9768779427e-02f,  -3.6531571299e-02f, 1.6285819933e-02f,
};

// ---- exp --------------------------------------------------------------------

// 2^(i/32) - (i << 47), for 2^(k/32) = double(kExp2[k % 32] + (k << 47)).
constexpr uint64_t kExp2[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};

// ---- log and pow -------------------------------------------------------------

// The reduction of both: x = 2^k z with z in [0x3f330000, 2 * 0x3f330000] as
// float bits, split into 16 intervals; c near an interval's centre, 1/c and
// log(c) (log2(c) for pow) from the table.
constexpr uint32_t kLogOff = 0x3f330000;
struct Reciprocal {
  double invc, logc, log2c;
};
constexpr Reciprocal kLogTable[16] = {
    {0x1.661ec79f8f3bep+0, -0x1.57bf7808caadep-2, -0x1.efec65b963019p-2},
    {0x1.571ed4aaf883dp+0, -0x1.2bef0a7c06ddbp-2, -0x1.b0b6832d4fca4p-2},
    {0x1.49539f0f010bp+0, -0x1.01eae7f513a67p-2, -0x1.7418b0a1fb77bp-2},
    {0x1.3c995b0b80385p+0, -0x1.b31d8a68224e9p-3, -0x1.39de91a6dcf7bp-2},
    {0x1.30d190c8864a5p+0, -0x1.6574f0ac07758p-3, -0x1.01d9bf3f2b631p-2},
    {0x1.25e227b0b8eap+0, -0x1.1aa2bc79c81p-3, -0x1.97c1d1b3b7afp-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.a4e76ce8c0e5ep-4, -0x1.2f9e393af3c9fp-3},
    {0x1.12358f08ae5bap+0, -0x1.1973c5a611cccp-4, -0x1.960cbbf788d5cp-4},
    {0x1.0953f419900a7p+0, -0x1.252f438e10c1ep-5, -0x1.a6f9db6475fcep-5},
    {0x1p+0, 0x0p+0, 0x0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.aa5aa5df25984p-5, 0x1.338ca9f24f53dp-4},
    {0x1.ca4b31f026aap-1, 0x1.c5e53aa362eb4p-4, 0x1.476a9543891bap-3},
    {0x1.b2036576afce6p-1, 0x1.526e57720db08p-3, 0x1.e840b4ac4e4d2p-3},
    {0x1.9c2d163a1aa2dp-1, 0x1.bc2860d22477p-3, 0x1.40645f0c6651cp-2},
    {0x1.886e6037841edp-1, 0x1.1058bc8a07ee1p-2, 0x1.88e9c2c1b9ff8p-2},
    {0x1.767dcf5534862p-1, 0x1.4043057b6ee09p-2, 0x1.ce0a44eb17bccp-2},
};
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
constexpr double kLogPoly[3] = {-0x1.00ea348b88334p-2, 0x1.5575b0be00b6ap-2, -0x1.ffffef20a4123p-2};

constexpr double kLog2Poly[5] = {0x1.27616c9496e0bp-2, -0x1.71969a075c67ap-2, 0x1.ec70a6ca7baddp-2,
                                 -0x1.7154748bef6c8p-1, 0x1.71547652ab82bp0};

// log2 of the positive float with bits ix (a subnormal's exponent made
// negative), in double precision.
double log2_of(uint32_t ix) {
  const uint32_t tmp = ix - kLogOff;
  const int i = static_cast<int>((tmp >> 19) % 16);
  const uint32_t top = tmp & 0xff800000;
  const int k = static_cast<int32_t>(top) >> 23;
  const double z = from_bits(ix - top);
  const Reciprocal& c = kLogTable[i];
  const double r = madd(z, c.invc, -1.0);
  const double y0 = c.log2c + k;
  const double r2 = r * r;
  const double y = madd(kLog2Poly[0], r, kLog2Poly[1]);
  const double p = madd(kLog2Poly[2], r, kLog2Poly[3]);
  const double r4 = r2 * r2;
  double q = madd(kLog2Poly[4], r, y0);
  q = madd(p, r2, q);
  return madd(y, r4, q);
}

// 2^x for |x| below 150, negated with sign_bias: 2^(k/32) from the table of
// exp, 2^r by a cubic.
float exp2_of(double x, uint64_t sign_bias) {
  constexpr double shift = 0x1.8p+52 / 32;
  constexpr double c0 = 0x1.c6af84b912394p-5, c1 = 0x1.ebfce50fac4f3p-3, c2 = 0x1.62e42ff0c52d6p-1;
  double kd = x + shift;
  const uint64_t ki = bits64(kd);
  kd -= shift;
  const double r = x - kd;
  const double s = from_bits64(kExp2[ki % 32] + ((ki + sign_bias) << 47));
  const double z = madd(c0, r, c1);
  const double r2 = r * r;
  const double y = madd(z, r2, madd(c2, r, 1.0));
  return static_cast<float>(y * s);
}

// 0: y is not a whole number, 1: an odd one, 2: an even one (y finite, not 0).
int whole_kind(uint32_t iy) {
  const int e = static_cast<int>(iy >> 23 & 0xff);
  if (e < 0x7f) return 0;
  if (e > 0x7f + 23) return 2;
  if (iy & ((1U << (0x7f + 23 - e)) - 1)) return 0;
  if (iy & (1U << (0x7f + 23 - e))) return 1;
  return 2;
}

bool zero_inf_nan(uint32_t ix) { return 2 * ix - 1 >= 2U * 0x7f800000 - 1; }
bool signaling(uint32_t ix) { return 2 * (ix ^ 0x00400000) > 2U * 0x7fc00000; }

}  // namespace

float sin(float x) { return sin_or_cos(x, 0); }
float cos(float x) { return sin_or_cos(x, 1); }

float tan(float x) {
  const uint32_t ix = bits(x) & 0x7fffffff;
  if (ix <= 0x3f490fda) return kernel_tan(x, 0.0f, 1);
  if (ix >= 0x7f800000) return x - x;
  float y[2];
  const int n = rem_pio2(x, y);
  return kernel_tan(y[0], y[1], 1 - ((n & 1) << 1));
}

Lanes tan4(Lanes x, Mask* outside) {
  constexpr float pio4 = 7.8539812565e-01f, pio4lo = 3.7748947079e-08f;
  const auto all = [](float f) { return Lanes{f, f, f, f}; };
  const auto magnitude_bits = [](Lanes v) {
    Mask m;
    std::memcpy(&m, &v, sizeof m);
    return m & 0x7fffffff;
  };
  Mask hx;
  std::memcpy(&hx, &x, sizeof hx);
  const Mask ix = hx & 0x7fffffff;
  const Mask tiny = ix < 0x39000000;  // |x| < 2^-13: tan x = x
  *outside = Mask{};
  if ((tiny[0] & tiny[1] & tiny[2] & tiny[3]) != 0) return x;  // a search's far trial points
  const Mask near = ix >= 0x3f2ca140;  // |x| >= 0.6744: from pi/4 - |x|
  const Lanes zero = all(0.0f), one = all(1.0f);
  // As kernel_tan: near pi/4 the argument becomes pi/4 - |x| (head and tail).
  const Lanes ax = hx < 0 ? -x : x;
  const Lanes ay = hx < 0 ? -zero : zero;
  const Lanes xt = (all(pio4) - ax) + (all(pio4lo) - ay);
  // Beyond pi/4 the reduction is needed, and within 2^-13 of pi/4 the first
  // terms alone: both left to tan().
  *outside = (ix > 0x3f490fda) | (near & (magnitude_bits(xt) < 0x39000000));
  const Lanes xe = near ? xt : x;
  const Lanes y = zero;
  const Lanes z = xe * xe;
  const Lanes w = z * z;
  Lanes r = all(kT[1]) +
            w * (all(kT[3]) + w * (all(kT[5]) + w * (all(kT[7]) + w * (all(kT[9]) + w * all(kT[11])))));
  Lanes v = z * (all(kT[2]) +
                 w * (all(kT[4]) + w * (all(kT[6]) + w * (all(kT[8]) + w * (all(kT[10]) + w * all(kT[12]))))));
  const Lanes s = z * xe;
  r = y + z * (s * (r + v) + y);
  r += all(kT[0]) * s;
  const Lanes sum = xe + r;
  v = one;
  const Lanes sign = hx < 0 ? -one : one;
  const Lanes from_pio4 = sign * (v - all(2.0f) * (xe - (sum * sum / (sum + v) - r)));
  return tiny ? x : (near ? from_pio4 : sum);
}

float atan(float x) {
  constexpr float one = 1.0f, huge = 1.0e30f;
  const int32_t hx = static_cast<int32_t>(bits(x));
  const int32_t ix = hx & 0x7fffffff;
  int id;
  if (ix >= 0x50800000) {  // |x| >= 2^34
    if (ix > 0x7f800000) return x + x;
    return hx > 0 ? kAtanHi[3] + kAtanLo[3] : -kAtanHi[3] - kAtanLo[3];
  }
  if (ix < 0x3ee00000) {  // |x| < 0.4375
    if (ix < 0x31000000 && huge + x > one) return x;  // |x| < 2^-29
    id = -1;
  } else {
    x = std::fabs(x);
    if (ix < 0x3f980000) {    // |x| < 1.1875
      if (ix < 0x3f300000) {  // 7/16 <= |x| < 11/16
        id = 0;
        x = (2.0f * x - one) / (2.0f + x);
      } else {  // 11/16 <= |x| < 19/16
        id = 1;
        x = (x - one) / (x + one);
      }
    } else if (ix < 0x401c0000) {  // |x| < 2.4375
      id = 2;
      x = (x - 1.5f) / (one + 1.5f * x);
    } else {  // 2.4375 <= |x| < 2^34
      id = 3;
      x = -1.0f / x;
    }
  }
  const float z = x * x;
  const float w = z * z;
  const float s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
  const float s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  const float r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
  return hx < 0 ? -r : r;
}

// exp(x) = 2^(k/32) * 2^(r/32), x * 32 / ln 2 = k + r, r in [-1/2, 1/2],
// 2^(r/32) by a cubic.
float exp(float x) {
  const double xd = x;
  const uint32_t abstop = abstop12(x);
  if (abstop >= abstop12(88.0f)) {  // |x| >= 88, or not a number
    if (bits(x) == bits(-INFINITY)) return 0.0f;
    if (abstop >= abstop12(INFINITY)) return x + x;
    if (x > 0x1.62e42ep6f) return INFINITY;  // beyond log(2^128)
    if (x < -0x1.9fe368p6f) return 0.0f;     // below log(2^-150)
  }
  constexpr double inv_ln2_n = 0x1.71547652b82fep+0 * 32, shift = 0x1.8p+52;
  constexpr double c0 = 0x1.c6af84b912394p-5 / 32 / 32 / 32, c1 = 0x1.ebfce50fac4f3p-3 / 32 / 32,
                   c2 = 0x1.62e42ff0c52d6p-1 / 32;
  // Rounded to a whole number by the shift, ties to even.
  double kd = madd(inv_ln2_n, xd, shift);
  const uint64_t ki = bits64(kd);
  kd -= shift;
  const double r = madd(inv_ln2_n, xd, -kd);
  const double s = from_bits64(kExp2[ki % 32] + (ki << 47));
  const double z = madd(c0, r, c1);
  const double y = madd(z, r * r, madd(c2, r, 1.0));
  return static_cast<float>(y * s);
}

// log(x) = log1p(z/c - 1) + log(c) + k ln 2, log1p by a cubic.
float log(float x) {
  uint32_t ix = bits(x);
  if (ix == 0x3f800000) return 0.0f;
  if (ix - 0x00800000 >= 0x7f800000 - 0x00800000) {  // below 2^-126, inf or nan
    if (ix * 2 == 0) return -INFINITY;
    if (ix == 0x7f800000) return x;
    if ((ix & 0x80000000) || ix * 2 >= 0xff000000) return (x - x) / (x - x);
    ix = bits(x * 0x1p23f) - (23 << 23);  // subnormal: normalized
  }
  const uint32_t tmp = ix - kLogOff;
  const int i = static_cast<int>((tmp >> 19) % 16);
  const int k = static_cast<int32_t>(tmp) >> 23;
  const double z = from_bits(ix - (tmp & 0xff800000));
  const Reciprocal& c = kLogTable[i];
  const double r = madd(z, c.invc, -1.0);
  const double y0 = madd(k, kLn2, c.logc);
  const double r2 = r * r;
  double y = madd(kLogPoly[1], r, kLogPoly[2]);
  y = madd(kLogPoly[0], r2, y);
  return static_cast<float>(madd(y, r2, y0 + r));
}

// x^y = 2^(y log2 x) in double precision; a negative x only with whole y.
float pow(float x, float y) {
  uint64_t sign_bias = 0;
  uint32_t ix = bits(x);
  const uint32_t iy = bits(y);
  // A power of two to a whole power with a normal result (a search's 2^i):
  // the exact power, which is also what the steps below give (log2 x is then
  // exact, and so is 2^(y log2 x)).
  const bool power_of_two = ix - 0x00800000 < 0x7f800000 - 0x00800000 && (ix & 0x7fffff) == 0;
  if (power_of_two && y != 0.0f && std::fabs(y) <= 126.0f && y == static_cast<float>(static_cast<int>(y))) {
    const int n = (static_cast<int>(ix >> 23) - 127) * static_cast<int>(y);
    if (n > -126 && n < 126) return from_bits(static_cast<uint32_t>(127 + n) << 23);
  }
  if (ix - 0x00800000 >= 0x7f800000 - 0x00800000 || zero_inf_nan(iy)) {
    if (zero_inf_nan(iy)) {
      if (2 * iy == 0) return signaling(ix) ? x + y : 1.0f;
      if (ix == 0x3f800000) return signaling(iy) ? x + y : 1.0f;
      if (2 * ix > 2U * 0x7f800000 || 2 * iy > 2U * 0x7f800000) return x + y;
      if (2 * ix == 2 * 0x3f800000) return 1.0f;
      if ((2 * ix < 2 * 0x3f800000) == !(iy & 0x80000000)) return 0.0f;
      return y * y;
    }
    if (zero_inf_nan(ix)) {
      float x2 = x * x;
      if ((ix & 0x80000000) && whole_kind(iy) == 1) x2 = -x2;
      return (iy & 0x80000000) ? 1 / x2 : x2;
    }
    if (ix & 0x80000000) {  // finite x < 0
      const int kind = whole_kind(iy);
      if (kind == 0) return (x - x) / (x - x);
      if (kind == 1) sign_bias = 1 << 16;
      ix &= 0x7fffffff;
    }
    if (ix < 0x00800000) ix = (bits(x * 0x1p23f) & 0x7fffffff) - (23 << 23);  // subnormal
  }
  const double ylogx = y * log2_of(ix);
  if ((bits64(ylogx) >> 47 & 0xffff) >= bits64(126.0) >> 47) {  // |y log2 x| >= 126
    const float sign = sign_bias ? -1.0f : 1.0f;
    if (ylogx > 0x1.fffffffd1d571p+6) return sign * INFINITY;
    if (ylogx <= -150.0) return sign * 0.0f;
    if (ylogx < -149.0) return sign * 0x1p-149f;  // the native library's answer below 2^-149
  }
  return exp2_of(ylogx, sign_bias);
}

float round(float x) { return round_half_away(x); }

}  // namespace lk::fmath

// The notice of the sin, cos and exp algorithms:
//
// Copyright (c) 2017-2018 Arm Ltd. All rights reserved.
//
// Redistribution and use in source and binary forms, with or without
// modification, are permitted provided that the following conditions are met:
// 1. Redistributions of source code must retain the above copyright notice,
//    this list of conditions and the following disclaimer.
// 2. Redistributions in binary form must reproduce the above copyright notice,
//    this list of conditions and the following disclaimer in the documentation
//    and/or other materials provided with the distribution.
// 3. The name of the company may not be used to endorse or promote products
//    derived from this software without specific prior written permission.
//
// THIS SOFTWARE IS PROVIDED BY ARM LTD ``AS IS'' AND ANY EXPRESS OR IMPLIED
// WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF
// MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO
// EVENT SHALL ARM LTD BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL,
// EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO,
// PROCUREMENT OF SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS;
// OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY,
// WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR
// OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF
// ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.
//
// The notice of the fused multiply-add without the processor's:
//
// Copyright (c) 2005-2020 Rich Felker, et al.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of this software and associated documentation files (the "Software"), to
// deal in the Software without restriction, including without limitation the
// rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
// sell copies of the Software, and to permit persons to whom the Software is
// furnished to do so, subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in
// all copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
// FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
// AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
// LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
// FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
// IN THE SOFTWARE.
