// The single-precision functions: each the correctly rounded float of its
// exact value, checked against MPFR (tools/float_math_reference.h) and
// against hand values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/float_math.h"
#include "float_math_reference.h"

namespace {

using lk::fmath::Function;
using lk::tools::bits;
using lk::tools::from_bits;

struct Named {
  Function table;
  const char* fn;  // the reference's name
  float y;         // the exponent of the power
};
const Named kFunctions[] = {{Function::sin, "sin", 0},   {Function::cos, "cos", 0}, {Function::tan, "tan", 0},
                            {Function::atan, "atan", 0}, {Function::exp, "exp", 0}, {Function::log, "log", 0},
                            {Function::pow_1_73, "pow", 1.73f}};

float ours(const Named& f, float x) { return lk::tools::ours({f.fn, x, f.y}); }

// Every table entry: sorted (the lookup halves the table), its argument is
// truly hard (its exact value within kHardWithin double units of a halfway
// point), its result is MPFR's correctly rounded one, and the function gives
// it. A changed bit in an entry's argument or result fails here.
TEST(FloatMath, EveryHardCaseIsHardAndCorrectlyRounded) {
  for (const Named& f : kFunctions) {
    const auto table = lk::fmath::hard_cases(f.table);
    for (size_t i = 0; i < table.size(); ++i) {
      const float x = from_bits(table[i].x);
      if (i > 0) {
        EXPECT_LT(table[i - 1].x, table[i].x) << f.fn << " entry " << i;
      }
      const lk::tools::Reference r = lk::tools::reference({f.fn, x, f.y});
      EXPECT_TRUE(r.hard) << f.fn << "(" << std::hexfloat << x << ") is not hard";
      EXPECT_EQ(table[i].result, bits(r.result)) << f.fn << "(" << std::hexfloat << x << ")";
      EXPECT_EQ(bits(ours(f, x)), bits(r.result)) << f.fn << "(" << std::hexfloat << x << ")";
    }
  }
}

// Random float arguments of every magnitude and sign, and the borders of the
// ranges (zeros, infinities, NaN, subnormals, exp's overflow and underflow,
// the largest float), against MPFR.
TEST(FloatMath, AgreesWithMpfr) {
  std::vector<float> args = {0.0f,       -0.0f,       INFINITY,   -INFINITY,  NAN,         0x1p-149f,
                             -0x1p-149f, 0x1p-126f,   FLT_MAX,    -FLT_MAX,   88.72283f,   88.72284f,
                             -87.33654f, -103.97207f, -103.9721f, -104.0f,    1.0f,        -1.0f,
                             0x1p-12f,   3.14159f,    1.5707964f, 1.5707963f, 0x1.8p25f,   0x1.d4p25f};
  lk::tools::Random r{20270104};
  for (int i = 0; i < 30000; ++i) args.push_back(from_bits(r.next32()));
  for (int i = 0; i < 3000; ++i) args.push_back(r.in(-10.0f, 10.0f));
  for (const Named& f : kFunctions) {
    int wrong = 0;
    for (const float x : args) {
      const float want = lk::tools::reference({f.fn, x, f.y}).result;
      if (!lk::tools::same(ours(f, x), want) && ++wrong <= 5) {
        ADD_FAILURE() << f.fn << "(" << std::hexfloat << x << "): " << ours(f, x) << ", correctly rounded " << want;
      }
    }
    EXPECT_EQ(wrong, 0) << f.fn;
  }
}

// The distance from a halfway point in double units, by hand: the halfway
// point between 1 and 1 + 2^-23 is 1 + 2^-24; a double unit there is 2^-52.
// Below 2^-126 the halfway points are the odd multiples of 2^-150.
TEST(FloatMath, HalfwayDistanceInDoubleUnits) {
  const struct {
    double d, distance;
  } cases[] = {{1 + 0x1p-24, 0},
               {1 + 0x1p-24 + 0x1p-52, 1},
               {1 + 0x1p-24 - 3 * 0x1p-52, 3},
               {-(1 + 0x1p-24 + 2 * 0x1p-52), 2},
               {1.0, 0x1p28},
               {0x1.fffffep127 + 0x1p103, 0},    // between the largest float and overflow
               {3 * 0x1p-150, 0},
               {0x1p-150 + 0x1p-202, 1},         // a double unit at 2^-150 is 2^-202
               {5 * 0x1p-150 - 2 * 0x1p-200, 2},  // and at 5 2^-150 it is 2^-200
               {0x1p-126 + 0x1p-150, 0}};
  for (const auto& c : cases) EXPECT_EQ(lk::fmath::halfway_distance(c.d), c.distance) << std::hexfloat << c.d;
  EXPECT_EQ(lk::fmath::halfway_distance(0x1p128), INFINITY);
  EXPECT_EQ(lk::fmath::halfway_distance(NAN), INFINITY);
  // The look-up reaches one double unit beyond the table's own distance.
  EXPECT_EQ(lk::fmath::kLookWithin, lk::fmath::kHardWithin + 1);
}

// m 2^e rounded once, ties to even, by hand.
TEST(FloatMath, RoundScaledRoundsOnce) {
  using U = unsigned __int128;
  const struct {
    U m;
    int e;
    float want;
  } cases[] = {{3, -1, 1.5f},
               {(U{1} << 24) + 1, 0, 0x1p24f},                 // a tie: to the even 2^24
               {(U{1} << 24) + 3, 0, 0x1p24f + 4},             // a tie: to the even 2^24 + 4
               {(U{1} << 25) + 3, 0, 0x1p25f + 4},             // above the tie
               {(U{1} << 24) - 1, 104, FLT_MAX},               // exact
               {(U{1} << 25) - 1, 103, INFINITY},              // rounds up to 2^128
               {(U{1} << 26) - 3, 102, FLT_MAX},               // just below the overflow tie
               {(U{1} << 27) - 3, 101, INFINITY},              // just above it
               {1, -150, 0.0f},                                // a tie: to the even 0
               {3, -150, 0x1p-148f},                           // a tie: 1.5 2^-149 to 2 2^-149
               {5, -151, 0x1p-149f},                           // 1.25 2^-149
               {1, -151, 0.0f},                                // below half the smallest
               {(U{1} << 127) + 1, -277, 0x1p-149f},           // 128 bits all shifted out, above the tie
               {U{1} << 127, -277, 0.0f},                      // exactly the tie
               {(U{0x800001} << 100) + 1, -100, 0x1.000002p23f},  // a sticky bit far below
               {0, 5, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(bits(lk::fmath::round_scaled(c.m, c.e, false)), bits(c.want)) << std::hexfloat << c.want;
    EXPECT_EQ(bits(lk::fmath::round_scaled(c.m, c.e, true)), bits(-c.want)) << std::hexfloat << c.want;
  }
}

// The power's uses: whole exponents exact (x^4, 1.122^m, 2^i), by hand and
// against MPFR's exact power; results that are exactly a float or exactly a
// halfway point; the constant exponent 1.73 is in the MPFR test above.
TEST(FloatMath, PowerOfWholeExponentsIsExact) {
  const struct {
    float x, y, want;
  } cases[] = {{1.5f, 2, 2.25f},        {3, 4, 81},
               {-2, 3, -8},             {-2, 4, 16},
               {2, -3, 0.125f},         {0.5f, 149, 0x1p-149f},
               {2, 128, INFINITY},      {2, -150, 0},  // a tie: to the even 0
               {75, 4, 31640624},       // 75^4 = 31640625 is halfway: to the even neighbour
               {1e20f, 2, INFINITY},    {0, 3, 0},
               {-0.0f, 3, -0.0f},       {7, 0, 1},
               {4, 0.5f, 2},            {2.25f, 1.5f, 3.375f},  // exact results of other exponents
               {1, 1.73f, 1},           {0, 1.73f, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(bits(lk::fmath::pow(c.x, c.y)), bits(c.want)) << c.x << " ^ " << c.y;
  }
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(lk::fmath::pow(2, static_cast<float>(i)), std::ldexp(1.0f, i));
  for (int m = 0; m <= 5; ++m) {
    EXPECT_EQ(bits(lk::fmath::pow(1.122f, static_cast<float>(m))), bits(lk::tools::whole_power(1.122f, m))) << m;
  }
  lk::tools::Random r{4};
  int wrong = 0;
  for (int i = 0; i < 100000; ++i) {
    const float x = from_bits(r.next32());
    if (!lk::tools::same(lk::fmath::pow(x, 4), lk::tools::whole_power(x, 4)) && ++wrong <= 5) {
      ADD_FAILURE() << std::hexfloat << x << " ^ 4: " << lk::fmath::pow(x, 4);
    }
  }
  EXPECT_EQ(wrong, 0);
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

}  // namespace
