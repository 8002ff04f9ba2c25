// The terminated line: which typed load form is used, the input admittance
// through the line, the reflection coefficients and the unguarded VSWR.
// Expected values are single-precision hand calculations in the order of
// operations of each formula.
#include "volume1/diziz.h"

#include <gtest/gtest.h>

#include <string>

#include "fatal_of.h"

namespace {

using lk::F;
namespace tl = lk::terminated_line;

const F Y0 = F(1) / F(50);

TEST(TerminatedLineLoad, FormIsChosenByWhatWasGiven) {
  struct Case {
    const char* what;
    float GL, BL, RL, XL, Gr, Gi;
    float eGL, eBL, eRL, eXL;
  };
  const Case cases[] = {
      {"impedance only", 0, 0, 100, 0, 0, 0, 0.00999999978f, 0, 100, 0},
      {"admittance only", 0.01f, 0.01f, 0, 0, 0, 0, 0.01f, 0.01f, 50, -50},
      {"reflection only", 0, 0, 0, 0, 0.5f, 0, 0.00666666683f, 0, 150, 0},
      // Through 1/YL, not through the two-port's direct formula.
      {"complex reflection", 0, 0, 0, 0, 0.2f, -0.3f, 0.0113725485f, 0.00784313679f, 59.5890465f,
       -41.0958939f},
      // Admittance and impedance both typed with a reflection of 0,0: the
      // reflection coefficient wins and the load is matched.
      {"admittance and impedance", 0.01f, 0, 100, 0, 0, 0, 0.02f, 0, 50, 0},
      {"all three", 0.01f, 0, 100, 0, 0.5f, 0, 0.00666666683f, 0, 150, 0},
  };
  for (const Case& c : cases) {
    const tl::Load l = tl::load_used(c.GL, c.BL, c.RL, c.XL, c.Gr, c.Gi, Y0);
    EXPECT_EQ(l.GL.value(), c.eGL) << c.what;
    EXPECT_EQ(l.BL.value(), c.eBL) << c.what;
    EXPECT_EQ(l.RL.value(), c.eRL) << c.what;
    EXPECT_EQ(l.XL.value(), c.eXL) << c.what;
  }
}

TEST(TerminatedLineLoad, ReflectionOfPlusOrMinusOneStops) {
  for (const float Gr : {-1.0f, 1.0f}) {
    EXPECT_EQ(fatal_of([&] { (void)tl::load_used(0, 0, 0, 0, Gr, 0, Y0); }), "Division by zero") << Gr;
  }
}

TEST(TerminatedLine, InputAdmittanceOfAComplexLoad) {
  const tl::Pair Yin = tl::input_admittance(0.01f, 0.005f, Y0, 0.5f);
  EXPECT_EQ(Yin.re.value(), 0.015094338f);
  EXPECT_EQ(Yin.im.value(), 0.0128301876f);
}

TEST(TerminatedLine, ReflectionCoefficients) {
  const tl::Pair in = tl::reflection({30, -40}, 50);
  EXPECT_EQ(in.re.value(), 0.0f);
  EXPECT_EQ(in.im.value(), -0.5f);
  const tl::Pair load = tl::load_reflection(0.01f, 0.005f, Y0);
  EXPECT_EQ(load.re.value(), 0.297297299f);
  EXPECT_EQ(load.im.value(), -0.216216192f);
}

TEST(TerminatedLine, VswrIsUnguarded) {
  EXPECT_EQ(tl::vswr({0.3f, 0.4f}).value(), 3.0f);
  EXPECT_EQ(tl::vswr({2, 0}).value(), -3.0f);  // a magnitude above 1, printed as it comes
  EXPECT_EQ(fatal_of([] { (void)tl::vswr({0.6f, 0.8f}); }), "Division by zero");  // magnitude exactly 1
}

}  // namespace
