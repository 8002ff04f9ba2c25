// The counts a picture takes from computed values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pictures/values.h"

namespace {

TEST(PicturesValues, ACountIsClampedBeforeItBecomesAnInteger) {
  using lk::pictures::clamped_count;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    int expected;
  };
  // With bounds 8 and 3600, 7.99 is raised to 8 and 100.7 loses its fraction. NaN compares false
  // with both bounds, yet has to come out as the lower one.
  const Case cases[] = {{5.9e10, 3600}, {1e300, 3600}, {inf, 3600}, {-inf, 8}, {NAN, 8},
                        {-1e300, 8},    {7.99, 8},     {8.5, 8},    {100.7, 100}, {3600, 3600}};
  for (const Case& c : cases) EXPECT_EQ(clamped_count(c.v, 8, 3600), c.expected) << c.v;
}

}  // namespace
