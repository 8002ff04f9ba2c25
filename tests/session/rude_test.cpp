// RUDE through the Volume 1 menu: its screen, its report file "ADATA", its
// hard copy and the fatal errors of impossible lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"

namespace {

// First line of "ADATA" in each run here, those that end in a fatal error included; a line holding
// one blank follows it.
const std::string kTitle = "MICROSTRIP LINE PARAMETERS";
const std::string kAttenuation = "Do you want to evaluate the attenuation (y or n)? ";
// The last question of a run that does not fail. Its answer decides whether the report also goes
// to the printer.
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// A thickness of 0 is replaced by a thousandth of the strip width: the answers 1 and 0 are shown
// as W = 1 and T = .001. The expected figures belong to that replaced thickness.
TEST(RudeSession, OpeningBoxPromptsAndResults) {
  const auto r = session::run_module("A", {"1", "0", "1", "10,10", "n", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // The box is 61 columns wide, and the 19 blanks of the gap bring a row to the 80 of the screen.
  // Some rows end at their star without the gap, and the comparison keeps that difference.
  const std::string stars(61, '*');
  const std::string gap(19, ' ');
  const std::string expected =
      "\f" + stars + "\n" +
      "*  Program RUDE evaluates the quasi-TEM parameters of a     *" + gap + "\n" +
      "*  microstrip line (effective dielectric constant,          *" + gap + "\n" +
      "*  characteristic impedance, attenuation.)                  *\n" +
      "*  The dielectric constant along the substrate is called    *" + gap + "\n" +
      "*  Kappa and that perpendicular to the substrate is called  *" + gap + "\n" +
      "*  Kappa Y. Ke is the effective dielectric constant.        *\n" + stars + "\n\n\n" +
      "Strip width in mm.? 1\n"
      "Strip thickness in mm.? 0\n"
      "Substrate thickness in mm.? 1\n"
      "Kappa and kappa Y? 10,10\n"
      "W = 1         T = .001      H = 1         Kappa = 10    Kappa Y = 10 \n" +
      kAttenuation + "n\n" +
      "Ke= 6.748089  Zc= 48.48125 \n" + kHardCopy + "n\n";
  // The whole module screen must match, so any extra output fails, not just a wrong figure.
  EXPECT_EQ(session::module_screen(r), expected);
  // The file gives the input line with its units, while the screen shows the bare numbers.
  EXPECT_EQ(r.file("ADATA"),
            session::report({kTitle, " ",
                             "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
                             "Ke= 6.748089  Zc= 48.48125 "}));
  // With "n" for the hard copy nothing may reach the printer, although the report file has been
  // written.
  EXPECT_EQ(r.printer, "");
}

// Lines without attenuation: any answer but "y" to the attenuation question
// goes straight to Ke and Zc.
TEST(RudeSession, LineFiguresWithoutAttenuation) {
  struct Case {
    const char* what;
    std::vector<std::string> data;  // W, T, H, kappa and kappa Y
    std::string answer;
    // The input line is needed twice because the units change its spacing; the Ke and Zc line is
    // the same in both places.
    std::string file_input, screen_input, result;
  };
  // Items start at multiples of 14 columns. "W = .1591551 mm." takes 16, so T moves on to column
  // 28 in the file, while on the screen the same width without its unit takes 12 and T stays at
  // 14. The width typed as .159155071 is shown with seven digits.
  const std::vector<Case> cases = {
      {"wide strip on a low-constant substrate", {"3", "0", "1", "2.2,2.2"}, "n",
       "W = 3 mm.     T = .003 mm.  H = 1 mm.     Kappa = 2.2   Kappa Y = 2.2 ",
       "W = 3         T = .003      H = 1         Kappa = 2.2   Kappa Y = 2.2 ",
       "Ke= 1.868196  Zc= 51.09437 "},
      {"upper-case Y counts as no", {"1", "0", "1", "10,10"}, "Y",
       "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = 1         T = .001      H = 1         Kappa = 10    Kappa Y = 10 ",
       "Ke= 6.748089  Zc= 48.48125 "},
      {"anisotropic substrate", {"1", ".01", "1", "9.4,11.6"}, "n",
       "W = 1 mm.     T = .01 mm.   H = 1 mm.     Kappa = 9.4   Kappa Y = 11.6 ",
       "W = 1         T = .01       H = 1         Kappa = 9.4   Kappa Y = 11.6 ",
       "Ke= 7.429845  Zc= 45.78259 "},
      {"narrow strip", {".1", ".01", "1", "10,10"}, "n",
       "W = .1 mm.    T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = .1        T = .01       H = 1         Kappa = 10    Kappa Y = 10 ",
       "Ke= 6.023489  Zc= 102.0352 "},
      {"W/H exactly .5/pi takes the narrow-strip width", {".159155071", ".01", "1", "10,10"}, "n",
       "W = .1591551 mm.            T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = .1591551  T = .01       H = 1         Kappa = 10    Kappa Y = 10 ",
       "Ke= 6.120451  Zc= 91.48381 "},
      // The effective width ratio comes out exactly 1: the width function
      // takes its logarithm form there.
      {"effective width ratio exactly 1", {".97493273", ".01", "1", "10,10"}, "n",
       "W = .9749327 mm.            T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = .9749327  T = .01       H = 1         Kappa = 10    Kappa Y = 10 ",
       "Ke= 6.728044  Zc= 48.81274 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The line data is copied, then the attenuation and hard copy answers are added in the order
    // the program asks for them.
    std::vector<std::string> answers = c.data;
    answers.push_back(c.answer);
    answers.push_back("n");
    const auto r = session::run_module("A", answers);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.file("ADATA"), session::report({kTitle, " ", c.file_input, c.result}));
    // The anchor is the last prompt of the line data with its answer, data[3], so the lines
    // checked are those printed once the input is complete.
    session::expect_lines_after(r, "Kappa and kappa Y? " + c.data[3],
                                {c.screen_input, kAttenuation + c.answer, c.result, kHardCopy + "n"});
  }
}

// The total is the sum of the two parts: .004470249 + .02951054 = .03398079. The thickness .01 is
// not zero and is used as typed.
TEST(RudeSession, AttenuationAndHardCopy) {
  const auto r = session::run_module("A", {"1", ".01", "1", "10,10", "y", ".0002", "10", "y"});
  EXPECT_EQ(r.exit_status, 0);
  // The loss tangent is asked first, but the frequency is printed first. "Freq.= 10 GHz." fills
  // its 14 columns exactly, so the loss tangent starts at column 28 rather than 14.
  const std::vector<std::string> file = {
      kTitle,
      " ",
      "W = 1 mm.     T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
      "Freq.= 10 GHz.              Loss tangent = .0002 ",
      "Dielectric attenuation = 4.470249E-03 dB./cm.",
      "Conductor attenuation = 2.951054E-02 dB./cm.",
      "Total attenuation = 3.398079E-02 dB./cm.",
      "Ke= 6.742631  Zc= 48.05909 ",
  };
  EXPECT_EQ(r.file("ADATA"), session::report(file));
  // The screen drops "GHz." from the frequency line, which brings the loss tangent back to column
  // 14. The attenuation lines keep their units here.
  session::expect_lines_after(r, "Kappa and kappa Y? 10,10",
                              {
                                  "W = 1         T = .01       H = 1         Kappa = 10    Kappa Y = 10 ",
                                  kAttenuation + "y",
                                  "Loss tangent? .0002",
                                  "Frequency in GHz. ? 10",
                                  "Freq.= 10     Loss tangent = .0002 ",
                                  "Dielectric attenuation = 4.470249E-03 dB./cm.",
                                  "Conductor attenuation = 2.951054E-02 dB./cm.",
                                  "Total attenuation = 3.398079E-02 dB./cm.",
                                  "Ke= 6.742631  Zc= 48.05909 ",
                                  kHardCopy + "y",
                              });
  // The hard copy: each line without its leading and trailing blanks, the
  // blank line as an empty one.
  EXPECT_EQ(r.printer, session::printed({
                           kTitle,
                           "",
                           "W = 1 mm.     T = .01 mm.   H = 1 mm.     Kappa = 10    Kappa Y = 10",
                           "Freq.= 10 GHz.              Loss tangent = .0002",
                           "Dielectric attenuation = 4.470249E-03 dB./cm.",
                           "Conductor attenuation = 2.951054E-02 dB./cm.",
                           "Total attenuation = 3.398079E-02 dB./cm.",
                           "Ke= 6.742631  Zc= 48.05909",
                       }));
}

// A line that no formula can take ends the program; "ADATA" keeps the title,
// the blank line and the input line written before the failing step.
TEST(RudeSession, FatalErrorsKeepTheInputLine) {
  // The answers stop at the last one the program reads before it fails. The last screen line tells
  // how far it got.
  struct Case {
    std::vector<std::string> answers;
    std::string message, file_input, last_screen_line;
  };
  // The first three fail right after the input line, before the attenuation question. The fourth
  // gets through the frequency prompt, yet its report has no frequency line, as the stop comes
  // before that is written. With W = 0 the replaced thickness is 0 as well, a thousandth of
  // nothing.
  const std::vector<Case> cases = {
      {{"0", "0", "1", "10,10"}, "Division by zero",
       "W = 0 mm.     T = 0 mm.     H = 1 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = 0         T = 0         H = 1         Kappa = 10    Kappa Y = 10 "},
      {{"1", "0", "0", "10,10"}, "Division by zero",
       "W = 1 mm.     T = .001 mm.  H = 0 mm.     Kappa = 10    Kappa Y = 10 ",
       "W = 1         T = .001      H = 0         Kappa = 10    Kappa Y = 10 "},
      {{"1", "0", "1", "-10,10"}, "Illegal function call",
       "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa =-10    Kappa Y = 10 ",
       "W = 1         T = .001      H = 1         Kappa =-10    Kappa Y = 10 "},
      // kappa = 1 makes the dielectric loss divide by zero.
      {{"1", "0", "1", "1,1", "y", ".0002", "10"}, "Division by zero",
       "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa = 1     Kappa Y = 1 ",
       "Frequency in GHz. ? 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_input);
    const auto r = session::run_module("A", c.answers);
    // The file must end with the input line: a result or frequency line after it would mean that
    // the stop came too late.
    EXPECT_EQ(r.file("ADATA"), session::report({kTitle, " ", c.file_input}));
    session::expect_fatal_end(r, c.last_screen_line, c.message, "RUDE");
  }
}

}  // namespace
