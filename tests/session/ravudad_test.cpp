// RAVUDAD through linekit1: the three descriptions, the load forms, the
// open-circuit and matched loads, the screen and "LDATA" lines, refused
// answers, several passes on one network, and a stop with the report kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace {

using session::operator+;

// The thirteen leading blanks are part of the first report line. "LDATA" is compared character for
// character, so a lost blank would fail the tests here.
const std::string kTitle = "             RAVUDAD NETWORK";
using session::kInvalid;
// The three blanks before the line break bring the first row to 80 columns, the full width of the
// screen, so the rest of the question starts on a new row.
const std::string kDescription =
    "Will you describe the two port in terms of its admittance (Y), impedance (Z),   "
    "\nor scattering matrix parameters (S). Y,Z, or S? ";
// The text before the break is exactly 80 characters long, so the question mark begins the next
// row and the answer is echoed after it.
const std::string kPort =
    "Which port is terminated. Respond with p1 for port 1 or p2 for port 2 (p1 or p2)\n? ";
// The first row again fills 80 columns. The blank that parts "load" from "reflection" therefore
// opens the second row and must stay.
const std::string kForm =
    "Will you describe the termination as a load admittance, a load impedance or load\n"
    " reflection coefficient (Respond with YL, ZL or SL) ? ";
// Asked once the results of a pass are out. "y" goes back to the port question with the same
// matrix and Zc; "n" goes on to the hard copy question.
const std::string kAgain = "Do you want to consider a termination at the other port (y or n)? ";

// Menu letter, description, the four elements and Zc, then the passes.
std::vector<std::string> ravudad_keys(const std::string& description,
                                      const std::vector<std::string>& elements,
                                      const std::string& zc,
                                      const std::vector<std::string>& passes) {
  // The order is that of the prompts. A pass is the port, the load form, the load and the answer
  // to kAgain; after the last pass come "n" for the hard copy and "x" to leave the menu. A run
  // that stops on a fatal error needs none of these closing keys, so they are left to the caller.
  return session::Lines{"L", description} + elements + session::Lines{zc} + passes;
}

