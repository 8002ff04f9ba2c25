// How the Volume 2 modules refuse answers and where they stop: the questions
// asked again, the failing options C and D, and every division by zero or
// square root of a negative number that a dialogue can reach, each with the
// report file it leaves (the lines written before the stop, then the end
// mark).
#include <gtest/gtest.h>

#include "module_run.h"
#include "expect.h"
#include "runner.h"
#include "volume2_session.h"

namespace {

using Lines = std::vector<std::string>;
using session::operator+;

using session::ends_with;

// A dialogue that ends in a fatal error: the answers after the menu letter,
// the screen line the message follows, the message, and the report file's
// lines.
struct Stop {
  const char* name;
  Lines answers;
  std::string last_line;
  const char* message;
  Lines file;
};

void expect_stop(const std::string& letter, const char* module, const char* file, const Stop& c) {
  SCOPED_TRACE(c.name);
  const auto r = session::run("linekit2", session::keys(Lines{letter} + c.answers));
  session::expect_fatal_end(r, c.last_line, c.message, module);
  EXPECT_EQ(r.file(file), session::report(c.file));
}

const char* const kDivision = "Division by zero";
const char* const kIllegal = "Illegal function call";

// ---------------------------------------------------------------- VUZUVAVA

const Lines kStubHeading = {"DOUBLE STUB MATCHING NETWORK", " "};

// The input record of one option attempt.
Lines stub_record(const std::string& load, const std::string& zc, const std::string& d, bool open1,
                  const std::string& z1, bool open2, const std::string& z2) {
  return {load,
          "Characteristic impedance = " + zc + " ",
          "Stub spacing =  " + d + "  Lamda",
          open1 ? "Stub 1 is open circuited" : "Stub 1 is short circuited",
          "Stub 1 characteristic impedance =  " + z1 + " ",
          open2 ? "Stub 2 is open circuited" : "Stub 2 is short circuited",
          "Stub 2 characteristic impedance =  " + z2 + " "};
}

const std::string kLoad25j25 = "Load impedance =  25 +j 25      Load admittance =  .02 +j-.02 ";
const std::string kLoad0j50 = "Load impedance =  0 +j 50      Load admittance =  0 +j-.02 ";
const std::string kLoadMinus25 = "Load impedance = -25 +j 0      Load admittance = -.04 +j 0 ";
const std::string kLoad50 = "Load impedance =  50 +j 0      Load admittance =  .02 +j 0 ";

// Open 50-ohm stubs after the given option on a 50-ohm line.
Lines open_stubs(const char* option) { return {option, "oc", "50", "oc", "50"}; }

const std::string kAfterStub2 = "Stub 2 characteristic impedance? 50";
const std::string kAfterSpacing = "Stub spacing in terms of wavelength.? .125";

// Stops before any result: the load completed or normalized (after the
// spacing), the option's test with t = 0, the stub values with rn or gn of
// 0 or below 0, and the stub lengths (ZL = Zc gives w1' = 0 exactly with
// s = 1; a stub of 0 ohms short-circuited at its end).
TEST(Volume2Failures, DoubleStubStopsBeforeTheResults) {
  const Lines spaced = {"ZL", "25,25", "50", "0"};
  const Lines zero_r = {"ZL", "0,50", "50", ".125"};
  const Lines negative = {"ZL", "-25,0", "50", ".125"};
  const Lines matched = {"ZL", "50,0", "50", ".125"};
  const Lines quarter = {"ZL", "25,25", "50", ".125"};
  const Lines record0 = stub_record(kLoad25j25, "50", "0", true, "50", true, "50");
  const Lines record_r0 = stub_record(kLoad0j50, "50", ".125", true, "50", true, "50");
  const Lines record_neg = stub_record(kLoadMinus25, "50", ".125", true, "50", true, "50");
  const Lines record_matched = stub_record(kLoad50, "50", ".125", true, "50", true, "50");
  const Stop cases[] = {
      {"load 0 + j0 given as YL", {"YL", "0,0", "50", ".125"}, kAfterSpacing, kDivision, kStubHeading},
      {"Zc = 0", {"ZL", "25,25", "0", ".125"}, kAfterSpacing, kDivision, kStubHeading},
      {"d = 0, option a", spaced + open_stubs("a"), kAfterStub2, kDivision, kStubHeading + record0},
      {"d = 0, option d", spaced + open_stubs("d"), kAfterStub2, kDivision, kStubHeading + record0},
      {"rn = 0, option a", zero_r + open_stubs("a"), kAfterStub2, kDivision, kStubHeading + record_r0},
      {"rn = 0, option b", zero_r + open_stubs("b"), kAfterStub2, kDivision, kStubHeading + record_r0},
      {"gn = 0, option c", zero_r + open_stubs("c"), kAfterStub2, kDivision, kStubHeading + record_r0},
      {"gn = 0, option d", zero_r + open_stubs("d"), kAfterStub2, kDivision, kStubHeading + record_r0},
      {"rn < 0, option a", negative + open_stubs("a"), kAfterStub2, kIllegal, kStubHeading + record_neg},
      {"rn < 0, option b", negative + open_stubs("b"), kAfterStub2, kIllegal, kStubHeading + record_neg},
      {"gn < 0, option c", negative + open_stubs("c"), kAfterStub2, kIllegal, kStubHeading + record_neg},
      {"gn < 0, option d", negative + open_stubs("d"), kAfterStub2, kIllegal, kStubHeading + record_neg},
      {"w1' = 0, open series stub", matched + open_stubs("a"), kAfterStub2, kDivision,
       kStubHeading + record_matched},
      {"w1' = 0, short parallel stub", matched + Lines{"d", "sc", "50", "oc", "50"}, kAfterStub2, kDivision,
       kStubHeading + stub_record(kLoad50, "50", ".125", false, "50", true, "50")},
      {"Z1 = 0, short series stub", quarter + Lines{"a", "sc", "0", "oc", "50"}, kAfterStub2, kDivision,
       kStubHeading + stub_record(kLoad25j25, "50", ".125", false, "0", true, "50")},
      {"Z1 = 0, short parallel stub", quarter + Lines{"d", "sc", "0", "oc", "50"}, kAfterStub2, kDivision,
       kStubHeading + stub_record(kLoad25j25, "50", ".125", false, "0", true, "50")},
  };
  for (const Stop& c : cases) expect_stop("M", "VUZUVAVA", "MDATA", c);
}

const std::string kStubOptionRows =
    "(a) Stub 1-series; Stub 2-series." + std::string(47, ' ') + "\n(b) Stub 1-series; Stub 2-parallel.\n" +
    "(c) Stub 1-parallel; Stub 2-series." + std::string(45, ' ') + "\n(d) Stub 1-parallel; Stub 2-parallel.\n";
const std::string kStubOptionList =
    "THE FOLLOWING FOUR OPTIONS ARE AVAILABLE (STUB 1 IS AT LOAD END):\n" + kStubOptionRows;

// ZL = 4 on 50 ohms (gn = 12.5) with d = 0.2 (t^2 about 9.47): option c
// fails (1 + t^2 < gn) and so does d ((1 + t^2)/t^2 < gn). An upper-case
// answer to the stub 2 question is asked again. The script ends at the
// option question that follows.
TEST(Volume2Failures, DoubleStubOptionsCAndDFailAndStub2EndIsAskedAgain) {
  const auto r = session::run("linekit2", session::keys({"M", "ZL", "4,0", "50", ".2", "c", "oc", "50", "OC", "oc",
                                                         "50", "d", "sc", "75", "sc", "75"}));
  const std::string load = "Load impedance =  4 +j 0      Load admittance =  .25 +j 0 ";
  EXPECT_EQ(r.file("MDATA"),
            session::report(kStubHeading + stub_record(load, "50", ".2", true, "50", true, "50") +
                            Lines{"Option C does not work."} +
                            stub_record(load, "50", ".2", false, "75", false, "75") +
                            Lines{"Option D does not work."}));
  const std::string dialogue =
      "What is Your Option (a,b,c or d)? c\n"
      "Stub 1, open circuit or short circuit (oc or sc)? oc\n"
      "Stub 1 characteristic impedance? 50\n"
      "Stub 2, open circuit or short circuit (oc or sc)? OC\n" +
      session::kInvalid + "\n" +
      "Stub 2, open circuit or short circuit (oc or sc)? oc\n"
      "Stub 2 characteristic impedance? 50\n"
      "OPTION C WILL NOT WORK. CHOOSE ANOTHER OPTION.\n" +
      kStubOptionList +
      "What is Your Option (a,b,c or d)? d\n"
      "Stub 1, open circuit or short circuit (oc or sc)? sc\n"
      "Stub 1 characteristic impedance? 75\n"
      "Stub 2, open circuit or short circuit (oc or sc)? sc\n"
      "Stub 2 characteristic impedance? 75\n"
      "OPTION D WILL NOT WORK. CHOOSE ANOTHER OPTION.\n" +
      kStubOptionList + "What is Your Option (a,b,c or d)? ";
  EXPECT_NE(r.screen.find("Stub spacing in terms of wavelength.? .2\n" + kStubOptionList + dialogue),
            std::string::npos)
      << r.screen;
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(ends_with(r.screen, "\nInput past end in VUZUVAVA\n")) << r.screen;
}

// ------------------------------------------------------- the frequency scan

// The results of option b (stub 1 in series, stub 2 in parallel) or c
// (stub 1 in parallel, stub 2 in series) as the report file holds them.
Lines stub_results(char option, const Lines& w, const Lines& l) {
  const std::string reactance = "Normalized reactance = ", susceptance = "Normalized susceptance = ";
  const std::string label1 = "Stub 1, " + (option == 'b' ? reactance : susceptance);
  const std::string label2 = "Stub 2, " + (option == 'b' ? susceptance : reactance);
  auto line = [](const std::string& label, const std::string& wv, const std::string& lv) {
    return label + wv + "      Normalized length = " + lv + " ";
  };
  return {"For 1st. solution", line(label1, w[0], l[0]), line(label2, w[2], l[2]),
          "For 2nd. solution", line(label1, w[1], l[1]), line(label2, w[3], l[3])};
}

// A spacing of 0 (t = 0) on a 1-ohm line with 1-ohm stubs, option b, and
// rn = 0.5: s = 0.5, w1 = 0.5 - xn, w1' = -0.5 - xn, w2 = 1, w2' = -1. Each
// length is atan(u)*0.5/pi (plus 0.5 below 0); with u = +-0.5, +-1 and +-2
// these are 0.07379187, 0.4262081, 0.1250001, 0.3749999, 0.3237917 and
// 0.1762083. Step 1 with one step below puts the first point at Fn = 0,
// where a YL load with bn <= 0 or a ZL load with xn < 0 divides by Fn, and
// an open series stub or a short parallel stub divides by tan(e) = 0. The
// stop comes before the tables.
//
// Last row: a stub of 0 ohms, open and in parallel (option c), has the
// length 0 (its argument Zs*w/Zc is 0, nothing is divided by Zs); it is the
// scan that then divides by its impedance, at Fn = 1.
TEST(Volume2Failures, ScanStopsBeforeItsTables) {
  const std::string half = "Load impedance =  .5 +j 0      Load admittance =  2 +j 0 ";
  const Lines scan = {"y", "1", "1", "0"};
  const std::string after = "Number of steps above matching frequency (Max. is 25)? 0";
  const Lines w = {" .5", "-.5", " 1", "-1"};
  auto record = [](const std::string& load, bool open1, bool open2) {
    return kStubHeading + stub_record(load, "1", "0", open1, "1", open2, "1");
  };
  const Stop cases[] = {
      {"YL load with bn = 0", Lines{"YL", "2,0", "1", "0", "b", "sc", "1", "oc", "1"} + scan, after, kDivision,
       record(half, false, true) +
           stub_results('b', w, {" 7.379187E-02", " .4262081", " .1250001", " .3749999"})},
      {"ZL load with xn < 0", Lines{"ZL", ".5,-.5", "1", "0", "b", "sc", "1", "oc", "1"} + scan, after,
       kDivision,
       record("Load impedance =  .5 +j-.5      Load admittance =  1 +j 1 ", false, true) +
           stub_results('b', {" 1", " 0", " 1", "-1"}, {" .1250001", " 0", " .1250001", " .3749999"})},
      {"open series stub", Lines{"ZL", ".5,0", "1", "0", "b", "oc", "1", "oc", "1"} + scan, after, kDivision,
       record(half, true, true) + stub_results('b', w, {" .3237917", " .1762083", " .1250001", " .3749999"})},
      {"short parallel stub", Lines{"ZL", ".5,0", "1", "0", "b", "sc", "1", "sc", "1"} + scan, after, kDivision,
       record(half, false, false) +
           stub_results('b', w, {" 7.379187E-02", " .4262081", " .3749999", " .1250001"})},
      {"open parallel stub of 0 ohms",
       Lines{"ZL", "2,0", "1", "0", "c", "oc", "0", "sc", "1", "y", ".1", "0", "0"},
       "Number of steps above matching frequency (Max. is 25)? 0", kDivision,
       kStubHeading +
           stub_record("Load impedance =  2 +j 0      Load admittance =  .5 +j 0 ", "1", "0", true, "0", false,
                       "1") +
           stub_results('c', w, {" 0", " 0", " .1250001", " .3749999"})},
  };
  for (const Stop& c : cases) expect_stop("M", "VUZUVAVA", "MDATA", c);
}

// ----------------------------------------------------------------- VAVEZIV

const Lines kLumpedHeading = {"    LC MATCHING NETWORK", " "};

// Nothing guards m above 1. ZL = 0.002 on 1 ohm, option a, scanned at the
// one point Fn = 1 - 0.95 (one step below, -1 above): the 2nd solution's
// network is nearly lossless there (the exact 1 - m is 4*rn over a
// denominator of about 1.6E+05), and single precision gives m = 1 + 2^-22.
// sqrt(m) is 1 + 2^-23, so its VSWR is 2/(-2^-23) = -2^24 and its return
// loss is positive; both are printed as they come.
TEST(Volume2Failures, ScanPrintsTheNegativeVswrOfAReflectionAboveOne) {
  const auto r = session::run("linekit2",
                              session::keys({"N", "ZL", ".002,0", "1", "a", "y", ".95", "1", "-1", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  const Lines scan = {
      "For 1st. solution",
      "Fn= 5.000001E-02    VSWR= 497.5207    Return Loss = -3.491719E-02  dB.",
      "For 2nd. solution",
      "Fn= 5.000001E-02    VSWR=-1.677722E+07    Return Loss =  1.035452E-06  dB.",
  };
  EXPECT_EQ(r.file("NDATA"),
            session::report(kLumpedHeading +
                            Lines{"Load impedance =  .002 +j 0      Load admittance =  500 +j 0 ",
                                  "Characteristic impedance = 1 ", "For 1st. solution",
                                  "Element 1, Normalized reactance =  4.467662E-02 ",
                                  "Element 2, Normalized susceptance =  22.33831 ", "For 2nd. solution",
                                  "Element 1, Normalized reactance = -4.467662E-02 ",
                                  "Element 2, Normalized susceptance = -22.33831 "} +
                            scan));
  EXPECT_TRUE(session::has_rows(r, scan + Lines{"Do you want a hard copy print out (y or n)? n"}));
}

// The load completed or normalized (after Zc), and the element values
// (after the option): B2 or X2 divide by rn or gn of 0, and a negative gn
// passes option b's test and stops in the square root.
TEST(Volume2Failures, LumpedStopsBeforeTheResults) {
  const std::string after_zc = "Characteristic impedance of transmission line.? ";
  const Lines record_r0 = kLumpedHeading + Lines{kLoad0j50, "Characteristic impedance = 50 "};
  const Stop cases[] = {
      {"load 0 + j0 given as ZL", {"ZL", "0,0", "50"}, after_zc + "50", kDivision, kLumpedHeading},
      {"load 0 + j0 given as YL", {"YL", "0,0", "50"}, after_zc + "50", kDivision, kLumpedHeading},
      {"Zc = 0", {"ZL", "25,0", "0"}, after_zc + "0", kDivision, kLumpedHeading},
      {"rn = 0, option a", {"ZL", "0,50", "50", "a"}, "What is Your Option Choice (a or b)? a", kDivision,
       record_r0},
      {"gn = 0, option b", {"ZL", "0,50", "50", "b"}, "What is Your Option Choice (a or b)? b", kDivision,
       record_r0},
      {"gn < 0, option b", {"ZL", "-25,0", "50", "b"}, "What is Your Option Choice (a or b)? b", kIllegal,
       kLumpedHeading + Lines{kLoadMinus25, "Characteristic impedance = 50 "}},
  };
  for (const Stop& c : cases) expect_stop("N", "VAVEZIV", "NDATA", c);
}

// A load form other than YL, yl, ZL or zl is asked again; the invalid line
// goes to the screen only.
TEST(Volume2Failures, LumpedLoadFormIsAskedAgain) {
  const auto r = session::run("linekit2", session::keys({"N", "Yl", "yl"}));
  const std::string p1 = "Are you specifying YL or ZL (Respond with YL or ZL)? ";
  EXPECT_NE(r.screen.find("\n\n\n" + p1 + "Yl\n" + session::kInvalid + "\n" + p1 +
                          "yl\nReal and imaginary parts of YL (GL,BL)? "),
            std::string::npos)
      << r.screen;
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(ends_with(r.screen, "\nInput past end in VAVEZIV\n")) << r.screen;
  EXPECT_EQ(r.file("NDATA"), session::report(kLumpedHeading));
}

// ----------------------------------------------------------------- DEDUVOZ

const Lines kThreePortHeading = {"TWO PORT TO THREE PORT SCATTERING MATRIX CONVERSION", " ",
                                 "Port 1-Input:  Port 2-Output:   Port 3:Common", " ",
                                 "Two port scattering matrix parameters"};

// Stops in the three-port matrix, after the two-port lines: D = 0 when the
// four parameters add up to 4 (here all 1 at 0 degrees: Delta = 0, K =
// (1 - 1 - 1)/2); P = 0 for S'(1,3) when S11 + S12 = 1 (0.5, 0.5, 2, 0.5 at
// 0 degrees: Delta = -0.75, K = (1 - 0.25 - 0.25 + 0.5625)/2).
TEST(Volume2Failures, ThreePortStopsBeforeTheThreePortBlock) {
  const Stop cases[] = {
      {"D = 0", {"1,0", "1,0", "1,0", "1,0"}, "Two port stability parameter K=-.5 ", kDivision,
       kThreePortHeading + Lines{"S11 = 1 < 0        S12 = 1 < 0 ", "S21 = 1 < 0        S22 = 1 < 0 ",
                                 "Two port stability parameter K=-.5 "}},
      {"P = 0 for S'(1,3)", {".5,0", ".5,0", "2,0", ".5,0"}, "Two port stability parameter K= .53125 ", kDivision,
       kThreePortHeading + Lines{"S11 = .5 < 0        S12 = .5 < 0 ", "S21 = 2 < 0        S22 = .5 < 0 ",
                                 "Two port stability parameter K= .53125 "}},
  };
  for (const Stop& c : cases) expect_stop("O", "DEDUVOZ", "ODATA", c);
}

// S11 = 0.5, S12 = 0.25, S21 = 1, S22 = 0.25 at 0 degrees add up to 2, so
// D = 2 and S'(3,3) = 2/2 = 1: the circle's 1 - |S'(3,3)|^2 is 0. Every
// numerator is real (the negative ones print at 180 degrees), each magnitude
// |N|/2; Delta = -0.125 and K = 0.703125/(2*0.25).
TEST(Volume2Failures, ThreePortStopsAtTheCirclesWhenS33IsOne) {
  const Stop c = {"|S'(3,3)| = 1",
                  {".5,0", ".25,0", "1,0", ".25,0", "y"},
                  "Do you want to add a series feedback impedance in the common lead (y or n)? y",
                  kDivision,
                  kThreePortHeading + Lines{"S11 = .5 < 0        S12 = .25 < 0 ",
                                            "S21 = 1 < 0        S22 = .25 < 0 ",
                                            "Two port stability parameter K= 1.40625 ",
                                            "Three port scattering matrix parameters",
                                            "S11 = .4375 < 0 ",
                                            "S12 = .3125 < 0 ",
                                            "S13 = .25 < 0 ",
                                            "S21 = 1.0625 < 0 ",
                                            "S22 = .1875 < 0 ",
                                            "S23 = .25 < 180 ",
                                            "S31 = .5 < 180 ",
                                            "S32 = .5 < 0 ",
                                            "S33 = 1 < 0 "}};
  expect_stop("O", "DEDUVOZ", "ODATA", c);
}

// S11 = S22 = 0.5, S12 = S21 = 0.25 at 0 degrees: D = 2.5, Delta = 0.1875,
// K = 1.0703125/(2*0.0625); every three-port element is real and positive,
// N/2.5: 0.525, 0.275, 0.2, 0.275, 0.525, 0.2, 0.2, 0.2 and S'(3,3) = 0.6;
// XC = (0.525 - 0.6*(0.525*0.6 - 0.04))/0.64 and RC = (0.2/0.64)*0.2. Then
// the impedance loop stops on Z = -1 (W = 0); on R = -4, where Gamma =
// 15/9 and 0.6*Gamma rounds to 1 (F = 0); and on the R next to the roots
// of Se(1,1) (Gamma = 0.525/0.275) and Se(1,2) (Gamma = 0.275/0.125) at
// which Se is exactly 0: its real part is 0, and with Se(1,2) so is
// |Se(1,2)|*|Se(2,1)| in K.
TEST(Volume2Failures, ThreePortStopsInTheImpedanceLoop) {
  const Lines entered = {".5,0", ".25,0", ".25,0", ".5,0", "y"};
  const Lines file =
      kThreePortHeading + Lines{"S11 = .5 < 0        S12 = .25 < 0 ",
                                "S21 = .25 < 0        S22 = .5 < 0 ",
                                "Two port stability parameter K= 4.28125 ",
                                "Three port scattering matrix parameters",
                                "S11 = .525 < 0 ",
                                "S12 = .275 < 0 ",
                                "S13 = .2 < 0 ",
                                "S21 = .275 < 0 ",
                                "S22 = .525 < 0 ",
                                "S23 = .2 < 0 ",
                                "S31 = .2 < 0 ",
                                "S32 = .2 < 0 ",
                                "S33 = .6 < 0 ",
                                " ",
                                "Parameters of equivalent two port S11 circle for Z=jX.",
                                "Center: XC1 = .5624999         YC1 = 0 ",
                                "Radius RC1 = .0625 ",
                                "Parameters of equivalent two port S22 circle for Z=jX.",
                                "Center: XC2 = .5624999         YC2 = 0 ",
                                "Radius RC2 = .0625 "};
  const std::string p6 = "Normalized value of series impedance, real part, imag. part (R,X)? ";
  for (const char* z : {"-1,0", "-4,0", "-3.2000003,0", "-2.6666665,0"}) {
    expect_stop("O", "DEDUVOZ", "ODATA", {z, entered + Lines{z}, p6 + z, kDivision, file});
  }
}

}  // namespace
