// The terminated two-port: the load conversions, the matched-load guard, the
// determinant and the input quantity with its conversions. Expected values
// are single-precision hand calculations in the order of operations of each
// formula.
#include "volume1/ravudad.h"

#include <gtest/gtest.h>

#include "fatal_of.h"

namespace {

namespace tp = lk::two_port;
using tp::Pair;

void expect_pair(Pair got, float re, float im, const char* what) {
  EXPECT_EQ(got.re.value(), re) << what;
  EXPECT_EQ(got.im.value(), im) << what;
}

TEST(TwoPortLoad, Conversions) {
  expect_pair(tp::load_reflection({30, 20}, 50), -0.176470593f, 0.294117659f, "Gamma-L of ZL");
  // Directly from the reflection coefficient, not through 1/YL.
  expect_pair(tp::load_impedance({0.2f, -0.3f}, 50), 59.5890388f, -41.09589f, "ZL of Gamma-L");
  expect_pair(tp::scattering_load_term({30, 20}, 50), 1.5f, 2.5f, "-1/Gamma-L");
  expect_pair(tp::scattering_load_term({150, 0}, 50), -2, 0, "-1/Gamma-L of 0.5");
}

TEST(TwoPortLoad, OnlyTheExactMatchIsMovedOff) {
  expect_pair(tp::off_match({50, 0}, 50), 50.0000458f, 0, "matched");
  expect_pair(tp::off_match({50, 1}, 50), 50, 1, "reactive");
  expect_pair(tp::off_match({50.0000038f, 0}, 50), 50.0000038f, 0, "one step off");
  // The moved load keeps the scattering term finite.
  EXPECT_LT(tp::scattering_load_term(tp::off_match({50, 0}, 50), 50).re.value(), -1e6f);
}

TEST(TwoPortLoad, OpenCircuitIsExactlyOne) {
  EXPECT_TRUE(tp::open_circuit({1, 0}));
  EXPECT_FALSE(tp::open_circuit({1, 0.0001f}));
  EXPECT_FALSE(tp::open_circuit({0.9999999f, 0}));
}

TEST(TwoPort, DeterminantAndInputQuantity) {
  const Pair A11{1, 2}, A12{3, -4}, A21{-5, 6}, A22{7, 8};
  const Pair delta = tp::determinant(A11, A12, A21, A22);
  expect_pair(delta, -18, -16, "Delta");
  expect_pair(tp::input_quantity(delta, {0.3f, -0.1f}, A22, A11), -8.83018875f, 1.90566051f, "Q");
  // A matched through line passes the load's reflection coefficient on:
  // W = -1/Gamma-L = -2 for Gamma-L = 0.5.
  const Pair S11{0, 0}, S12{1, 0};
  expect_pair(tp::input_quantity(tp::determinant(S11, S12, S12, S11), {-2, 0}, S11, S11), 0.5f, 0,
              "through line");
}

TEST(TwoPort, InputConversions) {
  expect_pair(tp::normalized_impedance({0.2f, 0.1f}), 1.46153831f, 0.307692289f, "zin");
  expect_pair(tp::reflection_of_admittance({0.01f, 0.005f}, lk::F(1) / lk::F(50)), 0.297297299f,
              -0.216216192f, "Gamma-in of Yin");
  expect_pair(tp::reflection_of_impedance({30, -40}, 50), 0, -0.5f, "Gamma-in of Zin");
}

TEST(TwoPort, ZeroDenominatorsStop) {
  struct Case {
    const char* what;
    void (*op)();
  };
  const Case cases[] = {
      {"W + A-term = 0",
       [] {
         (void)tp::input_quantity({1, 0}, {0.02f, 0}, {1, 0}, {-0.02f, 0});
       }},
      {"Gamma In = 1",
       [] {
         (void)tp::normalized_impedance({1, 0});
       }},
      {"ZL = -Zc",
       [] {
         (void)tp::load_reflection({-50, 0}, 50);
       }},
      {"Gamma-L = 1",
       [] {
         (void)tp::load_impedance({1, 0}, 50);
       }},
  };
  for (const Case& c : cases) EXPECT_EQ(fatal_of(c.op), "Division by zero") << c.what;
}

}  // namespace