// The last line gets its line feed too, so a test can append the next prompt directly and so show
// that nothing was printed between the two.
std::string screen_block(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(Ravudad, WorkedFiguresOnScreenAndInTheReport) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::vector<std::string> report;
    // Kept apart from the report lines because the wording differs: the scattering cases print
    // "Gamma In" on the screen but "Gamma-in" in the file, and the load and matrix lines are not
    // looked for here.
    std::vector<std::string> screen;
  };
  // The figures follow from the formulas of a terminated two-port. Open load: .2 + .5 * .5 * 1 /
  // (1 - 0 * 1) = .45, so the normalized Zin is 1.45 / .55 = 2.636364 and Yin is its inverse,
  // .3793103. Through line: the input repeats the load, .5, which gives 1.5 / .5 = 3.
  const Case cases[] = {
      {"matched through line",
       ravudad_keys("S", {"0,0", "1,0", "1,0", "0,0"}, "50", {"p2", "SL", ".5,0", "n", "n", "x"}),
       {kTitle, "Zc= 50 ", "Gamma-L= .5 +j 0 ", "Normalized load impedance = 3 +j 0 ",
        "Normalized load admittance = .3333333 +j 0 ", "S11= 0 +j 0      S12= 1 +j 0 ",
        "S21= 1 +j 0      S22= 0 +j 0 ", "Port 2 is terminated. Input port is port 1.",
        "Gamma-in = .5  +j 0 ", "Normalized Zin =  3  +j 0 ", "Normalized Yin = .3333333  +j 0 ",
        " "},
       {"Port 2 is terminated. Input port is port 1.", "Gamma In = .5  +j 0 ",
        "Normalized Zin =  3  +j 0 ", "Normalized Yin = .3333333  +j 0 "}},
      // A matched load is moved off the match, so the term stays finite.
      {"matched load",
       ravudad_keys("S", {"0,0", "1,0", "1,0", "0,0"}, "50", {"p2", "SL", "0,0", "n", "n", "x"}),
       {kTitle, "Zc= 50 ", "Gamma-L= 0 +j 0 ", "Normalized load impedance = 1 +j 0 ",
        "Normalized load admittance = 1 +j 0 ", "S11= 0 +j 0      S12= 1 +j 0 ",
        "S21= 1 +j 0      S22= 0 +j 0 ", "Port 2 is terminated. Input port is port 1.",
        "Gamma-in = 4.517404E-07  +j 0 ", "Normalized Zin =  1.000001  +j 0 ",
        "Normalized Yin = .999999  +j 0 ", " "},
       {"Port 2 is terminated. Input port is port 1.", "Gamma In = 4.517404E-07  +j 0 ",
        "Normalized Zin =  1.000001  +j 0 ", "Normalized Yin = .999999  +j 0 "}},
      // The open load: the term is -1 directly and no normalized load lines.
      {"open load",
       ravudad_keys("s", {".2,0", ".5,0", ".5,0", "0,0"}, "50", {"p2", "sl", "1,0", "n", "n", "x"}),
       {kTitle, "Zc= 50 ", "Gamma-L= 1 +j 0 ", "S11= .2 +j 0      S12= .5 +j 0 ",
        "S21= .5 +j 0      S22= 0 +j 0 ", "Port 2 is terminated. Input port is port 1.",
        "Gamma-in = .45  +j 0 ", "Normalized Zin =  2.636364  +j 0 ",
        "Normalized Yin = .3793103  +j 0 ", " "},
       {"Port 2 is terminated. Input port is port 1.", "Gamma In = .45  +j 0 ",
        "Normalized Zin =  2.636364  +j 0 ", "Normalized Yin = .3793103  +j 0 "}},
      // A matched load impedance is moved off the match by 1.000001, and that
      // is the load of the impedance description: Zin just above 250/3.
      {"impedance description",
       ravudad_keys("z", {"100,0", "50,0", "50,0", "100,0"}, "50",
                    {"p2", "ZL", "50,0", "n", "n", "x"}),
       {kTitle, "Zc= 50 ", "ZL= 50 +j 0 ", "Normalized load impedance = 1 +j 0 ",
        "Normalized load admittance = 1 +j 0 ", "Gamma-L= 0 +j 0 ",
        "Z11= 100 +j 0      Z12= 50 +j 0 ", "Z21= 50 +j 0      Z22= 100 +j 0 ",
        "Port 2 is terminated. Input port is port 1.", "Gamma-in = .25  +j 0 ",
        "Zin =  83.33334  +j 0 ", "Yin = .012  +j 0 ", " "},
       {"Port 2 is terminated. Input port is port 1.", "Gamma-in = .25  +j 0 ",
        "Zin =  83.33334  +j 0 ", "Yin = .012  +j 0 "}},
  };
  // The checks do not end the test, so one failing case still lets the others run; the label tells
  // which case a failure belongs to.
  for (const Case& c : cases) {
    const auto r = session::run("linekit1", session::keys(c.keys));
    EXPECT_EQ(r.exit_status, 0) << c.what;
    EXPECT_EQ(r.file("LDATA"), session::report(c.report)) << c.what;
    // A search rather than a comparison of the whole screen: the opening box and the prompts are
    // covered by the next test. The match ends with the answer to kAgain, which ties the results
    // to the end of the pass.
    EXPECT_NE(r.screen.find(screen_block(c.screen) + kAgain + "n\n"), std::string::npos)
        << c.what << "\n"
        << r.screen;
  }
}

