// DIZIZ through linekit1: the load forms and their precedence, the results
// on the screen and in "KDATA", the refusal of an all-zero load, the one
// series or shunt addition, and a stop with the report kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace {

using session::operator+;

const std::string kTitle = "TERMINATED TRANSMISSION LINE";
const std::string kAdmittance = "Load admittance GL,BL. If not given enter 0,0. ";
// The text before the blanks is 64 characters long, so the 16 blanks fill the row to 80 columns
// and the newline is the break that the screen makes after a full row. A change to the wording has
// to change the number of blanks with it.
const std::string kReflection = "Load reflection coefficient. Enter as real part, imaginary part." +
                                std::string(16, ' ') + "\nIf not given enter 0,0. ";
const std::string kLength = "Electrical length of transmission line in radians? ";
const std::string kSeries = "Do you want to add a series impedance (y or n)? ";
const std::string kShunt = "Do you want to add a shunt admittance (y or n)? ";
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// Menu letter, the three load answers, Z0 and theta, then the rest.
std::vector<std::string> diziz_keys(const std::string& admittance, const std::string& impedance,
                                    const std::string& reflection, const std::string& z0,
                                    const std::string& theta, std::vector<std::string> rest) {
  // The three load answers are needed in this order in every run, because the program asks for all
  // three forms whatever was typed for the first. Whatever follows the electrical length differs
  // from test to test and comes in through rest.
  return session::Lines{"K", admittance, impedance, reflection, z0, theta} + rest;
}

using session::screen_text;

// The title and the line holding one blank belong to the report; on the screen the results follow
// the last answer directly, which is why the tests pass the bare results to screen_text. The lines
// in more are those of a series or shunt addition and come after the eight results.
std::vector<std::string> report_lines(std::vector<std::string> results,
                                      const std::vector<std::string>& more = {}) {
  return session::Lines{kTitle, " "} + results + more;
}

// A load equal to the characteristic impedance reflects nothing: YL = 1 / 50 = .02, Gamma-L = 0
// and VSWR = 1. With a line of length 0 the input figures repeat those of the load.
const std::vector<std::string> kMatched50 = {
    "ZL = 50 +j 0 ",      "YL = .02 +j 0 ",
    "Gamma-L = 0 +j 0 ",  "Electrical length of line = 0 rads.",
    "Zin = 50 +j 0 ",     "Yin = .02 +j 0 ",
    "Gamma-in = 0 +j 0 ", "VSWR = 1 "};

// With Z0 = 50 and Gamma-L = .5 the load is 50 * 1.5 / .5 = 150 and the VSWR is 1.5 / .5 = 3. One
// radian of line turns the coefficient by -2 radians, so Gamma-in is .5 * cos 2 = -.2080734 and
// -.5 * sin 2 = -.4546487, with the same magnitude as at the load.
const std::vector<std::string> kReflectionHalf = {"ZL = 150 +j 0 ",
                                                  "YL = 6.666667E-03 +j 0 ",
                                                  "Gamma-L = .5 +j 0 ",
                                                  "Electrical length of line = 1 rads.",
                                                  "Zin = 22.50702 +j-27.28743 ",
                                                  "Yin = 1.798878E-02 +j 2.180953E-02 ",
                                                  "Gamma-in =-.2080734 +j-.4546487 ",
                                                  "VSWR = 3 "};

TEST(Diziz, WorkedFiguresOnScreenAndInTheReport) {
  struct Case {
    const char* what;
    std::string admittance, impedance, reflection, theta;
    std::vector<std::string> results;
  };
  // The quarter wave turns 100 ohms into 50 * 50 / 100 = 25 ohms and Gamma-L = 50 / 150 into its
  // negative. The tiny imaginary parts there are rounding left over from a length held in single
  // precision; they are part of the expected text, so a change in the order of the arithmetic can
  // show up in them.
  const Case cases[] = {
      {"matched impedance",
       "0,0",
       "50,0",
       "0,0",
       "1",
       {"ZL = 50 +j 0 ", "YL = .02 +j 0 ", "Gamma-L = 0 +j 0 ",
        "Electrical length of line = 1 rads.", "Zin = 50 +j 0 ", "Yin = .02 +j 0 ",
        "Gamma-in = 0 +j 0 ", "VSWR = 1 "}},
      {"quarter wave",
       "0,0",
       "100,0",
       "0,0",
       "1.5707963",
       {"ZL = 100 +j 0 ", "YL = .01 +j 0 ", "Gamma-L = .3333333 +j 0 ",
        "Electrical length of line = 1.570796 rads.", "Zin = 25 +j-2.831171E-06 ",
        "Yin = .04 +j 4.529874E-09 ", "Gamma-in =-.3333333 +j-5.033193E-08 ", "VSWR = 2 "}},
      {"reflection only", "0,0", "0,0", "0.5,0", "1", kReflectionHalf},
      // The reflection coefficient wins over the typed admittance and
      // impedance, even as 0,0: a matched load.
      {"admittance and impedance",
       "0.01,0",
       "100,0",
       "0,0",
       "1",
       {"ZL = 50 +j 0 ", "YL = .02 +j 0 ", "Gamma-L = 0 +j 0 ",
        "Electrical length of line = 1 rads.", "Zin = 50 +j 0 ", "Yin = .02 +j 0 ",
        "Gamma-in = 0 +j 0 ", "VSWR = 1 "}},
  };
  for (const Case& c : cases) {
    // The answers after the length are no series impedance, no shunt admittance, no hard copy, and
    // x to leave the menu.
    const auto r =
        session::run("linekit1", session::keys(diziz_keys(c.admittance, c.impedance, c.reflection,
                                                          "50", c.theta, {"n", "n", "n", "x"})));
    EXPECT_EQ(r.exit_status, 0) << c.what;
    EXPECT_EQ(r.file("KDATA"), session::report(report_lines(c.results))) << c.what;
    // The block runs from the length question through to the series question, so a line added,
    // lost or moved between the two makes the search fail.
    const std::string block = kLength + c.theta + "\n" + screen_text(c.results) + kSeries + "n\n";
    EXPECT_NE(r.screen.find(block), std::string::npos) << c.what << "\n" << r.screen;
  }
}

