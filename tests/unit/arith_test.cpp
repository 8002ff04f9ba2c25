// Checked single-precision arithmetic: every operation rounds to float and a
// failing one raises the suite's fatal error at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/arith.h"
#include "common/fatal.h"
#include "fatal_of.h"

namespace {

using lk::F;

TEST(Arith, FailingOperationsRaiseTheirMessages) {
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* message;
  };
  const F zero = 0, one = 1, big = 1e30, minus = -1;
  const Case cases[] = {
      {"1/0", [&] { (void)(one / zero); }, "Division by zero"},
      {"0/0", [&] { (void)(zero / zero); }, "Division by zero"},
      {"1e30*1e30", [&] { (void)(big * big); }, "Overflow"},
      {"3e38+3e38", [&] { (void)(F(3e38) + F(3e38)); }, "Overflow"},
      {"exp(89)", [&] { (void)lk::exp(F(89)); }, "Overflow"},
      {"sqrt(-1)", [&] { (void)lk::sqrt(minus); }, "Illegal function call"},
      {"log(0)", [&] { (void)lk::log(zero); }, "Illegal function call"},
      {"log(-1)", [&] { (void)lk::log(minus); }, "Illegal function call"},
      {"(-8)^(1/3)", [&] { (void)lk::pow(F(-8), F(1) / F(3)); }, "Illegal function call"},
      {"0^-1", [&] { (void)lk::pow(zero, minus); }, "Division by zero"},
      {"1e20^2", [&] { (void)lk::pow(F(1e20), F(2)); }, "Overflow"},
  };
  for (const Case& c : cases) EXPECT_EQ(fatal_of(c.op), c.message) << c.what;
}

TEST(Arith, ValidEdgesPass) {
  EXPECT_EQ(lk::sqrt(F(0)).value(), 0.0f);
  EXPECT_EQ(lk::pow(F(-2), F(3)).value(), -8.0f);
  EXPECT_EQ(lk::exp(F(-200)).value(), 0.0f);  // underflow reads as 0, not a failure
  EXPECT_EQ(lk::log(F(1)).value(), 0.0f);
}

TEST(Arith, EveryOperationRoundsToSinglePrecision) {
  // 1e8 + 1 is not representable in float; in double it would survive.
  EXPECT_EQ((F(1e8) + F(1) - F(1e8)).value(), 0.0f);
  // 0.1 enters as the nearest float, not the nearest double.
  EXPECT_EQ(F(0.1).value(), 0.1f);
  EXPECT_EQ(lk::PI.value(), 3.14159f);
}

TEST(Arith, FatalErrorNamesTheModule) {
  lk::set_program_name("linekit1");
  const auto e = fatal_error_of([] {
    lk::Module scope("RUDE");
    (void)(F(1) / F(0));
  });
  ASSERT_TRUE(e.has_value()) << "no fatal error";
  EXPECT_EQ(e->message, "Division by zero");
  EXPECT_EQ(e->where, "RUDE");
  // Outside the module's scope the program's name again.
  EXPECT_EQ(lk::where(), "linekit1");
}

}  // namespace
