// The SVG builder's text and numbers, and the round steps of a plot's axis.
#include <gtest/gtest.h>

#include <vector>

#include "pictures/plot.h"
#include "pictures/svg.h"

namespace {

using lk::pictures::escaped;
using lk::pictures::num;

TEST(PicturesSvg, TextIsEscapedAndNumbersKeepNineDigits) {
  EXPECT_EQ(escaped("|Gamma| < 1 & \"S11\" 'n'"), "|Gamma| &lt; 1 &amp; &quot;S11&quot; &apos;n&apos;");
  EXPECT_EQ(num(1.0 / 3), "0.333333333");
  EXPECT_EQ(num(-0.0), "0");
  EXPECT_EQ(num(-2.424569e-02), "-0.02424569");
  EXPECT_EQ(num(12345678.9), "12345678.9");
  // A single-precision value comes back exactly from its text.
  const float f = 0.3029598f;
  EXPECT_EQ(std::stof(num(f)), f);

  lk::pictures::Svg svg(100, 50, "a <title>");
  svg.open("g", {{"class", "plane"}});
  svg.element("circle", {{"r", 0.5}}, "gain circle 1");
  const std::string doc = svg.str();  // the open group is closed
  EXPECT_NE(doc.find("<title>a &lt;title&gt;</title>"), std::string::npos);
  EXPECT_NE(doc.find("<circle r=\"0.5\"><title>gain circle 1</title></circle>\n</g>\n</svg>\n"),
            std::string::npos);
}

TEST(PicturesPlot, AxisTicksAreRoundStepsCoveringTheRange) {
  struct Case {
    double lo, hi;
    std::vector<double> ticks;
  };
  // (1.2 - 0.8)/6 = 0.067: the next round step is 0.1; 9.67/6 = 1.6: step 2.
  const Case cases[] = {{0.8, 1.2, {0.8, 0.9, 1.0, 1.1, 1.2}},
                        {0.03, 9.7, {0, 2, 4, 6, 8, 10}},
                        {-37, -0.5, {-40, -30, -20, -10, 0}}};
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    const std::vector<double> t = lk::pictures::ticks(lo, hi, 6);
    ASSERT_EQ(t.size(), c.ticks.size()) << c.lo;
    for (size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.ticks[i], 1e-12) << c.lo;
    EXPECT_NEAR(lo, c.ticks.front(), 1e-12);
    EXPECT_NEAR(hi, c.ticks.back(), 1e-12);
  }
}

}  // namespace
