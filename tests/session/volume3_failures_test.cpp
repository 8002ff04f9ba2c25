// The VARIDIZI stops that the other Volume 3 session tests leave out: for
// each impossible device or answer, the keyboard script, the screen line
// before the fatal message, the message (always "in VARIDIZI", exit status
// 1) and the printed record up to the stop. The devices are mostly made of
// real scattering parameters (angles 0), so that every expected number is a
// single-precision hand calculation of a few operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace {

struct Stop {
  const char* what;
  std::vector<std::string> answers;  // after "p" and the two opening pauses
  std::string last_line;             // the screen line before the message
  const char* message;
  std::vector<std::string> printer;  // the last printed lines (CR LF each)
  bool whole_printer = false;        // printer holds exactly these lines
  // Where the printed lines come from a search: the last printed line
  // begins with this text (checked when not empty).
  std::string last_printed_begins = "";
  // A text that must not be printed (checked when not empty).
  std::string never_printed = "";
};

using session::ends_with;

// The last CR LF line of the printer bytes.
std::string last_line(const std::string& printer) {
  if (!ends_with(printer, "\r\n")) return "";
  const std::string lines = printer.substr(0, printer.size() - 2);
  const size_t end = lines.rfind("\r\n");
  return end == std::string::npos ? lines : lines.substr(end + 2);
}

void expect_stops(const std::vector<Stop>& cases) {
  for (const Stop& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> keys = {"p", "", ""};
    keys.insert(keys.end(), c.answers.begin(), c.answers.end());
    const auto r = session::run("linekit3", session::keys(keys));
    session::expect_fatal_end(r, c.last_line, c.message, "VARIDIZI");
    const std::string printed = session::printed(c.printer);
    if (c.whole_printer) {
      EXPECT_EQ(r.printer, printed);
    } else {
      EXPECT_TRUE(ends_with(r.printer, printed))
          << r.printer.substr(r.printer.size() > 600 ? r.printer.size() - 600 : 0);
    }
    if (!c.last_printed_begins.empty()) {
      EXPECT_EQ(last_line(r.printer).rfind(c.last_printed_begins, 0), 0u) << last_line(r.printer);
    }
    if (!c.never_printed.empty()) {
      EXPECT_EQ(r.printer.find(c.never_printed), std::string::npos);
    }
  }
}

// The device data of a device whose angles are all 0.
std::vector<std::string> device_data(const char* s11, const char* s12, const char* s21, const char* s22,
                                     const char* gamma_m, const char* gi, const char* rn) {
  const auto at0 = [](const char* mag) { return std::string(mag) + ",0"; };
  return {at0(s11), at0(s12), at0(s21), at0(s22), "2.5", gamma_m, gi, rn};
}

using session::operator+;

const std::string kDecrement = "gp(n)=gp-(n-1)*Decrement. Specify desired decrement.  ";
const std::string kTableHeading[] = {
    " ",
    "  TABLE OF BEST VSWR1 VALUES AND CORRESPONDING VSWR2 VALUES",
    "************************************************************",
    " ",
};

// Device data: |S21| of 0 (the stability factor), |Delta| = |S11|
// (the source stability circle), and a noise conductance without a noise
// resistance when Gamma-m is +1 (the conversion to RN).
TEST(Volume3Failures, DeviceData) {
  expect_stops({
      {"|S21| = 0 divides the stability factor",
       device_data(".72", ".03", "0", ".73", ".5,130", "0", ".4"), "Noise resistance RN? .4",
       "Division by zero", {}, true},
      // S11 = .5, S12*S21 = .5, S22 = 0: Delta = -.5, K = 1.
      {"|Delta| = |S11| divides the source stability circle",
       device_data(".5", ".5", "1", "0", ".5,130", "0", ".4"), "K<1, Unstable device",
       "Division by zero",
       {
           "MICROWAVE AMPLIFIER DESIGN DATA",
           "",
           "S11= .5 < 0          S12= .5 < 0 ",
           "S21= 1 < 0          S22= 0 < 0 ",
           "Minimum noise figure Fm= 2.5 ",
           "Gamma-m= .5 < 130       GI= 0       RN= .4 ",
           "K= 1             Figure of merit gain |S21/S12| = 2 ",
           "Normalized figure of merit gain = 1/|S12*S21| = 2 ",
           "K<1, Unstable device",
           " ",
           " ",
           "LOAD STABILITY CIRCLE",
           "Xc=-1     Yc= 0      R= 2 ",
           "Origin inside load stablitiy circle. Origin is stable point.",
           " ",
           "SOURCE STABILITY CIRCLE",
       },
       true},
      {"GI alone with Gamma-m = +1 divides the conversion to RN",
       device_data(".72", ".03", "2.6", ".73", "1,0", ".02", "0"), "Noise resistance RN? 0",
       "Division by zero", {}, true},
  });
}