// The impedance is enough to fix the load here, yet the reflection question still comes after it.
// The expected text goes on to the series question, so it also pins the order of the prompts and
// the results.
TEST(Diziz, OpeningBoxAndLoadPrompts) {
  const auto r = session::run(
      "linekit1", session::keys(diziz_keys("0,0", "50,0", "0,0", "50", "0", {"n", "n", "n", "x"})));
  const std::string stars(65, '*');
  const std::string gap = std::string(15, ' ') + "\n";  // the row is full: the screen breaks it
  const std::string box =
      "\f" + stars + "\n" + "*  Program DIZIZ finds the input admittance and impedance       *" +
      gap + "*  of a terminated transmission line of given electrical length.*" + gap +
      "*  It also finds the input reflection coefficient and VSWR.     *\n" +
      "*  The load termination can be specified as a load impedance,   *" + gap +
      "*  load admittance, or in terms of the complex load reflection  *" + gap +
      "*  coefficient. A second series impedance or shunt admittance   *\n" +
      "*  can be added. New values of Zin, Yin, Gamma-in and VSWR are  *" + gap +
      "*  then found.                                                  *\n" + stars + "\n\n\n" +
      kAdmittance + "0,0\n" + "Load impedance RL,XL. If not given enter 0,0. 50,0\n" + kReflection +
      "0,0\nCharacteristic impedance? 50\n" + kLength + "0\n" + screen_text(kMatched50) + kSeries;
  EXPECT_NE(r.screen.find(box), std::string::npos) << r.screen;
}

