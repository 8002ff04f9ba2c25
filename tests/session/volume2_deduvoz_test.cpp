// DEDUVOZ through linekit2: the two-port and three-port blocks of the worked
// transistor, the S11 and S22 circles, the impedance loop, both other
// common-port connections, and a fatal stop.
#include <gtest/gtest.h>

#include "runner.h"
#include "volume2_session.h"

namespace {

using session::has_rows;

// The port names take 46 columns and the 34 blanks fill the row to 80. The file keeps this as one
// long row, while the screen breaks it at column 80, which is why the tests below split it there.
const std::string kPorts1 = "Port 3-Input:   Port 2-Output:   Port 1-Common" + std::string(34, ' ') +
                            "New port 1=Old port 3:  New port 2=Old port 2:  New port 3=Old port 1";
// The two blanks in "Old port  2" are part of the expected text; kPorts1 has no such gap.
const std::string kPorts2 = "Port 1-Input:   Port 3-Output:   Port 2-Common" + std::string(34, ' ') +
                            "New port 1=Old port 1:  New port 2=Old port 3:  New port 3=Old port  2";

// S11 = 0.5, S12 = 0.1, S21 = 2, S22 = 0.5, all at 0 degrees: D = 0.9,
// Delta = 0.05, K about 1.26, S'(3,3) = 3.1/0.9, S'(1,3) = 0.8/0.9 and
// S'(1,1) = -0.15/0.9, printed as 0.167 at 180 degrees. Z = 0 gives back the
// entered two-port.
using Lines = std::vector<std::string>;

// K = (1 - .25 - .25 + .05 * .05) / (2 * .1 * 2) = .5025 / .4 = 1.25625.
const Lines kEnteredBlock = {
    "S11 = .5 < 0        S12 = .1 < 0 ",
    "S21 = 2 < 0        S22 = .5 < 0 ",
    "Two port stability parameter K= 1.25625 ",
};
// With 180 degrees read as a minus sign, each row and each column sums to 1, a quick check when
// these numbers change. Row 1: -.1667 + .2778 + .8889 = 1. Row 2: 4.5 - .1667 - 3.3333 = 1.
const Lines kThreePort = {
    "Three port scattering matrix parameters",
    "S11 = .1666667 < 180 ",
    "S12 = .2777778 < 0 ",
    "S13 = .8888888 < 0 ",
    "S21 = 4.5 < 0 ",
    "S22 = .1666667 < 180 ",
    "S23 = 3.333333 < 180 ",
    "S31 = 3.333333 < 180 ",
    "S32 = .8888888 < 0 ",
    "S33 = 3.444444 < 0 ",
};
// Both circles are the same because S11 = S22 in this device. The Z = 0 point lies on them:
// .7727273 - .2727273 = .5, the entered S11. All parameters are real, so the centers belong on the
// real axis and the tiny YC values are rounding residue.
const Lines kCircles = {
    "Parameters of equivalent two port S11 circle for Z=jX.",
    "Center: XC1 = .7727273         YC1 =-1.959004E-06 ",
    "Radius RC1 = .2727273 ",
    "Parameters of equivalent two port S22 circle for Z=jX.",
    "Center: XC2 = .7727273         YC2 =-1.959004E-06 ",
    "Radius RC2 = .2727273 ",
};
// The entered values return with single precision residue, such as .4999999 for .5 and K =
// 1.256249 for 1.25625. The rows are compared as text, so reordering the arithmetic can change
// them even when the result is equally good.
const Lines kZ0 = {
    "Equivalent two port scattering matrix parameters for Z = 0 +j 0 ",
    "S11 = .4999999 <-1.452553E-04      S12 = .1000001 < 0 ",
    "S21 = 2 < 3.631383E-04      S22 = .4999999 <-1.452553E-04 ",
    "Equivalent two port stability parameter K = 1.256249 ",
    " ",
};
// This S11 also lies on the circle of kCircles: .5561185 at -14.52281 degrees is .5384 - j.1394,
// and its distance from .7727273 is .2727.
const Lines kZj05 = {
    "Equivalent two port scattering matrix parameters for Z = 0 +j .5 ",
    "S11 = .5561185 <-14.52281      S12 = 9.717096E-02 < 22.50127 ",
    "S21 = 1.928454 < 15.73472      S22 = .5561185 <-14.52281 ",
    "Equivalent two port stability parameter K = 1.247299 ",
    " ",
};
const Lines kPort1Common = {
    "S11 = 6.999998 <-8.85366E-05      S12 = 2 <-9.683689E-05 ",
    "S21 = 8.133332 < 179.9999      S22 = 1.666667 < 180 ",
    "Equivalent two port stability parameter K =-.9103817 ",
    " ",
};
// S11 and S22 change places against kPort1Common, since old port 3 is now the output instead of
// the input. S12, S21 and K stay the same only because the entered device has S11 = S22.
const Lines kPort2Common = {
    "S11 = 1.666667 < 180      S12 = 2 <-9.683689E-05 ",
    "S21 = 8.133332 < 179.9999      S22 = 6.999998 <-8.85366E-05 ",
    "Equivalent two port stability parameter K =-.9103817 ",
    " ",
};

// After the four parameters the keys are: add an impedance, 0,0, another one, 0,.5, no more, port
// 1 common, port 2 common, no hard copy. The file and the screen are checked separately because
// their headings and blank rows differ.
TEST(Deduvoz, WorkedCaseWithCirclesImpedancesAndBothRelabellings) {
  const auto r = session::run_volume2("O", {".5,0", ".1,0", "2,0", ".5,0", "y", "0,0", "y", "0,.5", "n", "y",
                                            "y", "n"});
  EXPECT_EQ(r.exit_status, 0);
  using session::operator+;
  // The file indents this heading by five blanks in a single row; the screen version, in heading
  // below, has no indent and a blank row before it.
  const Lines renumbered = {"     New two port scattering matrix", " "};
  // Written to the file between the ports row and the block. The screen rows expected below go
  // straight from the ports to the block.
  const Lines equivalent = {"Equivalent new two port scattering matrix parameters"};
  // The blank rows are part of the layout: one before and one after the circles, two more between
  // the impedance blocks on top of the one that ends kZ0, and one before the first renumbering.
  EXPECT_EQ(r.file("ODATA"),
            session::report(Lines{"TWO PORT TO THREE PORT SCATTERING MATRIX CONVERSION", " ",
                                  "Port 1-Input:  Port 2-Output:   Port 3:Common", " ",
                                  "Two port scattering matrix parameters"} +
                            kEnteredBlock + kThreePort + Lines{" "} + kCircles + Lines{" "} + kZ0 +
                            Lines{" ", " "} + kZj05 + Lines{" "} + renumbered + Lines{kPorts1} + equivalent +
                            kPort1Common + renumbered + Lines{kPorts2} + equivalent + kPort2Common));
  // On the screen the circles appear once, before the first impedance prompt. Each further "y"
  // brings back only the prompt and a new equivalent block.
  EXPECT_TRUE(has_rows(r, Lines{"INPUT Sij AS MAGNITUDE, ANGLE WITH SIGN IN DEGREES.",
                                "S11 magnitude,angle? .5,0", "S12 magnitude,angle? .1,0",
                                "S21 magnitude,angle? 2,0", "S22 magnitude,angle? .5,0",
                                "TWO PORT SCATTERING MATRIX PARAMETERS",
                                "Port 1-Input:  Port 2-Output:   Port 3:Common"} +
                              kEnteredBlock + kThreePort +
                              Lines{"Do you want to add a series feedback impedance in the common lead (y or n)? y"} +
                              kCircles +
                              Lines{"Normalized value of series impedance, real part, imag. part (R,X)? 0,0"} + kZ0 +
                              Lines{"Do you want to consider another impedance value (y or n)? y",
                                    "Normalized value of series impedance, real part, imag. part (R,X)? 0,.5"} +
                              kZj05 + Lines{"Do you want to consider another impedance value (y or n)? n"}));
  // The ports row fills its 80 columns, so the renumbering starts a row.
  const Lines heading = {" ", "New two port scattering matrix", " "};
  // The port 2 question comes after the port 1 block, so both relabellings can be taken in one
  // run.
  EXPECT_TRUE(has_rows(
      r, Lines{"Do you want the two port scattering matrix with port 1 as common, y or n? y"} + heading +
             Lines{kPorts1.substr(0, 80), kPorts1.substr(80)} + kPort1Common +
             Lines{"Do you want the two port scattering matrix with port 2 as common (y or n)? y"} + heading +
             Lines{kPorts2.substr(0, 80), kPorts2.substr(80)} + kPort2Common +
             Lines{"Do you want a hard copy print out (y or n)? n"}));
}

TEST(Deduvoz, OpeningScreen) {
  const auto r = session::run_volume2("O", {".5,0", ".1,0", "2,0", ".5,0", "n", "n", "n", "n"});
  const std::string opening =
      "\f" + session::kStars63 + "\n" +
      session::box_rows({"*  Program DEDUVOZ calculates the three port scattering       *",
                         "*  matrix parameters for a transistor from the given two port *",
                         "*  scattering matrix parameters. The program also calculates  *"}) +
      session::box_rows({"*  the equivalent two port scattering matrix parameters when  *",
                         "*  a series impedance is connected in the common lead. The    *"}) +
      session::box_rows({"*  stability parameter K and the centers and radii of the S11 *",
                         "*  and S22 circles are also found. In addition the two port   *",
                         "*  scattering matrix parameters for the other common port     *"}) +
      session::box_rows({"*  connections may be evaluated.                              *"}) + session::kStars63 +
      "\n\n\nINPUT Sij AS MAGNITUDE, ANGLE WITH SIGN IN DEGREES.\nS11 magnitude,angle? ";
  // Skips the seven characters of "KEY. O" and its newline, so the comparison starts at the form
  // feed that opens the module's screen.
  const size_t start = r.screen.find("KEY. O\n") + 7;
  // Compares a contiguous stretch from the form feed to the first prompt, so an extra or missing
  // blank row between the box and the input heading shows up here.
  EXPECT_EQ(r.screen.substr(start, opening.size()), opening);
  // "n" to every question: no circles, no relabelling.
  EXPECT_TRUE(has_rows(r, {"Do you want to add a series feedback impedance in the common lead (y or n)? n",
                           "Do you want the two port scattering matrix with port 1 as common, y or n? n",
                           "Do you want the two port scattering matrix with port 2 as common (y or n)? n",
                           "Do you want a hard copy print out (y or n)? n"}));
}

// Port 2 as common without port 1 first; "Y" is no.
TEST(Deduvoz, PortTwoCommonOnly) {
  // Unlike the worked case, this device has S11 different from S22 and angles other than 0, so
  // swapped ports or a lost sign would change the numbers.
  const auto r = session::run_volume2("O", {".6,-120", ".05,40", "2.2,85", ".45,-30", "Y", "n", "y", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // With the impedance declined, the renumbering heading follows S33 directly: the blank row seen
  // before it in the worked case comes with the impedance part. A negative angle puts its sign
  // where the blank would be, as in "<-120" against "< 40".
  EXPECT_EQ(r.file("ODATA"), session::report({
                                 "TWO PORT TO THREE PORT SCATTERING MATRIX CONVERSION",
                                 " ",
                                 "Port 1-Input:  Port 2-Output:   Port 3:Common",
                                 " ",
                                 "Two port scattering matrix parameters",
                                 "S11 = .6 <-120        S12 = .05 < 40 ",
                                 "S21 = 2.2 < 85        S22 = .45 <-30 ",
                                 "Two port stability parameter K= 2.351469 ",
                                 "Three port scattering matrix parameters",
                                 "S11 = .7707145 <-61.70525 ",
                                 "S12 = .2529911 < 57.4717 ",
                                 "S13 = .6820323 < 43.0209 ",
                                 "S21 = 1.268099 < 98.99418 ",
                                 "S22 = .7544544 <-33.01711 ",
                                 "S23 = 1.013862 <-56.08941 ",
                                 "S31 = 1.011482 <-34.56652 ",
                                 "S32 = .304372 < 40.52899 ",
                                 "S33 = .3815382 < 99.69761 ",
                                 "     New two port scattering matrix",
                                 " ",
                                 kPorts2,
                                 "Equivalent new two port scattering matrix parameters",
                                 "S11 = .8999552 <-52.06019      S12 = .5514076 < 50.352 ",
                                 "S21 = 1.238817 <-33.04981      S22 = .4540429 < 123.0327 ",
                                 "Equivalent two port stability parameter K = .2099185 ",
                                 " ",
                             }));
  // The capital "Y" is followed at once by the port 1 question, with no prompt for an impedance
  // value.
  EXPECT_TRUE(has_rows(r, {"Do you want to add a series feedback impedance in the common lead (y or n)? Y",
                           "Do you want the two port scattering matrix with port 1 as common, y or n? n",
                           "Do you want the two port scattering matrix with port 2 as common (y or n)? y"}));
}

// A unilateral device (S12 = 0) divides by zero in K, before any result;
// the report file was already opened and holds nothing but its end mark.
TEST(Deduvoz, UnilateralDeviceStopsTheProgram) {
  // K divides by 2 * |S12| * |S21|, which is 0 * 2 here. The keys end with S22 because the stop
  // comes before the next question.
  const auto r = session::run_volume2("O", {".5,0", "0,0", "2,0", ".5,0"});
  session::expect_fatal_end(r, "S22 magnitude,angle? .5,0", "Division by zero", "DEDUVOZ");
  // Even the title row is absent, although it comes first in every complete report.
  EXPECT_EQ(r.file("ODATA"), session::report({}));
}

}  // namespace
