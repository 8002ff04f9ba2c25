// The circular functions that every build shares: on the native build they
// must give glibc's single-precision results bit for bit, so that the native
// bytes stay as they are and the WebAssembly build prints the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/circular.h"

namespace {

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
float from_bits(uint32_t u) { return std::bit_cast<float>(u); }

// Every 97th float of magnitude below 2^20, both signs: each branch of the
// reductions (below pi/4, the multiply-subtract below 120, the 4/pi table
// above, the first terms of tan next to pi/4) is met many times.
TEST(Circular, SameBitsAsTheNativeLibrary) {
  struct Fn {
    const char* name;
    float (*ours)(float);
    float (*native)(float);
  };
  const Fn fns[] = {
      {"sin", lk::circular::sin, [](float x) { return std::sin(x); }},
      {"cos", lk::circular::cos, [](float x) { return std::cos(x); }},
      {"tan", lk::circular::tan, [](float x) { return std::tan(x); }},
      {"atan", lk::circular::atan, [](float x) { return std::atan(x); }},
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

TEST(Circular, SpecialValues) {
  EXPECT_EQ(lk::circular::sin(0.0f), 0.0f);
  EXPECT_EQ(lk::circular::cos(0.0f), 1.0f);
  EXPECT_EQ(lk::circular::tan(0.0f), 0.0f);
  EXPECT_EQ(lk::circular::atan(0.0f), 0.0f);
  // atan(1) is pi/4, and atan of a huge argument pi/2, each rounded to float.
  EXPECT_EQ(lk::circular::atan(1.0f), static_cast<float>(M_PI / 4));
  EXPECT_EQ(lk::circular::atan(-1e30f), -static_cast<float>(M_PI / 2));
  EXPECT_TRUE(std::isnan(lk::circular::sin(INFINITY)));
  EXPECT_TRUE(std::isnan(lk::circular::tan(NAN)));
}

}  // namespace
