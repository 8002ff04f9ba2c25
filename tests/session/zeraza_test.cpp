// ZERAZA through the Volume 1 menu: its screen, its report file "GDATA" and
// hard copy, the sweep and its row caps, the below-cutoff refusal, and the
// stops that leave the previous report file untouched. Expected numbers are
// worked in single precision by hand calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "expect.h"
#include "runner.h"
#include "waveguide_session.h"

namespace {

using session::Lines;
using session::operator+;

// The closing blank belongs to each question, because the expected screens append the typed answer
// directly to it.
const std::string kMultiple = "Do you want multiple frequency data (y or n)? ";
const std::string kFrequency = "Frequency F in GHZ.? ";
const std::string kBelow = "F is below cutoff. Choose a larger value.";
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// 0.9 by 0.4 inch.
const std::vector<std::string> kGuide = {"2.286", "1.016"};
// The cutoffs follow from the two sides in cm: 15 / 2.286 = 6.56168, 15 / 1.016 = 14.76378, and
// the root of the sum of their squares is 16.15626. The file has one blank fewer before "Height"
// than the screen, so this line cannot serve for both.
const std::vector<std::string> kHeader = {
    "RECTANGULAR WAVEGUIDE PARAMETERS", " ",
    "Width a = 2.286 cm.         Height b = 1.016 cm.",
    "Fc10= 6.56168 GHz.     Fc01= 14.76378 GHz.     Fc11= 16.15626 GHz."};
// At 10 GHz the free space wavelength is 30 / 10 = 3. The root of 1 - (6.56168 / 10)^2 is about
// .7546, and 3 divided by it gives the guide wavelength 3.9755. The closing " " is part of every
// row in the file.
const std::vector<std::string> kRowAtTen = {
    "F = 10 GHz.   Free space wavelength = 3 cm.", "Guide wavelength = 3.975538 cm.",
    "Wave impedance Zw =  499.5804 Ohms", "Attenuation = .1080128 dB./m", " "};

// Width and height are the first two questions of every sitting, so the tail starts with the
// answer to the multiple frequency question.
std::vector<std::string> answers(std::vector<std::string> tail) {
  return kGuide + tail;
}

TEST(ZerazaSession, SingleFrequencyScreenReportAndHardCopy) {
  const auto r = session::run_module("G", answers({"n", "10", "y"}));
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(62, '*');
  const std::string gap(18, ' ');
  // 62 columns of box and 18 blanks fill an 80 column row. Only the first two text lines of the
  // box carry this padding.
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program ZERAZA evaluates the dominant TE10 mode           *" + gap + "\n" +
                "*  parameters of a rectangular waveguide at a single         *" + gap + "\n" +
                "*  frequency or at a number of frequencies. Higher mode      *\n" +
                "*  cutoff frequencies are also evaluated.                    *\n" + stars +
                "\n\n\n"
                "Waveguide width a in cm.? 2.286\n"
                "Waveguide height b in cm.? 1.016\n" +
                kMultiple + "n\n" + kFrequency + "10\n" +
                "Width a = 2.286 cm.          Height b = 1.016 cm.\n"
                "Fc10= 6.56168 GHz.     Fc01= 14.76378 GHz.     Fc11= 16.15626 GHz.\n"
                "F = 10 GHz.   Free space wavelength = 3 cm.\n"
                "Guide wavelength = 3.975538 cm.           Zw =  499.5804 Ohms\n"
                "Attenuation = .1080128 dB./m\n"
                " \n" +
                kHardCopy + "y\n");
  // The file gives the impedance a line of its own with its full name, while the screen puts a
  // short "Zw" beside the guide wavelength.
  EXPECT_EQ(r.file("GDATA"), session::report(kHeader + kRowAtTen));
  // Paper gets the lines of the file, except that the lines holding one blank come out empty.
  EXPECT_EQ(r.printer,
            session::printed({"RECTANGULAR WAVEGUIDE PARAMETERS", "",
                              "Width a = 2.286 cm.         Height b = 1.016 cm.",
                              "Fc10= 6.56168 GHz.     Fc01= 14.76378 GHz.     Fc11= 16.15626 GHz.",
                              "F = 10 GHz.   Free space wavelength = 3 cm.",
                              "Guide wavelength = 3.975538 cm.", "Wave impedance Zw =  499.5804 Ohms",
                              "Attenuation = .1080128 dB./m", ""}));
}

