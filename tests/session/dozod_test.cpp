// DOZOD, the coupled strip line: both geometries on screen, in the file and
// on paper, the broadside refusal on the screen only, and the stop at a
// separation that just fits.
#include <gtest/gtest.h>

#include "module_run.h"

namespace {

const std::string kTitle = "COUPLED STRIP LINE PARAMETERS";
const std::string kCoplanar = "For coplanar coupled strips";
const std::string kBroadside = "For broadside coupled strips";

TEST(Dozod, BothGeometriesOnScreenAndInTheFile) {
  // W = 2, T = 0 (taken as .002), S = .5, 2H = 4, Kappa = 2.2.
  const auto r =
      session::run("linekit1", session::keys({"E", "2", "0", ".5", "4", "2.2", "Y", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(66, '*');
  // The box is 66 characters wide, and 14 blanks fill such a row up to 80 columns.
  const std::string gap(14, ' ');
  // The screen and the file share the input line and both result lines, so one copy of each serves
  // both checks. T is shown as the .002 used in the calculation and not as the 0 that was typed.
  const std::string input = "W = 2 mm.     T = .002 mm.  2H = 4 mm.    Kappa = 2.2   S = .5 mm.";
  // The coupling coefficient is (Zce - Zco) / (Zce + Zco): 32.85417 / 130.44651 = .2518594.
  const std::string coplanar =
      "Zce = 81.65034       Zco = 48.79617        Coupling coeff. C = .2518594 ";
  // The broadside line is worded a little differently from the coplanar one, with "Zce=" closed up
  // and "Coeff." with a capital, so the two cannot share one pattern. Its coefficient is 88.02746
  // / 132.73614 = .6631764.
  const std::string broadside =
      "Zce= 110.3818        Zco= 22.35434         Coupling Coeff. C= .6631764 ";
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program DOZOD evaluates the even and odd mode characteristic  *" + gap + "\n" +
                "*  impedances and the coupling coefficient for a coupled strip   *" + gap + "\n" +
                "*  line with either coplanar or broadside coupled strips. For    *\n"
                "*  coplanar strips W>=0.7H. For broadside strips W>=0.35S.       *\n" +
                stars + "\n\n\n" +
                "Strip width in mm.? 2\n"
                "Strip thickness in mm.? 0\n"
                "Strip spacing S in mm.? .5\n"
                "Ground plane spacing in mm.? 4\n"
                "Dielectric constant Kappa ? 2.2\n" +
                input + "\n" + kCoplanar + "\n" + coplanar + "\n" + kBroadside + "\n" + broadside +
                "\nDo you want a hard copy print out (y or n)? Y\n");
  EXPECT_EQ(r.file("EDATA"),
            session::report({kTitle, " ", input, kCoplanar, coplanar, kBroadside, broadside}));
  // The "Y" typed at the hard copy question counts as no.
  EXPECT_EQ(r.printer, "");
}

// Moving the strips from .5 to 1 mm apart weakens the coupling: the coplanar coefficient falls
// from .25 to .16 and the broadside one from .66 to .46.
TEST(Dozod, ThickerStripsWiderApartPrintedOnYes) {
  const auto r =
      session::run("linekit1", session::keys({"E", "2", ".01", "1", "4", "2.2", "y", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(
      r.file("EDATA"),
      session::report(
          {kTitle, " ", "W = 2 mm.     T = .01 mm.   2H = 4 mm.    Kappa = 2.2   S = 1 mm.",
           kCoplanar, "Zce = 76.79512       Zco = 55.49026        Coupling coeff. C = .1610523 ",
           kBroadside, "Zce= 93.78695        Zco= 34.71607         Coupling Coeff. C= .4596847 "}));
  // The paper copy matches the file except that the blank at the end of each result line is
  // dropped and the line of one blank is empty.
  EXPECT_EQ(
      r.printer,
      session::printed(
          {kTitle, "", "W = 2 mm.     T = .01 mm.   2H = 4 mm.    Kappa = 2.2   S = 1 mm.",
           kCoplanar, "Zce = 76.79512       Zco = 55.49026        Coupling coeff. C = .1610523",
           kBroadside, "Zce= 93.78695        Zco= 34.71607         Coupling Coeff. C= .4596847"}));
}

TEST(Dozod, TooLargeASeparationIsRefusedOnTheScreenOnly) {
  // 2H - 2T = 3.98 < S = 3.99.
  const auto r =
      session::run("linekit1", session::keys({"E", "2", ".01", "3.99", "4", "2.2", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string input = "W = 2 mm.     T = .01 mm.   2H = 4 mm.    Kappa = 2.2   S = 3.99 mm.";
  const std::string coplanar =
      "Zce = 67.96677       Zco = 65.98141        Coupling coeff. C = 1.482185E-02 ";
  // The refusal takes the place of the broadside heading as well as its figures, and the run still
  // goes on to the hard copy question.
  EXPECT_NE(session::module_screen(r).find("Dielectric constant Kappa ? 2.2\n" + input + "\n" +
                                           kCoplanar + "\n" + coplanar +
                                           "\nS IS TOO LARGE FOR BROADSIDE COUPLED STRIPS.\n"
                                           "Do you want a hard copy print out (y or n)? n\n"),
            std::string::npos);
  // The coplanar results stay valid and are kept; the file has neither the broadside heading nor
  // the refusal.
  EXPECT_EQ(r.file("EDATA"), session::report({kTitle, " ", input, kCoplanar, coplanar}));
}

TEST(Dozod, SeparationThatJustFitsDividesByZeroAfterTheCoplanarLines) {
  // 2H - 2T = 4 - 1 = S: accepted, and the gap between the strip and the
  // ground plane is then 0.
  const auto r = session::run("linekit1", session::keys({"E", "2", ".5", "3", "4", "2.2"}));
  const std::string coplanar =
      "Zce = 55.73703       Zco = 51.93604        Coupling coeff. C = 3.530115E-02 ";
  session::expect_fatal_end(r, coplanar, "Division by zero", "DOZOD");
  // The broadside heading is missing from the file, so the division fails before that heading is
  // written.
  EXPECT_EQ(r.file("EDATA"),
            session::report({kTitle, " ",
                             "W = 2 mm.     T = .5 mm.    2H = 4 mm.    Kappa = 2.2   S = 3 mm.",
                             kCoplanar, coplanar}));
}

}  // namespace
