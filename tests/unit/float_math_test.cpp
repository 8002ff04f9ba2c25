// The single-precision functions that every build shares: on the native build they
// must give glibc's single-precision results bit for bit, so that the native
// bytes stay as they are and the WebAssembly build prints the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/float_math.h"

namespace {

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
float from_bits(uint32_t u) { return std::bit_cast<float>(u); }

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

}  // namespace