// The gain values and the circles: a negative decrement (falling form) or
// a negative step (rising form) carries a gain between gpmax and gpmin;
// Dn = 0; Den = 0; and RN = 0 (GI alone with Gamma-m = -1) at the noise
// circles.
TEST(Volume3Failures, GainAndNoiseCircles) {
  // S11 = S22 = .5, S12*S21 = .2: K = 1.25625, absolutely stable, gpmax =
  // 2.479, gpmin = 10.08; the gains 2 and 7.
  const auto stable = device_data(".5", ".2", "1", ".5", ".5,0", "0", ".4");
  // S11 = S22 = .5, S12*S21 = 3: K = 1.34375, not absolutely stable, gpmax
  // = .1487, gpmin = .7471; the gains 1 and .5.
  const auto rising = device_data(".5", "1.5", "2", ".5", ".5,0", "0", ".4");
  expect_stops({
      {"a negative decrement reaches gp = 7", stable + std::vector<std::string>{"n", "-5"}, kDecrement + "-5",
       "Illegal function call",
       {"CONSTANT GAIN CIRCLES IN Gamma-L PLANE", "FOR n= 1     Gp= 2          gp= 2 ",
        "XC= .6354515        YC= 0        R= .2633448 "}},
      {"a negative step reaches gp = .5", rising + std::vector<std::string>{"n", "-.5"},
       "gp(n)=gp+(n-1)*Decrement. Specify desired decrement.  -.5", "Illegal function call",
       {"CONSTANT GAIN CIRCLES IN Gamma-L PLANE", "FOR n= 1     Gp= 4          gp= 1 ",
        "XC=-.2970297        YC= 0        R= .2205055 "}},
      // S11 = S22 = 0, S12*S21 = 1: |Delta| = 1, so Dn = 1 - gp is 0 at gp = 1.
      {"Dn = 0", device_data("0", ".5", "2", "0", ".5,0", "0", ".4") + std::vector<std::string>{"n", ".2"},
       kDecrement + ".2", "Division by zero", {"", "CONSTANT GAIN CIRCLES IN Gamma-L PLANE"}},
      // |S22| = 1 and gp = 0: the gain circle is the unit circle around 0,
      // and Den = (0 - 1)^2 - 1*1 + 0.
      {"Den = 0",
       device_data("0", ".5", ".5", "1", ".5,0", "0", ".4") +
           std::vector<std::string>{"y", "0", "0"},
       kDecrement + "0", "Division by zero",
       {"FOR n= 5     Gp= 0          gp= 0 ", "XC= 0        YC= 0        R= 1 ", " ",
        "GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES"}},
      // RN = .02*|1 + Gamma-m|^2/|1 - Gamma-m|^2 = 0; the gains 2 to .4.
      {"RN = 0 at the noise circles",
       device_data(".5", ".2", "1", ".5", "-1,0", ".02", "0") + std::vector<std::string>{"n", ".4"},
       kDecrement + ".4", "Division by zero",
       {"For gp= .4     Xc= .647139      Yc= 0      R= .2445343 ", "",
        "CONSTANT NOISE FIGURE CIRCLES IN Gamma-s PLANE"}},
  });
}

// The table of best VSWR values. S11 = S22 = 0, S12*S21 = .5: every
// Gamma-in conjugate circle is centered at 0, and gain circle 1 (gp =
// gpmax = 1) has radius 0. A Gamma-m of magnitude 0 (angle 1, so the run
// goes on) makes noise circle 0 concentric with them; Gamma-m = 1 puts
// Gamma-s of the first cell on the unit circle (M1 = 0). And a Gamma-m of
// .97188592 lies 4.8E-07 inside the nearest point .9718864 of the first
// Gamma-in conjugate circle of S11 = .5, S12*S21 = .435, S22 = .1 (gains
// .937 - (n - 1)*.117): in single precision its M1 is 1.0000012, more than
// rounding can excuse.
TEST(Volume3Failures, BestVswrTable) {
  const auto table = [](const char* gamma_m) {
    return device_data("0", ".5", "1", "0", gamma_m, "0", ".4") + std::vector<std::string>{"n", ".1"};
  };
  const auto tail = [](const std::string& last_noise_line) {
    std::vector<std::string> lines = {last_noise_line};
    lines.insert(lines.end(), std::begin(kTableHeading), std::end(kTableHeading));
    return lines;
  };
  expect_stops({
      {"dist = 0", table("0,1"), kDecrement + ".1", "Division by zero",
       tail("For F=Fm+ 2.5 dB    Xf= 0    Yf= 0    Rf= .740716     m= 5 ")},
      {"M1 = 0", table("1,0"), kDecrement + ".1", "Division by zero",
       tail("For F=Fm+ 2.5 dB    Xf= .1705757    Yf= 0    Rf= .8294243     m= 5 ")},
      {"M1 above 1",
       device_data(".5", ".3", "1.45", ".1", ".97188592,0", "0", ".4") +
           std::vector<std::string>{"y", ".937", ".117"},
       kDecrement + ".117", "Illegal function call",
       tail("For F=Fm+ 2.5 dB    Xf= .1697097    Yf= 0    Rf= .8302072     m= 5 ")},
  });
}

