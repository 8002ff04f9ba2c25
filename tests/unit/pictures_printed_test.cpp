// The numbers of the pictures' labels: the dialogue's seven significant
// digits with a leading zero before a bare point.
#include <gtest/gtest.h>

#include "pictures/printed.h"

namespace {

TEST(PicturesPrinted, SevenDigitsWithALeadingZero) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.635f, "0.635"}, {-0.25f, "-0.25"}, {0.001f, "0.001"}, {6.62034f, "6.62034"},
      {100.0f, "100"},   {0.0f, "0"},       {1.0f / 3.0f, "0.3333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(lk::pictures::printed(lk::F(c.value)), c.text) << c.value;
  EXPECT_EQ(lk::pictures::labelled("W", lk::F(0.2f), "mm"), "W = 0.2 mm");
  EXPECT_EQ(lk::pictures::labelled("q", lk::F(0.5f)), "q = 0.5");
}

}  // namespace
