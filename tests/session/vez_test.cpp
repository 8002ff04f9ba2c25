// VEZ, the coplanar waveguide: its screen and report file with their
// different labels, the yes/no answers, the second forms of the elliptic
// approximations, and a stop after the impedance is filed.
#include <gtest/gtest.h>

#include "module_run.h"
#include "report_number.h"

namespace {

// The first row of every report file expected below, and of the printout. A row holding one blank
// follows it in the file.
const std::string kTitle = "COPLANAR WAVEGUIDE PARAMETERS";
// Menu letter, then slot width, strip width, strip thickness, substrate thickness and Kappa in
// prompt order. kInputA and kResultA are the rows these keys produce, so the three change
// together. The list stops before the attenuation question, and each test appends its own answers.
const std::vector<std::string> kKeysA = {"F", ".2", ".4", ".003", ".635", "9.8"};
const std::string kInputA = "W = .2 mm.    S = .4 mm.    T = .003 mm.  H = .635 mm.  Kappa = 9.8 ";
const std::string kResultA =
    "Kappa Eff.= 5.125346    q = .4687892     Characteristic impedance Zc = 53.25604 ";

using session::Lines;
using session::operator+;

// Follows one case through all three outputs. Kappa Eff. agrees with q: 1 + .4687892 * (9.8 - 1) =
// 5.125345, within rounding of the printed value.
TEST(Vez, WaveguideWithLossesOnScreenInFileAndOnPaper) {
  // k = .5, k1 = .444: the first forms of the ratio and of K.
  const auto r =
      session::run("linekit1", session::keys(kKeysA + Lines{"y", ".001", "10", "y", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(62, '*');
  // A box row is 62 columns wide, so 18 blanks bring it to the full 80. Only the first two text
  // rows are padded this way.
  const std::string gap(18, ' ');
  const std::string freq = "Frequency = 10 GHz.         Loss tangent = .001 ";
  const std::string ad = "Dielectric loss attenuation = 1.845824E-02 dB./cm";
  const std::string ac = "Conductor loss attenuation = 9.066021E-02 dB./cm";
  // The sum of the two rows above: .01845824 + .09066021 = .10911845, shown to seven digits.
  const std::string total = "Total attenuation = .1091185 dB./cm.";
  // The screen's result line fills all 80 columns, so an empty row follows.
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" + "*  Program VEZ evaluates the parameters of an unshielded     *" +
                gap + "\n" + "*  coplanar transmission line or waveguide (dielectric       *" +
                gap + "\n" + "*  constant, characteristic impedance, attenuation).         *\n" +
                stars + "\n\n\n" +
                "Slot width in mm.? .2\n"
                "Strip width in mm.? .4\n"
                "Strip thickness in mm.? .003\n"
                "Substrate thickness in mm.? .635\n"
                "Dielectric constant Kappa ? 9.8\n"
                "W = .2 mm.    S =  .4 mm.   T = .003 mm.  H = .635 mm.  Kappa = 9.8 \n"
                "Kappa Eff.= 5.125346        q= .4687892   Characteristic impedance Zc= 53.25604 \n"
                "\n"
                "Do you want to evaluate the attenuation (y or n)? y\n"
                "Loss tangent? .001\n"
                "Frequency in GHz. ? 10\n" +
                freq + "\n" + ad + "\n" + ac + "\n" + total + "\n" +
                "Do you want a hard copy print out (y or n)? y\n");
  // The file writes "q = " and "Zc = " where the screen writes "q= " and "Zc= ", so the screen
  // text can't be reused here.
  EXPECT_EQ(r.file("FDATA"),
            session::report({kTitle, " ", kInputA, kResultA, freq, ad, ac, total}));
  // Paper carries the file's rows without their trailing blanks: the " " row becomes "", and the
  // input, result and frequency rows each lose their last blank.
  EXPECT_EQ(r.printer,
            session::printed(
                {kTitle, "", "W = .2 mm.    S = .4 mm.    T = .003 mm.  H = .635 mm.  Kappa = 9.8",
                 "Kappa Eff.= 5.125346    q = .4687892     Characteristic impedance Zc = 53.25604",
                 "Frequency = 10 GHz.         Loss tangent = .001", ad, ac, total}));
}

TEST(Vez, OnlyLowerCaseYAsksForLossesOrPrints) {
  // W = .1, S = 1, T = 0 (taken as S/1000): k = .833 and k1 = .754, the
  // second forms.
  for (const std::string answer : {"n", "Y"}) {
    // The same answer goes to both questions, attenuation and hard copy. A "y" at the first would
    // bring up the loss tangent prompt and shift the remaining keys.
    const auto r = session::run(
        "linekit1", session::keys({"F", ".1", "1", "0", ".635", "9.8", answer, answer, "x"}));
    EXPECT_EQ(r.exit_status, 0) << answer;
    EXPECT_NE(
        session::module_screen(r).find(
            "W = .1 mm.    S =  1 mm.    T = .001 mm.  H = .635 mm.  Kappa = 9.8 \n"
            "Kappa Eff.= 4.891042        q= .4421638   Characteristic impedance Zc= 35.39848 \n"
            "\nDo you want to evaluate the attenuation (y or n)? " +
            answer + "\nDo you want a hard copy print out (y or n)? " + answer + "\n"),
        std::string::npos)
        << answer;
    // The file ends at the impedance row when losses are declined. T shows the substituted value,
    // 1 / 1000 = .001, not the 0 that was typed.
    EXPECT_EQ(
        r.file("FDATA"),
        session::report(
            {kTitle, " ", "W = .1 mm.    S = 1 mm.     T = .001 mm.  H = .635 mm.  Kappa = 9.8 ",
             "Kappa Eff.= 4.891042    q = .4421638     Characteristic impedance Zc = 35.39848 "}))
        << answer;
    EXPECT_EQ(r.printer, "") << answer;
  }
}

TEST(Vez, ModulusOfExactlySevenTenthsTakesTheFirstForms) {
  // S / (2W + S) = .7 / 1: the ratio and K(k) take their forms for k <= .7.
  const auto r = session::run("linekit1", session::keys({"F", ".15", ".7", ".01", ".635", "9.8",
                                                         "y", ".001", "10", "n", "x"}));
  // Here the total, .01809218 + .07830538 = .09639756, is below .1 and prints with an exponent,
  // unlike the .1091185 of the first case.
  EXPECT_EQ(
      r.file("FDATA"),
      session::report(
          {kTitle, " ", "W = .15 mm.   S = .7 mm.    T = .01 mm.   H = .635 mm.  Kappa = 9.8 ",
           "Kappa Eff.= 4.989644    q = .4533686     Characteristic impedance Zc = 42.58009 ",
           "Frequency = 10 GHz.         Loss tangent = .001 ",
           "Dielectric loss attenuation = 1.809218E-02 dB./cm",
           "Conductor loss attenuation = 7.830538E-02 dB./cm",
           "Total attenuation = 9.639756E-02 dB./cm."}));
}

TEST(Vez, ThinSubstrateRunsToTheEnd) {
  // H / (S + 2W) = .036 at k = .3: k1' is 1 in single precision. The exact
  // conformal mapping gives q = .07704734, Kappa Eff. = 1.678017 and
  // Zc = 118.8945 ohms.
  const auto r = session::run("linekit1", session::keys({"F", ".35", ".3", "0", ".036", "9.8",
                                                         "y", ".001", "10", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string report = r.file("FDATA");
  // Checked against the exact mapping within a relative 2e-5, about .00003 here and .0024 ohms for
  // Zc, so the last printed digits may differ.
  EXPECT_NEAR(session::number_after(report, "Kappa Eff.="), 1.678017, 1.678017 * 2e-5);
  EXPECT_NEAR(session::number_after(report, "Zc ="), 118.8945, 118.8945 * 2e-5);
  // Only the presence of the total is checked. It shows that the run got past the loss
  // calculation, not that the value is right.
  EXPECT_NE(report.find("Total attenuation = "), std::string::npos) << report;
}

TEST(Vez, NegativeFrequencyStopsWithTheImpedanceFiled) {
  // The keys end at the frequency because the program stops there and asks nothing more.
  const auto r = session::run("linekit1", session::keys(kKeysA + Lines{"y", ".001", "-10"}));
  session::expect_fatal_end(r, "Frequency in GHz. ? -10", "Illegal function call", "VEZ");
  // The title, input and result rows survive the stop, with no frequency or attenuation row after
  // them.
  EXPECT_EQ(r.file("FDATA"), session::report({kTitle, " ", kInputA, kResultA}));
}

}  // namespace
