// Four checked values at once: each lane is the F operation's bits, and a
// batch fails wherever F would have stopped the program.
#include "common/arith_batch.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "fatal_of.h"

namespace {

using lk::F;
using lk::F4;

F4 lanes(float a, float b, float c, float d) { return F4::of(F4::Lanes{a, b, c, d}); }

// Each operation with a lane of ordinary, tiny, large and negative operands
// gives the F operation's bits in every lane.
TEST(F4, LanesAreTheOperationsOfF) {
  const float xs[4] = {1.1f, 3e-30f, 1.7e38f, -2.5f};
  const float ys[4] = {0.3f, 7e-10f, 0.5f, -4.75f};
  const F4 x = lanes(xs[0], xs[1], xs[2], xs[3]), y = lanes(ys[0], ys[1], ys[2], ys[3]);
  const struct {
    const char* name;
    F4 batch;
    F (*one)(F, F);
  } ops[] = {
      {"+", x + y, [](F a, F b) { return a + b; }},   {"-", x - y, [](F a, F b) { return a - b; }},
      {"*", x * y, [](F a, F b) { return a * b; }},   {"/", x / y, [](F a, F b) { return a / b; }},
      {"1 / y", 1 / y, [](F, F b) { return 1 / b; }}, {"x * 0.5", x * 0.5, [](F a, F) { return a * 0.5; }},
  };
  for (const auto& op : ops) {
    EXPECT_FALSE(op.batch.failed()) << op.name;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::bit_cast<uint32_t>(op.batch.lane(i)),
                std::bit_cast<uint32_t>(op.one(xs[i], ys[i]).value()))
          << op.name << " lane " << i;
    }
  }
}

// A lane where F stops fails the batch, whichever lane it is, and the failure
// stays through later operations: also through a division by an infinite
// lane, whose finite result (0) would otherwise hide it.
TEST(F4, FailsWhereFWouldStop) {
  const F4 ok = lanes(1, 2, 3, 4);
  EXPECT_EQ(fatal_of([] { return F(1) / F(0); }), "Division by zero");
  EXPECT_EQ(fatal_of([] { return F(3e38) * F(2); }), "Overflow");
  for (int i = 0; i < 4; ++i) {
    float zero[4] = {1, 1, 1, 1}, big[4] = {1, 1, 1, 1};
    zero[i] = 0;
    big[i] = 3e38f;
    EXPECT_TRUE((ok / lanes(zero[0], zero[1], zero[2], zero[3])).failed()) << i;
    EXPECT_TRUE((lanes(big[0], big[1], big[2], big[3]) * 2).failed()) << i;
  }
  const F4 overflowed = lanes(3e38f, 1, 1, 1) * 2;
  EXPECT_TRUE((ok / overflowed).failed());
  EXPECT_TRUE((overflowed * 0 + ok).failed());
  EXPECT_FALSE((ok * 2 - ok / 3).failed());
}

// The tangent: F's bits in each lane, four at once or, beyond pi/4 (next to
// pi/2 among them), one lane at a time.
TEST(F4, TangentLanes) {
  const float args[][4] = {{0.5f, -1e-5f, 0.7f, 0.0f},
                           {1e-6f, 2e-5f, -3e-7f, 0.0f},
                           {0.5f, 4.0f, -1.0f, 1e6f},
                           {0.5f, 0.5f, 1.5707964f, 0.5f}};
  for (const auto& a : args) {
    const F4 t = tan(lanes(a[0], a[1], a[2], a[3]));
    EXPECT_FALSE(t.failed());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(std::bit_cast<uint32_t>(t.lane(i)), std::bit_cast<uint32_t>(lk::tan(F(a[i])).value()))
          << a[i];
    }
  }
}

}  // namespace
