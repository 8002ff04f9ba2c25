// ZODO, the strip line: its screen and report file for a line with losses,
// the yes/no answers, both forms of the elliptic approximations, and its stops.
#include <gtest/gtest.h>

#include "module_run.h"
#include "report_number.h"

namespace {

// A thickness typed as 0 is shown as a thousandth of the width: 2 gives .002 here, and .5 gives
// .0005 in the narrow strip test. The trailing blank belongs to the line on screen and in DDATA.
const std::string kInput2 = "W = 2 mm.     T = .002 mm.  2H = 4 mm.    Kappa = 2.2 ";
const std::string kZc2 = "Characteristic impedance Zc = 67.75852 ";

// The longest dialogue: D picks ZODO from the linekit1 menu, four dimensions follow, then both
// questions are answered with y, so screen, file and paper are all filled by one run. The moduli
// satisfy k^2 + k'^2 = 1 (.570 + .430 here), so they cannot both be .7 or less.
TEST(Zodo, StripWithLossesOnScreenInFileAndOnPaper) {
  // W = 2, T = 0 (taken as .002), 2H = 4, Kappa = 2.2: k = .755 > .7 and
  // k' = .656 <= .7.
  const auto r = session::run(
      "linekit1", session::keys({"D", "2", "0", "4", "2.2", "y", ".001", "10", "y", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  // The box is 63 columns wide; the 17 blanks after its title line fill that line to 80.
  const std::string stars(63, '*');
  // The total is the sum of the two losses above it: 1.349148E-02 + 1.117093E-02 = 2.466241E-02.
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program ZODO evaluates the parameters of a strip line      *" +
                std::string(17, ' ') + "\n" +
                "*  (characteristic impedance, attenuation).                   *\n" + stars +
                "\n\n\n"
                "Strip width in mm.? 2\n"
                "Strip thickness in mm.? 0\n"
                "Ground plane spacing in mm.? 4\n"
                "Dielectric constant Kappa ? 2.2\n" +
                kInput2 + "\n" + kZc2 + "\n" +
                "Do you want to evaluate the attenuation (y or n)? y\n"
                "Loss tangent? .001\n"
                "Frequency in GHz. ? 10\n"
                "Frequency = 10 GHz.         Loss tangent = .001 \n"
                "Dielectric loss attenuation = 1.349148E-02 dB./cm\n"
                "Conductor loss attenuation = 1.117093E-02 dB./cm\n"
                "Total attenuation = 2.466241E-02 dB./cm.\n"
                "Do you want a hard copy print out (y or n)? y\n");
  // The file keeps the results without the questions, and its second line is a single blank, not
  // an empty line.
  EXPECT_EQ(r.file("DDATA"), session::report({"STRIP LINE PARAMETERS", " ", kInput2, kZc2,
                                              "Frequency = 10 GHz.         Loss tangent = .001 ",
                                              "Dielectric loss attenuation = 1.349148E-02 dB./cm",
                                              "Conductor loss attenuation = 1.117093E-02 dB./cm",
                                              "Total attenuation = 2.466241E-02 dB./cm."}));
  // The same lines as in DDATA, but expected without their trailing blanks, so the line of one
  // blank becomes empty.
  EXPECT_EQ(r.printer, session::printed({"STRIP LINE PARAMETERS", "",
                                         "W = 2 mm.     T = .002 mm.  2H = 4 mm.    Kappa = 2.2",
                                         "Characteristic impedance Zc = 67.75852",
                                         "Frequency = 10 GHz.         Loss tangent = .001",
                                         "Dielectric loss attenuation = 1.349148E-02 dB./cm",
                                         "Conductor loss attenuation = 1.117093E-02 dB./cm",
                                         "Total attenuation = 2.466241E-02 dB./cm."}));
}

// A capital Y counts as no, unlike the menu letters, which work in both cases.
TEST(Zodo, OnlyLowerCaseYAsksForLossesOrPrints) {
  // A narrow strip, W = .5 (k = .981): the second form of the ratio.
  const std::string input = "W = .5 mm.    T = .0005 mm. 2H = 4 mm.    Kappa = 2.2 ";
  const std::string zc = "Characteristic impedance Zc = 122.0576 ";
  // One answer serves both questions. Were "Y" taken as yes, the second one would be read as the
  // loss tangent and the dialogue would go out of step.
  for (const std::string answer : {"n", "Y"}) {
    const auto r =
        session::run("linekit1", session::keys({"D", ".5", "0", "4", "2.2", answer, answer, "x"}));
    EXPECT_EQ(r.exit_status, 0) << answer;
    // The two questions must follow each other directly, which shows that no loss tangent or
    // frequency was asked for.
    EXPECT_NE(session::module_screen(r).find(
                  input + "\n" + zc + "\n" + "Do you want to evaluate the attenuation (y or n)? " +
                  answer + "\nDo you want a hard copy print out (y or n)? " + answer + "\n"),
              std::string::npos)
        << answer;
    // DDATA is written even when no hard copy is wanted; it then ends with the impedance.
    EXPECT_EQ(r.file("DDATA"), session::report({"STRIP LINE PARAMETERS", " ", input, zc}))
        << answer;
    EXPECT_EQ(r.printer, "") << answer;
  }
}

TEST(Zodo, WideStripTakesTheFirstRatioAndTheSeriesForK) {
  // W = 6: k = .188 <= .7, k' = .982 > .7.
  const auto r = session::run(
      "linekit1", session::keys({"D", "6", ".01", "4", "2.2", "y", ".001", "10", "n", "x"}));
  // A thickness that is not 0 is kept as typed. The dielectric loss equals that of the strip of W
  // = 2, since only the conductor loss changes with the width: 1.349148E-02 + 6.691634E-03 =
  // 2.018311E-02.
  EXPECT_EQ(r.file("DDATA"),
            session::report({"STRIP LINE PARAMETERS", " ",
                             "W = 6 mm.     T = .01 mm.   2H = 4 mm.    Kappa = 2.2 ",
                             "Characteristic impedance Zc = 32.73214 ",
                             "Frequency = 10 GHz.         Loss tangent = .001 ",
                             "Dielectric loss attenuation = 1.349148E-02 dB./cm",
                             "Conductor loss attenuation = 6.691634E-03 dB./cm",
                             "Total attenuation = 2.018311E-02 dB./cm."}));
}

TEST(Zodo, StripTenTimesWiderThanItsSpacingRunsToTheEnd) {
  // W/2H = 10: k' is 1 in single precision. The exact impedance of the strip
  // of no thickness, from its elliptic integrals, is 6.085642 ohms.
  const auto r = session::run(
      "linekit1", session::keys({"D", "40", "0", "4", "2.2", "y", ".001", "10", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string report = r.file("DDATA");
  // The reference is an exact value, not a recorded output, so the check allows a relative error
  // of 2e-5, about .00012 ohms.
  EXPECT_NEAR(session::number_after(report, "Characteristic impedance Zc = "), 6.085642,
              6.085642 * 2e-5);
  // The total is the last result, so finding it shows that the loss formulas got through with k'
  // equal to 1.
  EXPECT_NE(report.find("Total attenuation = "), std::string::npos) << report;
}

// The script ends at -10 because the run stops there. The heading, input and impedance lines must
// already be in DDATA by then, while no loss line may follow them.
TEST(Zodo, NegativeFrequencyStopsWithTheImpedanceFiled) {
  const auto r =
      session::run("linekit1", session::keys({"D", "2", "0", "4", "2.2", "y", ".001", "-10"}));
  session::expect_fatal_end(r, "Frequency in GHz. ? -10", "Illegal function call", "ZODO");
  EXPECT_EQ(r.file("DDATA"), session::report({"STRIP LINE PARAMETERS", " ", kInput2, kZc2}));
}

// Single-precision exp overflows just above 88.7, and pi * 240 / (2 * 4) is 94.2. The strip of W =
// 40 gives only 15.7 and passes.
TEST(Zodo, VeryWideStripOverflowsBeforeTheFileIsOpened) {
  // pi W / (2 2H) = 94: exp overflows while the impedance is computed.
  const auto r = session::run("linekit1", session::keys({"D", "240", "0", "4", "2.2"}));
  session::expect_fatal_end(r, "Dielectric constant Kappa ? 2.2", "Overflow", "ZODO");
  // Unlike the stop at a negative frequency, this one comes before any output, so not even an
  // empty DDATA may be left.
  EXPECT_FALSE(r.has_file("DDATA"));
}

}  // namespace
