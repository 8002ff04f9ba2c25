// DAZIVI through the Volume 1 menu: its screen, its report file "HDATA",
// the sweep and its row cap, the below-cutoff refusal, and the stops that
// leave the previous report file untouched. Expected numbers are worked in
// single precision by hand calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"
#include "waveguide_session.h"

namespace {

using session::Lines;
using session::operator+;

const std::string kMultiple = "Do you want multiple frequency data (y or n)? ";
const std::string kFrequency = "Frequency F in GHZ.? ";
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// One inch.
const std::vector<std::string> kHeader = {
    "CIRCULAR WAVEGUIDE PARAMETERS",
    " ",
    "Diameter = 2.54 cm.",
    "For TE Modes ",
    "Fc11= 6.92126 GHz.     Fc01 = 14.40669 GHz.     Fc21 = 11.4815 GHz.",
    "For TM Modes",
    "Fc01 = 9.041732 GHz.     Fc11 = 14.40669 GHz.     Fc21 = 19.30551 GHz."};
// The free space wavelength is 30 / F, here 30 / 10 = 3 cm. With the cutoff at 6.92126 GHz the
// guide wavelength is 3 / sqrt(1 - .692126^2), about 4.156 cm.
const std::vector<std::string> kRowAtTen = {
    "F= 10 GHz.    Free space wavelength = 3 cm.", "Guide wavelength = 4.156469 cm.",
    "Wave impedance Zw =  522.3168 ohms", "Attenuation = 5.864273E-02 dB./m", " "};

// The screen and the report are worded apart and have to be checked apart: the screen puts the
// guide wavelength and Zw on one line, the report gives the impedance a line of its own, and the
// blanks before Fc21 differ by one.
TEST(DaziviSession, SingleFrequencyScreenAndReport) {
  const auto r = session::run_module("H", {"2.54", "n", "10", "n"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(60, '*');
  // The box is 60 characters wide, and 20 blanks fill such a row up to 80 columns.
  const std::string gap(20, ' ');
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program DAZIVI evaluates the domonant TE11 mode         *" + gap + "\n" +
                "*  parameters of a circular waveguide at a single          *" + gap + "\n" +
                "*  frequency or at a number of frequencies.                *\n" + stars +
                "\n\n\n"
                "Waveguide diameter 2a in cm.? 2.54\n" +
                kMultiple + "n\n" + kFrequency + "10\n" +
                "Diameter = 2.54 cm.\n"
                "For TE Modes \n"
                "Fc11= 6.92126 GHz.     Fc01 = 14.40669 GHz.    Fc21 = 11.4815 GHz.\n"
                "For TM Modes\n"
                "Fc01 = 9.041732 GHz.     Fc11 = 14.40669 GHz.     Fc21 = 19.30551 GHz.\n"
                "F= 10 GHz.    Free space wavelength = 3 cm.\n"
                "Guide wavelength = 4.156469 cm.           Zw =  522.3168 ohms\n"
                "Attenuation = 5.864273E-02 dB./m\n"
                " \n" +
                kHardCopy + "n\n");
  EXPECT_EQ(r.file("HDATA"), session::report(kHeader + kRowAtTen));
  // The last answer, "n", declines the hard copy, so nothing may reach the printer.
  EXPECT_EQ(r.printer, "");
}

TEST(DaziviSession, SweepRowsAtOneAndAQuarterAndOneAndAHalfTimesCutoff) {
  const auto r = session::run_module("H", {"2.54", "y", "0.25", "2", "n"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.file("HDATA"),
            session::report(kHeader + Lines{
                "F= 8.651575 GHz.            Free space wavelength = 3.467577 cm.",
                "Guide wavelength = 5.779453 cm.",
                "Wave impedance Zw =  628.3353 ohms",
                "Attenuation = 7.738495E-02 dB./m",
                " ",
                "F= 10.38189 GHz.            Free space wavelength = 2.889647 cm.",
                "Guide wavelength = 3.876917 cm.",
                "Wave impedance Zw =  505.7925 ohms",
                "Attenuation = 5.563146E-02 dB./m",
                " "}));
}

TEST(DaziviSession, ThirtyRowsAreCutToTwenty) {
  const auto r = session::run_module("H", {"2.54", "y", "0.1", "30", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // A row has one line that begins with "F= ", so counting those lines counts the rows. The cutoff
  // lines of the header begin with "Fc" and do not match.
  EXPECT_EQ(waveguide_session::count_lines_starting(r.file("HDATA"), "F= "), 20);
  // The twentieth row lies at three times the cutoff.
  waveguide_session::expect_report_ends_with(
      r.file("HDATA"), {"F= 20.76378 GHz.            Free space wavelength = 1.444824 cm.",
                        "Guide wavelength = 1.53247 cm.", "Wave impedance Zw =  399.8599 ohms",
                        "Attenuation = 3.817181E-02 dB./m", " "});
}

TEST(DaziviSession, FrequencyBelowCutoffIsAskedAgain) {
  // 6.921258 is the float just below 17.58 / 2.54.
  const auto r = session::run_module("H", {"2.54", "n", "6.921258", "3", "10", "n"});
  // Two refusals do not end the run: the third frequency, 10, is accepted and the program finishes
  // normally.
  EXPECT_EQ(r.exit_status, 0);
  // A refusal goes back to the frequency question alone. The diameter and the multiple frequency
  // answer stand, so the keys above hold nothing but new frequencies until the hard copy answer.
  session::expect_lines_after(r, kMultiple + "n",
                              {kFrequency + "6.921258", "F is below cutoff. Choose a larger value.",
                               kFrequency + "3", "F is below cutoff. Choose a larger value.",
                               kFrequency + "10", "Diameter = 2.54 cm."});
  // The refused frequencies leave no trace: the report is the same as that of a run given 10 at
  // once.
  EXPECT_EQ(r.file("HDATA"), session::report(kHeader + kRowAtTen));
}

TEST(DaziviSession, StopsBeforeTheReportLeaveThePreviousOneAsItWas) {
  // The answers end at the last one the program reads before it stops, so no hard copy answer
  // follows. A zero step keeps the first sweep row at 1 times the cutoff, which fails just as the
  // single frequency there does. A zero diameter fails in the cutoff, 17.58 / 0.
  session::expect_stops_keep_previous_report("H", "DAZIVI", {
      // 6.92126 is 17.58 / D itself: accepted, but the roots vanish a little above it.
      {"frequency at the cutoff test", {"2.54", "n", "6.92126"}, "Illegal function call"},
      {"zero step", {"2.54", "y", "0", "2"}, "Illegal function call"},
      {"zero diameter", {"0", "y", "0.1", "2"}, "Division by zero"},
  });
}

}  // namespace