TEST(ZerazaSession, SweepRowsStartOneStepAboveCutoff) {
  const auto r = session::run_module("G", answers({"y", "0.1", "3", "n"}));
  EXPECT_EQ(r.exit_status, 0);
  // The step is a fraction of the cutoff, so the rows lie at 1.1, 1.2 and 1.3 times 6.56168:
  // 7.217848, 7.874016 and 8.530184. Sweep rows also have a wider gap after "GHz." than a single
  // frequency has, so kRowAtTen is no pattern for them.
  EXPECT_EQ(r.file("GDATA"),
            session::report(kHeader + Lines{
                "F = 7.217848 GHz.           Free space wavelength = 4.156363 cm.",
                "Guide wavelength = 9.97692 cm.",
                "Wave impedance Zw =  904.9274 Ohms",
                "Attenuation = .208525 dB./m",
                " ",
                "F = 7.874016 GHz.           Free space wavelength = 3.81 cm.",
                "Guide wavelength = 6.89255 cm.",
                "Wave impedance Zw =  682.0021 Ohms",
                "Attenuation = .1530405 dB./m",
                " ",
                "F = 8.530184 GHz.           Free space wavelength = 3.516923 cm.",
                "Guide wavelength = 5.50404 cm.",
                "Wave impedance Zw =  589.9966 Ohms",
                "Attenuation = .1300202 dB./m",
                " "}));
  session::expect_lines_after(r, "Number of steps (Less than 21)? 3",
                              {"Width a = 2.286 cm.          Height b = 1.016 cm.",
                               "Fc10= 6.56168 GHz.     Fc01= 14.76378 GHz.     Fc11= 16.15626 GHz.",
                               "F = 7.217848 GHz.           Free space wavelength = 4.156363 cm.",
                               "Guide wavelength = 9.97692 cm.            Zw =  904.9274 Ohms",
                               "Attenuation = .208525 dB./m", " "});
}

TEST(ZerazaSession, RowCountsAreCutToTwentyAndToWholeRows) {
  struct Case {
    const char* n;
    int rows;
  };
  // A fraction is cut off, not rounded up, and a count of zero or less is no error: the run ends
  // normally with a report of titles only.
  for (const Case c : {Case{"20", 20}, Case{"2.5", 2}, Case{"0", 0}, Case{"-1", 0}}) {
    const auto r = session::run_module("G", answers({"y", "0.1", c.n, "n"}));
    EXPECT_EQ(r.exit_status, 0) << c.n;
    // The blank after F matters: the cutoff line begins with "Fc10=" and must not be counted as a
    // row.
    EXPECT_EQ(waveguide_session::count_lines_starting(r.file("GDATA"), "F = "), c.rows) << c.n;
    EXPECT_EQ(r.screen.find("F is below"), std::string::npos) << c.n;
    if (c.rows == 0) {
      EXPECT_EQ(r.file("GDATA"), session::report(kHeader)) << c.n;
    }
  }
  // 25 rows give 20 without a message, the last at three times the cutoff.
  const auto r = session::run_module("G", answers({"y", "0.1", "25", "n"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(waveguide_session::count_lines_starting(r.file("GDATA"), "F = "), 20);
  // Row 20 lies at 6.56168 * (1 + 20 * 0.1) = 19.68504 GHz, which shows that the cap drops the
  // last rows and does not stretch the step.
  waveguide_session::expect_report_ends_with(
      r.file("GDATA"), {"F = 19.68504 GHz.           Free space wavelength = 1.524 cm.",
                        "Guide wavelength = 1.616446 cm.", "Wave impedance Zw =  399.8591 Ohms",
                        "Attenuation = 9.638656E-02 dB./m", " "});
  EXPECT_EQ(r.screen.find("F is below"), std::string::npos);
}

TEST(ZerazaSession, FrequencyBelowCutoffIsAskedAgainAndUpperCaseYIsSingle) {
  // 6.561679 is one unit in the last place under the printed cutoff 6.56168, the closest refusal
  // at seven digits. Y leads to the single frequency question just as n does.
  const auto r = session::run_module("G", answers({"Y", "6.561679", "10", "n"}));
  EXPECT_EQ(r.exit_status, 0);
  session::expect_lines_after(r, kMultiple + "Y",
                              {kFrequency + "6.561679", kBelow, kFrequency + "10",
                               "Width a = 2.286 cm.          Height b = 1.016 cm."});
  // The refused value leaves no trace in the file, and only the frequency is asked again, not the
  // guide.
  EXPECT_EQ(r.file("GDATA"), session::report(kHeader + kRowAtTen));
}

TEST(ZerazaSession, StopsBeforeTheReportLeaveThePreviousOneAsItWas) {
  // A zero step puts the first row on the cutoff itself, which fails like the first case. A step
  // of -0.5 puts it at half the cutoff, where 1 - 2^2 = -3 has no square root. A zero side has no
  // 15 / a or 15 / b. The old report survives only as long as these values are worked out before
  // the file is opened for output. No list answers the hard copy question, since the stop comes
  // first.
  session::expect_stops_keep_previous_report("G", "ZERAZA", {
      // 6.56168 is 15 / a itself: accepted, and the guide wavelength divides by 0.
      {"frequency at cutoff", answers({"n", "6.56168"}), "Division by zero"},
      {"zero step", answers({"y", "0", "3"}), "Division by zero"},
      {"negative step", answers({"y", "-0.5", "1"}), "Illegal function call"},
      {"zero width", {"0", "1.016", "n", "10"}, "Division by zero"},
      {"zero height", {"2.286", "0", "y", "0.1", "1"}, "Division by zero"},
  });
}

}  // namespace
