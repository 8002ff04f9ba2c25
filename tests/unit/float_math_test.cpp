// The single-precision functions that every build shares: on the native build they
// must give glibc's single-precision results bit for bit, so that the native
// bytes stay as they are and the WebAssembly build prints the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "common/float_math.h"

namespace {

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
float from_bits(uint32_t u) { return std::bit_cast<float>(u); }
uint64_t bits64(double x) { return std::bit_cast<uint64_t>(x); }

// The native library's functions called through pointers the compiler cannot
// see through, so that it calls the library instead of folding a constant
// argument with its own, correctly rounded arithmetic.
template <typename Fn>
Fn opaque(Fn fn) {
  volatile Fn v = fn;
  return v;
}

// Every 97th float of magnitude below 2^20, both signs: each branch of the
// reductions (below pi/4, the multiply-subtract below 120, the 4/pi table
// above, the first terms of tan next to pi/4) is met many times.
TEST(FloatMath, SameBitsAsTheNativeLibrary) {
  struct Fn {
    const char* name;
    float (*ours)(float);
    float (*native)(float);
  };
  const Fn fns[] = {
      {"sin", lk::fmath::sin, [](float x) { return std::sin(x); }},
      {"cos", lk::fmath::cos, [](float x) { return std::cos(x); }},
      {"tan", lk::fmath::tan, [](float x) { return std::tan(x); }},
      {"atan", lk::fmath::atan, [](float x) { return std::atan(x); }},
      {"exp", lk::fmath::exp, [](float x) { return std::exp(x); }},
  };
  for (const Fn& f : fns) {
    int differing = 0;
    for (uint32_t u = 0; u < 0x49800000u; u += 97) {
      for (const float x : {from_bits(u), -from_bits(u)}) {
        if (bits(f.ours(x)) != bits(f.native(x)) && ++differing <= 3) {
          ADD_FAILURE() << f.name << "(" << std::hexfloat << x << "): " << f.ours(x)
                        << ", native " << f.native(x);
        }
      }
    }
    EXPECT_EQ(differing, 0) << f.name;
  }
}

// The only two arguments where the WebAssembly build's own expf gave
// another last bit than the native library's.
TEST(FloatMath, ExpWhereTheLibrariesDiffered) {
  for (const float x : {0x1.04845ep+5f, -0x1.f8cbb2p+5f}) {
    EXPECT_EQ(bits(lk::fmath::exp(x)), bits(std::exp(x))) << std::hexfloat << x;
  }
}

TEST(FloatMath, SpecialValues) {
  EXPECT_EQ(lk::fmath::sin(0.0f), 0.0f);
  EXPECT_EQ(lk::fmath::cos(0.0f), 1.0f);
  EXPECT_EQ(lk::fmath::tan(0.0f), 0.0f);
  EXPECT_EQ(lk::fmath::atan(0.0f), 0.0f);
  // atan(1) is pi/4, and atan of a huge argument pi/2, each rounded to float.
  EXPECT_EQ(lk::fmath::atan(1.0f), static_cast<float>(M_PI / 4));
  EXPECT_EQ(lk::fmath::atan(-1e30f), -static_cast<float>(M_PI / 2));
  EXPECT_TRUE(std::isnan(lk::fmath::sin(INFINITY)));
  EXPECT_TRUE(std::isnan(lk::fmath::tan(NAN)));
  EXPECT_EQ(lk::fmath::exp(0.0f), 1.0f);
  EXPECT_EQ(lk::fmath::exp(-INFINITY), 0.0f);
  EXPECT_EQ(lk::fmath::exp(89.0f), INFINITY);
  EXPECT_EQ(lk::fmath::exp(-104.0f), 0.0f);
}

// The same bits for x when both are numbers, or both not.
bool same(float ours, float native) {
  return std::isnan(ours) ? std::isnan(native) : bits(ours) == bits(native);
}

// log: every 61st positive float (subnormals and the largest included), every
// float of [1/2, 2) where the reduction's table and the nearness to 1 matter
// most, and the values with no logarithm.
TEST(FloatMath, LogHasTheNativeBits) {
  const auto native = opaque(::logf);
  int differing = 0;
  const auto check = [&](float x) {
    if (!same(lk::fmath::log(x), native(x)) && ++differing <= 3) {
      ADD_FAILURE() << "log(" << std::hexfloat << x << "): " << lk::fmath::log(x) << ", native " << native(x);
    }
  };
  for (uint32_t u = 1; u < 0x7f800000u; u += 61) check(from_bits(u));
  for (uint32_t u = bits(0.5f); u < bits(2.0f); ++u) check(from_bits(u));
  for (const float x : {0.0f, -0.0f, -1.0f, -1e-40f, INFINITY, -INFINITY, NAN, 0x1p-149f, 0x1.fffffep127f}) check(x);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(lk::fmath::log(1.0f), 0.0f);
  EXPECT_EQ(lk::fmath::log(0.0f), -INFINITY);
}

// pow: the powers the modules take (a dispersion's kappa^1.73 and (f/f50)^m,
// the elliptic ratio's mc^4, a root search's 2^i, the noise circles' steps
// 1.122^m), then drawn pairs over the whole range of x with exponents small
// and large, negative x with whole exponents, and the special values.
TEST(FloatMath, PowHasTheNativeBits) {
  const auto native = opaque(::powf);
  int differing = 0;
  const auto check = [&](float x, float y) {
    if (!same(lk::fmath::pow(x, y), native(x, y)) && ++differing <= 3) {
      ADD_FAILURE() << "pow(" << std::hexfloat << x << ", " << y << "): " << lk::fmath::pow(x, y) << ", native "
                    << native(x, y);
    }
  };
  for (float kappa = 1.0f; kappa <= 13.0f; kappa += 0.125f) check(kappa, 1.73f);
  for (int i = 1; i <= 7; ++i) check(2.0f, static_cast<float>(i));
  for (const float mc : {0.1f, 0.5f, 0.70710677f, 0.9999f}) check(mc, 4.0f);
  for (int m = -5; m <= 5; ++m) check(1.122f, static_cast<float>(m));
  for (const float ratio : {0.5f, 0.9f, 1.0f, 1.1f, 3.0f}) check(ratio, 1.5763f);
  for (int k = -149; k <= 127; ++k) {  // powers of two to whole powers, into and beyond the normal range
    for (int y = -300; y <= 300; ++y) check(std::ldexp(1.0f, k), static_cast<float>(y));
  }

  std::mt19937 gen(20261225);
  std::uniform_int_distribution<uint32_t> positive(1, 0x7f7fffffu);
  std::uniform_real_distribution<float> small(-40.0f, 40.0f);
  std::uniform_int_distribution<int> whole(-300, 300);
  std::uniform_int_distribution<uint32_t> any_bits;
  for (int n = 0; n < 2000000; ++n) {
    const float x = from_bits(positive(gen));
    check(x, small(gen));
    check(x, from_bits(any_bits(gen)));
    check(-x, static_cast<float>(whole(gen)));
    check(from_bits(any_bits(gen)), from_bits(any_bits(gen)));
  }
  const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -2.0f, 0x1p-149f, -0x1p-149f,
                            0x1.fffffep127f, INFINITY, -INFINITY, NAN, 3.0f, -3.0f, 0.25f};
  for (const float x : specials) {
    for (const float y : specials) check(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// a * b + c rounded once without the processor's instruction, against the
// native fma: drawn operands over the whole range (subnormals, overflow,
// infinities), and sums that cancel the product nearly or wholly.
TEST(FloatMath, SoftwareFusedMultiplyAddRoundsOnce) {
  const auto native = opaque(static_cast<double (*)(double, double, double)>(::fma));
  int differing = 0;
  const auto check = [&](double a, double b, double c) {
    const double ours = lk::fmath::fused_in_software(a, b, c), theirs = native(a, b, c);
    const bool ok = std::isnan(ours) ? std::isnan(theirs) : bits64(ours) == bits64(theirs);
    if (!ok && ++differing <= 3) {
      ADD_FAILURE() << "fma(" << std::hexfloat << a << ", " << b << ", " << c << "): " << ours << ", native "
                    << theirs;
    }
  };
  std::mt19937_64 gen(20261225);
  std::uniform_int_distribution<uint64_t> any_bits;
  std::uniform_int_distribution<uint64_t> mantissa(0, (1ULL << 52) - 1);
  std::uniform_int_distribution<int> exponent(-80, 80);
  const auto near_one = [&](int e) {
    return std::ldexp(1.0 + std::ldexp(static_cast<double>(mantissa(gen)), -52), e) * (gen() & 1 ? -1 : 1);
  };
  for (int n = 0; n < 1000000; ++n) {
    const double a = std::bit_cast<double>(any_bits(gen)), b = std::bit_cast<double>(any_bits(gen));
    check(a, b, std::bit_cast<double>(any_bits(gen)));
    const double x = near_one(exponent(gen)), y = near_one(exponent(gen));
    check(x, y, near_one(exponent(gen)));
    check(x, y, -(x * y));                                // the product's rounding error alone
    check(x, y, -(x * y) * (1 + 0x1p-52));                // nearly all of it cancelled
    check(x * 0x1p-1000, y * 0x1p-60, near_one(-1074 + 60));  // subnormal results
  }
  check(0x1p1023, 2.0, -0x1p1023);  // an exact sum beyond a product that overflows
  check(0x1p-1074, 0.5, 0.0);
  check(0.0, INFINITY, 1.0);
  check(-0.0, 0.0, 0.0);
  EXPECT_EQ(differing, 0);
}

// round: halfway cases away from zero, the sign of zero kept, and numbers
// too large to have a fraction unchanged.
TEST(FloatMath, RoundTakesHalvesAwayFromZero) {
  const struct {
    float x, rounded;
  } cases[] = {{0.5f, 1.0f},  {-0.5f, -1.0f},   {1.5f, 2.0f},         {2.5f, 3.0f},        {0.49999997f, 0.0f},
               {2.4f, 2.0f},  {-2.6f, -3.0f},   {8388607.5f, 8388608.0f}, {1e10f, 1e10f},  {-1e30f, -1e30f},
               {3.0f, 3.0f},  {INFINITY, INFINITY}};
  for (const auto& c : cases) EXPECT_EQ(lk::fmath::round(c.x), c.rounded) << c.x;
  EXPECT_TRUE(std::signbit(lk::fmath::round(-0.3f)));
  EXPECT_TRUE(std::isnan(lk::fmath::round(NAN)));
}

// tan of four lanes at once: floats up to pi/4 in magnitude (both signs; every
// one next to the borders of the tiny, polynomial and near-pi/4 paths, every
// 13th group of four elsewhere) give tan()'s bits or are left to it; beyond
// pi/4, infinities and not-a-number are always left to it.
TEST(FloatMath, FourTangentsAtOnceHaveTanBits) {
  const auto next_to = [](uint32_t u, uint32_t border) { return u + 0x10000 > border && u < border + 0x10000; };
  long left = 0;
  int differing = 0;
  for (uint32_t u = 0; u <= 0x3f490fdau;
       u += next_to(u, 0x39000000u) || next_to(u, 0x3f2ca140u) || next_to(u, 0x3f490fdau) ? 4 : 52) {
    lk::fmath::Lanes x = {from_bits(u), -from_bits(u + 1), from_bits(u + 2), -from_bits(u + 3)};
    lk::fmath::Mask outside;
    const lk::fmath::Lanes t = lk::fmath::tan4(x, &outside);
    for (int i = 0; i < 4; ++i) {
      if (outside[i]) {
        ++left;
      } else if (bits(t[i]) != bits(lk::fmath::tan(x[i])) && ++differing <= 3) {
        ADD_FAILURE() << "tan4 lane " << i << " (" << std::hexfloat << x[i] << "): " << t[i];
      }
    }
  }
  EXPECT_EQ(differing, 0);
  // Only the arguments within 2^-13 of pi/4 are left to tan(): at most 2^-13 /
  // 2^-24 floats on each side of zero.
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 2 * 2048);
  lk::fmath::Mask outside;
  lk::fmath::tan4(lk::fmath::Lanes{0x1.921fb6p-1f, -1.0f, INFINITY, NAN}, &outside);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(outside[i]) << i;
}

}  // namespace