// The first three answers are all 0,0 and give no load. The refusal comes after the third of them,
// and the next three answers start again from the admittance, this time with 50,0 as the
// impedance.
TEST(Diziz, AllZeroLoadIsRefusedAndAskedAgain) {
  const auto r = session::run("linekit1", session::keys({"K", "0,0", "0,0", "0,0", "0,0", "50,0",
                                                         "0,0", "50", "0", "n", "n", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string refusal =
      kReflection + "0,0\n>>>>>>>>>>INVALID RESONSE<<<<<<<<<<\n" + kAdmittance + "0,0\n";
  EXPECT_NE(r.screen.find(refusal), std::string::npos) << r.screen;
  // The characteristic impedance may be asked only once a load has been accepted, so the refused
  // round must not reach that question. Searching on from p + 1 moves past the match just found
  // and lets the loop end.
  size_t asked = 0;
  for (size_t p = r.screen.find("Characteristic impedance? "); p != std::string::npos;
       p = r.screen.find("Characteristic impedance? ", p + 1)) {
    ++asked;
  }
  EXPECT_EQ(asked, 1u);
  // The report is that of a plain 50 ohm load, with nothing in it from the refused round.
  EXPECT_EQ(r.file("KDATA"), session::report(report_lines(kMatched50)));
}

// The "Y" answers the series question and counts as a no, so the shunt question follows and takes
// the "y". The remaining answers are the admittance to add, no hard copy, and x for the menu.
TEST(Diziz, UpperCaseYIsNoAndTheShuntIsAsked) {
  const auto r =
      session::run("linekit1", session::keys(diziz_keys("0,0", "0,0", "0.5,0", "50", "1",
                                                        {"Y", "y", "0.01,-0.02", "n", "x"})));
  EXPECT_EQ(r.exit_status, 0);
  // A shunt adds to the input admittance: 1.798878E-02 + .01 = 2.798878E-02 and 2.180953E-02 - .02
  // = 1.809532E-03 as printed, the last digit being single precision rounding. The new Zin is the
  // reciprocal of that sum.
  const std::vector<std::string> fresh = {
      "New Zin = 35.57988 +j-2.300312 ", "New Yin = 2.798878E-02 +j 1.809532E-03 ",
      "New Gamma-in =-.1676553 +j-3.138555E-02 ", "New VSWR = 1.411288 "};
  // The line that records the addition goes to the report ahead of the new figures. The screen
  // does not get it, as the last check of this test makes sure.
  std::vector<std::string> more = {"Shunt admittance =  .01 +j-.02 "};
  more.insert(more.end(), fresh.begin(), fresh.end());
  EXPECT_EQ(r.file("KDATA"), session::report(report_lines(kReflectionHalf, more)));
  const std::string dialogue = kSeries + "Y\n" + kShunt + "y\n" +
                               "Real and imaginary parts of shunt admittance (G,B). 0.01,-0.02\n" +
                               screen_text(fresh) + kHardCopy + "n\n";
  EXPECT_NE(r.screen.find(dialogue), std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.find("Shunt admittance ="), std::string::npos);
}

// A "y" to the series question takes the place of the shunt question: only one addition can be
// made in a run, so the answer after the impedance is already the one for the hard copy.
TEST(Diziz, LowerCaseYAddsTheSeriesImpedanceAndSkipsTheShunt) {
  const auto r = session::run("linekit1", session::keys(diziz_keys("0,0", "100,0", "0,0", "50", "1",
                                                                   {"y", "10,-20", "n", "x"})));
  EXPECT_EQ(r.exit_status, 0);
  // The load of 100 ohms gives Gamma-L = 50 / 150 and so VSWR = 2. The line changes the angle of
  // the coefficient but not its magnitude, so the VSWR would be 2 for another length as well.
  const std::vector<std::string> results = {"ZL = 100 +j 0 ",
                                            "YL = .01 +j 0 ",
                                            "Gamma-L = .3333333 +j 0 ",
                                            "Electrical length of line = 1 rads.",
                                            "Zin = 32.00799 +j-21.82859 ",
                                            "Yin = 2.132447E-02 +j 1.454271E-02 ",
                                            "Gamma-in =-.1387156 +j-.3030992 ",
                                            "VSWR = 2 "};
  // A series impedance adds to the input impedance: 32.00799 + 10 = 42.00799 and -21.82859 - 20 =
  // -41.82859. The admittance, the coefficient and the VSWR then follow from the new Zin.
  const std::vector<std::string> fresh = {
      "New Zin = 42.00799 +j-41.82859 ", "New Yin = 1.195344E-02 +j 1.190239E-02 ",
      "New Gamma-in = 9.929434E-02 +j-.409478 ", "New VSWR = 2.456291 "};
  std::vector<std::string> more = {"Series impedance =  10 +j-20 "};
  more.insert(more.end(), fresh.begin(), fresh.end());
  EXPECT_EQ(r.file("KDATA"), session::report(report_lines(results, more)));
  const std::string dialogue = screen_text(results) + kSeries + "y\n" +
                               "Real and imaginary parts of series impedance (R,X). 10,-20\n" +
                               screen_text(fresh) + kHardCopy + "n\n";
  EXPECT_NE(r.screen.find(dialogue), std::string::npos) << r.screen;
  // The shunt question must be missing from the whole screen, not just from the dialogue checked
  // above.
  EXPECT_EQ(r.screen.find(kShunt), std::string::npos);
  EXPECT_EQ(r.screen.find("Series impedance ="), std::string::npos);
}

TEST(Diziz, HardCopyPrintsTheReport) {
  const auto r = session::run(
      "linekit1", session::keys(diziz_keys("0,0", "50,0", "0,0", "50", "0", {"n", "n", "y", "x"})));
  EXPECT_EQ(r.exit_status, 0);
  // The printed lines are written out again because they are not quite those of the report: the
  // trailing blank of each result is gone, and the line of one blank comes out empty.
  std::vector<std::string> printed = {kTitle, ""};
  printed.insert(printed.end(), {"ZL = 50 +j 0", "YL = .02 +j 0", "Gamma-L = 0 +j 0",
                                 "Electrical length of line = 0 rads.", "Zin = 50 +j 0",
                                 "Yin = .02 +j 0", "Gamma-in = 0 +j 0", "VSWR = 1"});
  EXPECT_EQ(r.printer, session::printed(printed));
}

TEST(Diziz, StopsWithTheReportKept) {
  // A series impedance that cancels the input impedance: Gamma-in = -1, so
  // the VSWR divides by zero after the addition's line was written.
  const auto r = session::run(
      "linekit1", session::keys(diziz_keys("0,0", "50,0", "0,0", "50", "0", {"y", "-50,0"})));
  EXPECT_EQ(r.exit_status, 1);
  session::expect_fatal_end(r, "-50,0", "Division by zero", "DIZIZ");
  // The report ends with the addition's line. None of the "New" figures is in it, not even the new
  // Zin, which would be 50 - 50 = 0.
  EXPECT_EQ(r.file("KDATA"),
            session::report(report_lines(kMatched50, {"Series impedance = -50 +j 0 "})));

  // Z0 = 0 stops before the report file is opened.
  const auto z =
      session::run("linekit1", session::keys(diziz_keys("0,0", "50,0", "0,0", "0", "0", {})));
  EXPECT_EQ(z.exit_status, 1);
  EXPECT_NE(z.screen.find("? 0\n\nDivision by zero in DIZIZ\n"), std::string::npos);
  EXPECT_FALSE(z.has_file("KDATA"));
}

}  // namespace