// The keys are written out because a refused "x" comes before the good description "y". Port 1 is
// the terminated one, so the input is Y22 - Y12 * Y21 / (Y11 + YL) = .02 - .0001 / .02 = .015. Zin
// is its inverse, and Gamma-in is (66.67 - 50) / (66.67 + 50) = .1428571.
TEST(Ravudad, OpeningBoxDescriptionTextsAndAdmittanceOpenLoad) {
  // An open load on an admittance description has the load admittance 0.
  const auto r =
      session::run("linekit1", session::keys({"L", "x", "y", ".02,0", "-.01,0", "-.01,0", ".02,0",
                                              "50", "p1", "SL", "1,0", "n", "n", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  // A box row is 67 columns wide, and the 13 blanks of the gap complete the 80 of a screen row.
  const std::string stars(67, '*');
  const std::string gap = std::string(13, ' ') + "\n";  // the row is full: the screen breaks it
  // One unbroken piece from the box to the answer of kAgain, so an extra or missing line anywhere
  // in it fails the test. The heading on the matrix elements is 59 characters and takes 21 blanks
  // to fill its row.
  const std::string opening =
      "\f" + stars + "\n" + "*  Program RAVUDAD evaluates the input admittance, impedance, and *" +
      gap + "*  reflection coefficient for a terminated two port network. The  *\n" +
      "*  two port network can be described in terms of its admittance,  *" + gap +
      "*  impedance, or scattering matrix parameters. Either port 1 or   *\n" +
      "*  port 2 can be chosen as the terminated port.                   *\n" + stars + "\n\n\n" +
      kDescription + "x\n" + kInvalid + "\n" + kDescription + "y\n" +
      "For your choice Aij=Yij\n \n" +
      "THE TWO PORT DESCRIPTION IS IN TERMS OF MATRIX ELEMENTS Aij" + std::string(21, ' ') +
      "\nWHERE Aij CAN REPRESENT Yij, Zij, OR Sij.\n \n" +
      "Two port element A11, real and imaginary parts (Real A11, Imag. A11.)? .02,0\n" +
      "Two port element A12, real and imaginary parts (Real A12, Imag. A12.)? -.01,0\n" +
      "Two port element A21, real and imaginary parts (Real A21, Imag. A21.)? -.01,0\n" +
      "Two port element A22, real and imaginary parts (Real A22, Imag. A22.)? .02,0\n" +
      "Characteristic impedance of input and output transmission line (Zc)? 50\n" + kPort + "p1\n" +
      kForm + "SL\n" +
      "Real and imaginary parts of load reflection coefficient (Re Gamma-L, Im Gamma-L)\n? 1,0\n" +
      "Port 1 is terminated. Input port is port 2.\n" + "Gamma-in = .1428571  +j 0 \n" +
      " Zin =  66.66666  +j 0 \n" + " Yin = .015  +j 0 \n" + kAgain + "n\n";
  EXPECT_NE(r.screen.find(opening), std::string::npos) << r.screen;
  // The refused "x" leaves no trace in the report. The blank before Zin and Yin belongs to the
  // admittance description; the impedance description prints these lines without it.
  EXPECT_EQ(
      r.file("LDATA"),
      session::report({kTitle, "Zc= 50 ", "Gamma-L= 1 +j 0 ", "Y11= .02 +j 0      Y12=-.01 +j 0 ",
                       "Y21=-.01 +j 0      Y22= .02 +j 0 ",
                       "Port 1 is terminated. Input port is port 2.", "Gamma-in = .1428571  +j 0 ",
                       " Zin =  66.66666  +j 0 ", " Yin = .015  +j 0 ", " "}));
}

// Letter case matters in these answers: "P1" is refused where "p1" is taken, and "Yl" is refused
// although "YL" and "sl" are good. The second pass gives 100 - 50 * 50 / (100 + 50) = 83.33 for
// Zin.
TEST(Ravudad, TwoPassesWithRefusedAnswers) {
  // First pass: an open load on an impedance description leaves Z11; second
  // pass: the other port with a matched load.
  const auto r = session::run(
      "linekit1", session::keys(ravudad_keys(
                      "Z", {"100,0", "50,0", "50,0", "100,0"}, "50",
                      {"P1", "p2", "Yl", "sl", "1,0", "y", "p1", "zl", "50,0", "n", "n", "x"})));
  EXPECT_EQ(r.exit_status, 0);
  // The matrix is written again in each pass, after the load lines, so both passes expect the same
  // two lines.
  const std::vector<std::string> matrix = {"Z11= 100 +j 0      Z12= 50 +j 0 ",
                                           "Z21= 50 +j 0      Z22= 100 +j 0 "};
  // The title and Zc stand once at the top. Each pass then adds its own load, matrix and result
  // lines and closes with a blank one, and the second pass must not overwrite the first.
  EXPECT_EQ(r.file("LDATA"), session::report({kTitle,
                                              "Zc= 50 ",
                                              "Gamma-L= 1 +j 0 ",
                                              matrix[0],
                                              matrix[1],
                                              "Port 2 is terminated. Input port is port 1.",
                                              "Gamma-in = .3333333  +j 0 ",
                                              "Zin =  100  +j 0 ",
                                              "Yin = .01  +j 0 ",
                                              " ",
                                              "ZL= 50 +j 0 ",
                                              "Normalized load impedance = 1 +j 0 ",
                                              "Normalized load admittance = 1 +j 0 ",
                                              "Gamma-L= 0 +j 0 ",
                                              matrix[0],
                                              matrix[1],
                                              "Port 1 is terminated. Input port is port 2.",
                                              "Gamma-in = .25  +j 0 ",
                                              "Zin =  83.33334  +j 0 ",
                                              "Yin = .012  +j 0 ",
                                              " "}));
  // A refused answer brings the message and the same question again, not a return to an earlier
  // one. After "y" the port question follows at once, with no new prompt for the matrix or Zc.
  const std::string dialogue =
      kPort + "P1\n" + kInvalid + "\n" + kPort + "p2\n" + kForm + "Yl\n" + kInvalid + "\n" + kForm +
      "sl\n" +
      "Real and imaginary parts of load reflection coefficient (Re Gamma-L, Im Gamma-L)\n? 1,0\n" +
      screen_block({"Port 2 is terminated. Input port is port 1.", "Gamma-in = .3333333  +j 0 ",
                    "Zin =  100  +j 0 ", "Yin = .01  +j 0 "}) +
      kAgain + "y\n" + kPort + "p1\n" + kForm + "zl\n" +
      "Real and imaginary parts of load impedance (RL,XL)? 50,0\n" +
      screen_block({"Port 1 is terminated. Input port is port 2.", "Gamma-in = .25  +j 0 ",
                    "Zin =  83.33334  +j 0 ", "Yin = .012  +j 0 "}) +
      kAgain + "n\nDo you want a hard copy print out (y or n)? n\n";
  EXPECT_NE(r.screen.find(dialogue), std::string::npos) << r.screen;
}

// The load .02 and Y11 = -.02 add up to 0, the divisor of the input admittance. The keys end with
// the load because the program stops there and asks nothing more.
TEST(Ravudad, StopsWithTheReportKept) {
  // Port 1 terminated in an admittance that cancels Y11: W + A-term = 0.
  const auto r = session::run(
      "linekit1", session::keys(ravudad_keys("Y", {"-.02,0", ".01,0", ".01,0", ".02,0"}, "50",
                                             {"p1", "YL", ".02,0"})));
  EXPECT_EQ(r.exit_status, 1);
  session::expect_fatal_end(r, "(GL,BL)? .02,0", "Division by zero", "RAVUDAD");
  // The load and matrix lines are written before the division, so they survive the stop; no result
  // line and no closing blank line follow. The load is matched, .02 * 50 = 1, and this form prints
  // two blanks before that 1 where the impedance form prints one.
  EXPECT_EQ(
      r.file("LDATA"),
      session::report({kTitle, "Zc= 50 ", "YL= .02 +j 0 ", "Normalized load impedance =  1 +j 0 ",
                       "Normalized load admittance =  1 +j 0 ", "Gamma-L= 0 +j 0 ",
                       "Y11=-.02 +j 0      Y12= .01 +j 0 ", "Y21= .01 +j 0      Y22= .02 +j 0 "}));
}

}  // namespace
