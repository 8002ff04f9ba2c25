// The text of a number: sign position, seven significant digits with the
// eighth rounding half up, fixed or exponent notation, no leading zero.
#include <gtest/gtest.h>

#include "common/numtext.h"

namespace {

struct Case {
  float value;
  const char* text;
};

TEST(NumberText, ExamplesAndSwitchPoints) {
  const Case cases[] = {
      {0.0f, " 0"},
      {50.0f, " 50"},
      {-2.5f, "-2.5"},
      {0.5f, " .5"},
      {2.0f / 3.0f, " .6666667"},
      {376.9908f, " 376.9908"},
      {2e7f, " 2E+07"},
      {0.0000001f, " .0000001"},
      {0.009469584f, " 9.469584E-03"},
      {3e-20f, " 3E-20"},
      // A 5 in the eighth place rounds up, also when it is an exact half.
      {1234568.5f, " 1234569"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {3.9999998f, " 4"},
      {1e11f, " 1E+11"},
      {1000000.0f, " 1000000"},
      {0.1234567f, " .1234567"},
      {0.00000012f, " 1.2E-07"},
      {0.00000001f, " 1E-08"},
      {-0.001f, "-.001"},
      {0.1f, " .1"},
      {100.0f, " 100"},
      {-50.0f, "-50"},
      {1.5e38f, " 1.5E+38"},
      {3.4028235e38f, " 3.402823E+38"},
      {1e-45f, " 1.401298E-45"},
      {-6.75e-5f, "-.0000675"},
  };
  for (const Case& c : cases) EXPECT_EQ(lk::number_text(c.value), c.text) << c.value;
}

TEST(NumberText, NegativeZeroHasABlankSign) { EXPECT_EQ(lk::number_text(-0.0f), " 0"); }

}  // namespace