// The low-noise search. S11 = .5, S12*S21 = .25, S22 = 0 (K = 1.625); the
// Gamma-in conjugate circle of gain circle 1 is centered at .53333336 + j0.
// A Gamma-m of that magnitude at 360 degrees (cos exactly 1, sin not 0)
// lies straight above it: the search along noise circle 0, reached through
// the other-weights question, finds ux = 0 for its start angle. A Gamma-s
// of the user's own on the unit circle (1 + j0, outside the margin of the
// source stability circle around 2.667 of radius 1.333) gives M1 = 0 in
// its report.
TEST(Volume3Failures, LowNoiseSearch) {
  const auto first_search = device_data(".5", ".25", "1", "0", ".533333361,360", "0", ".4") +
                            std::vector<std::string>{"n", ".2", "y", "0", "1", "1,1"};
  const std::vector<std::string> report_end = {"        **************************************************"};
  expect_stops({
      {"ux = 0", first_search + std::vector<std::string>{"y", "1,1"},
       "Select weights for M1 and M2 (W1,W2). 1,1", "Division by zero", report_end},
      {"M1 = 0 in a report", first_search + std::vector<std::string>{"n", "n", "n", "1,0", "1", "1,1"},
       "Select weights for M1 and M2 (W1,W2). 1,1", "Division by zero", report_end},
  });
}

// The conjugate design of two devices with K just above 1 (real S11, S22,
// S12 and S21 = .119999..., gains from half gpmax in steps of a tenth):
// with S11 = .7, S12 = .25, S22 = .9, B2^2 - 4|C2|^2 comes out as
// -1.2E-07 in single precision; with S11 = .4, S12 = .5, S22 = .9 it is 0,
// and Gamma-L = 1.0000001 gives YL a negative real part for the output
// stub. The printed record holds the heading of the design, and nothing of
// the output stub.
TEST(Volume3Failures, ConjugateDesign) {
  const std::vector<std::string> table_end = {
      "******************************************************************************", " ", " ",
      "DESIGN WITH CONJUGATE IMPEDANCE MATCHING"};
  const std::string heading = "SINGLE STAGE DESIGN WITH CONJUGATE IMPEDANCE MATCHING.";
  expect_stops({
      {"B2^2 < 4|C2|^2",
       device_data(".7", ".25", ".119999744", ".9", ".5,0", "0", ".4") +
           std::vector<std::string>{"y", "16.6", "1.66"},
       heading, "Illegal function call", table_end},
      {"Gamma-L outside the unit circle",
       device_data(".4", ".5", ".119999796", ".9", ".5,0", "0", ".4") +
           std::vector<std::string>{"y", "8.32", ".832"},
       heading, "Illegal function call", {}, false, "",
       "Output stub position in wavelengths L2="},
  });
}

// The second stage and the interstage network.
//
// S11 = 2, S12*S21 = .75, S22 = .5: Delta = .25 = S22/S11, so every gain
// circle is centered at 0 (XC = YC = 0); K = -2.125, and the gains -.25 to
// -.05 keep the circles inside the chart. Behind a low-noise first stage
// (noise circle 0), the second stage's start angle on gain circle 1 divides
// by zero.
//
// S11 = S22 = .5, S12*S21 = 3 (K = 1.34375, |Delta| = 2.75): on gain circle
// 2 (gp = -.2) every Gamma-L has |Gamma-in| above 1.29, so behind the
// conjugate first stage the second stage's input conductance Gi is negative
// and the mid-section's Yc takes the root of Gi*(Go + Bo^2/Go) < 0, before
// anything of the network is printed. Behind a low-noise first stage on
// that circle (Gp1 = -.8) a second stage on gain circle 1 (Gp2 = 4) gets its
// network, but the two-stage gain GP = -3.2 has no logarithm for its dB
// value.
TEST(Volume3Failures, SecondStageAndInterstage) {
  const auto rising = device_data(".5", "1.5", "2", ".5", ".5,0", "0", ".4");
  const std::string latest = "Do you want to use the latest values of Gamma-s and Gamma-L (y or n)? y";
  expect_stops({
      {"XC(n) = 0",
       device_data("2", ".75", "1", ".5", ".1,0", "0", ".4") +
           std::vector<std::string>{"y", "-.25", "-.05", "y", "0", "1", "1,1", "n", "n", "y", "y", "1", "1,1"},
       "figure (W1,W2). 1,1", "Division by zero", {" ", "SECOND STAGE DESIGN DATA ", ""}},
      {"a negative radicand for Yc",
       rising + std::vector<std::string>{"n", "-1.2", "n", "y", "2", "1,1", "n", "n", "y"}, latest,
       "Illegal function call", {}, false, "Output stub length in wavelengths D4="},
      {"GP < 0",
       rising + std::vector<std::string>{"n", "-1.2", "y", "1", "2", "1,1", "n", "n", "y", "y", "1", "1,1", "n",
                                         "n", "y"},
       latest, "Illegal function call", {" ", "TWO STAGE AMPLIFIER PERFORMANCE", " "}},
  });
}

}  // namespace
