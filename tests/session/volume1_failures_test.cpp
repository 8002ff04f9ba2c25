// The stops of the Volume 1 modules that their other session tests leave
// out: for each impossible line, the keyboard script, the fatal message and
// where it came, and what the report file holds afterwards (the lines
// written before the stop, a line being written left open, then the end
// mark; or, for a stop before the file is opened, the file of an earlier
// run as it was). Expected numbers are worked by hand in single precision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"

namespace {

using session::kEarlierReport;
using session::operator+;

// One impossible input and all that it must leave behind. The expected screen and file are kept
// apart because they can disagree: the last screen line is often a prompt with its answer, which
// the file never receives, and the file may still be the earlier one.
struct Stop {
  const char* what;
  // Two numbers read by one prompt share a string with a comma, as in "10,0".
  std::vector<std::string> answers;  // after the menu letter
  std::string last_line;             // the screen line before the message
  const char* message;
  // Compared byte for byte, end mark included, so it is built with report(), with written() plus a
  // mark, or is the earlier report itself.
  std::string file;                  // the report file's bytes after the stop
  // Left out in most cases; the Rovavev cases set it, since their stop comes in the middle of a
  // row.
  bool line_open = false;            // last_line was left open by the stop
};

// Each case run from the menu with an earlier report file in place.
void expect_stops(const std::string& letter, const std::string& module,
                  const std::vector<Stop>& cases) {
  // One set of options serves all the cases, so each run begins with the same earlier report. That
  // makes the two outcomes distinct: a stop before the opening leaves this text, and a stop after
  // it leaves a new file.
  session::Options options;
  options.files[letter + "DATA"] = kEarlierReport;
  for (const Stop& c : cases) {
    // Names the module and the case in a failure message, as all the cases of a test share the
    // checks below.
    SCOPED_TRACE(module + ": " + c.what);
    const auto r = session::run_module(letter, c.answers, options);
    if (c.line_open) {
      // The message's own line break ends the open line.
      EXPECT_EQ(r.exit_status, 1);
      // The message must follow last_line directly, with nothing put between them, so trailing
      // blanks in last_line count.
      session::expect_ends_with(r.screen, c.last_line + session::fatal_end(c.message, module));
    } else {
      session::expect_fatal_end(r, c.last_line, c.message, module);
    }
    EXPECT_EQ(r.file(letter + "DATA"), c.file);
  }
}

// The report lines without the end mark (as printed): what was written
// before a line that the stop left open.
std::string written(const std::vector<std::string>& lines) { return session::printed(lines); }

TEST(Volume1Failures, Rude) {
  const std::string title = "MICROSTRIP LINE PARAMETERS";
  // The answers are W, T, H and the pair Kappa, Kappa Y. T = 0 is shown as .001. The first stop
  // comes after the input has been echoed, so its last line is that echo and not a prompt. In both
  // cases the file holds the input line and no result, even when the run got as far as the
  // frequency.
  expect_stops("A", "RUDE", {
      {"kappa Y = 0 divides the equivalent thickness", {"1", "0", "1", "10,0"},
       "W = 1         T = .001      H = 1         Kappa = 10    Kappa Y = 0 ", "Division by zero",
       session::report({title, " ",
                        "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa = 10    Kappa Y = 0 "})},
      {"a negative frequency reaches the surface resistance's root",
       {"1", "0", "1", "10,10", "y", ".0002", "-10"}, "Frequency in GHz. ? -10",
       "Illegal function call",
       session::report({title, " ",
                        "W = 1 mm.     T = .001 mm.  H = 1 mm.     Kappa = 10    Kappa Y = 10 "})},
  });
}

TEST(Volume1Failures, Dodur) {
  const std::string title = "MICROSTRIP EFFECTIVE DIELECTRIC CONSTANT vs. FREQUENCY";
  const std::string steps = "Number of frequency steps, less than 25? 4";
  // The answers are W, H, Kappa, the frequency step and the number of steps. W = 0 makes u = 0.
  // With Kappa = .5 the static value Ke(0) is below 1, so Ke(0) - 1 is negative under the root.
  // Both stops come after the input line was filed.
  expect_stops("B", "DODUR", {
      {"W = 0: 12 / u", {"0", "1", "10", "5", "4"}, steps, "Division by zero",
       session::report(
           {title, " ", "W = 0 mm.     H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 5 "})},
      {"kappa below 1: the root of Ke(0) - 1", {"1", "1", ".5", "5", "4"}, steps,
       "Illegal function call",
       session::report(
           {title, " ", "W = 1 mm.     H = 1 mm.     Kappa = .5    Freq. Step in GHz.= 5 "})},
  });
}

// Everything is computed before "CDATA" is opened.
TEST(Volume1Failures, Ruzir) {
  const std::string prompt = "Dielectric constant of substrate? ";
  // W is the first answer, H the third and Kappa the fourth. Each case sets one of them to 0 and
  // keeps the others harmless, so that the zero under test is the one that stops the run.
  expect_stops("C", "RUZIR", {
      {"H = 0", {"1", "1", "0", "10"}, prompt + "10", "Division by zero", kEarlierReport},
      {"W = 0: 12 / u", {"0", "1", "1", "10"}, prompt + "10", "Division by zero", kEarlierReport},
      {"kappa = 0: 1 / kappa squared", {"1", "1", "1", "0"}, prompt + "0", "Division by zero",
       kEarlierReport},
  });
}

TEST(Volume1Failures, Zodo) {
  const std::string prompt = "Dielectric constant Kappa ? ";
  // The answers are W, T, 2H and Kappa. The first four cases stop in the impedance, before the
  // file is opened. The negative thickness passes through the impedance and fails later, in the
  // conductor loss, so by then the file holds the input and Zc. Its minus sign takes the place of
  // the blank before a positive number: T =-.01.
  expect_stops("D", "ZODO", {
      {"2H = 0", {"2", "0", "0", "2.2"}, prompt + "2.2", "Division by zero", kEarlierReport},
      {"W = 0: k = 1", {"0", "0", "4", "2.2"}, prompt + "2.2", "Division by zero", kEarlierReport},
      {"Kappa = 0", {"2", "0", "4", "0"}, prompt + "0", "Division by zero", kEarlierReport},
      {"negative Kappa", {"2", "0", "4", "-2.2"}, prompt + "-2.2", "Illegal function call",
       kEarlierReport},
      {"negative thickness, reached by the conductor loss",
       {"2", "-.01", "4", "2.2", "y", ".001", "10"}, "Frequency in GHz. ? 10",
       "Illegal function call",
       session::report({"STRIP LINE PARAMETERS", " ",
                        "W = 2 mm.     T =-.01 mm.   2H = 4 mm.    Kappa = 2.2 ",
                        "Characteristic impedance Zc = 67.75852 "})},
  });
}

// The coplanar strips are computed before "EDATA" is opened.
TEST(Volume1Failures, Dozod) {
  const std::string prompt = "Dielectric constant Kappa ? ";
  // The answers are W, T, S, 2H and Kappa, one more than for ZODO. The thickness 5 exceeds the
  // spacing 4. In the last case the title says that T stays 0: a value derived from W cannot lift
  // it when W is 0 as well, and the message is then the illegal call, not the division.
  expect_stops("E", "DOZOD", {
      {"2H = 0", {"2", "0", ".5", "0", "2.2"}, prompt + "2.2", "Division by zero", kEarlierReport},
      {"S = 0: 1 / tanh-term", {"2", "0", "0", "4", "2.2"}, prompt + "2.2", "Division by zero",
       kEarlierReport},
      {"Kappa = 0", {"2", "0", ".5", "4", "0"}, prompt + "0", "Division by zero", kEarlierReport},
      {"strip thicker than 2H", {"2", "5", ".5", "4", "2.2"}, prompt + "2.2",
       "Illegal function call", kEarlierReport},
      {"negative Kappa", {"2", "0", ".5", "4", "-2.2"}, prompt + "-2.2", "Illegal function call",
       kEarlierReport},
      {"W and T both 0: T stays 0", {"0", "0", ".5", "4", "2.2"}, prompt + "2.2",
       "Illegal function call", kEarlierReport},
  });
}

TEST(Volume1Failures, Vez) {
  const std::string prompt = "Dielectric constant Kappa ? ";
  // The answers are W, S, T, H and Kappa. With W = S = 0 the modulus S / (2W + S) is 0 / 0. For
  // Kappa = -9.8, 1 + .4687892 x (-10.8) is about -4.06, which has no root. For H = .005 the
  // exponent pi (2W + S) / (4H) is about 126, beyond the 88 or so that single precision can take.
  // A thickness of -.003 files the same impedance as .003, since T enters only with the conductor
  // loss.
  expect_stops("F", "VEZ", {
      {"W and S both 0", {"0", "0", ".003", ".635", "9.8"}, prompt + "9.8", "Division by zero",
       kEarlierReport},
      {"H = 0", {".2", ".4", ".003", "0", "9.8"}, prompt + "9.8", "Division by zero", kEarlierReport},
      {"S = 0: k = 0", {".2", "0", ".003", ".635", "9.8"}, prompt + "9.8", "Division by zero",
       kEarlierReport},
      {"W = 0: k = 1", {"0", ".4", ".003", ".635", "9.8"}, prompt + "9.8", "Division by zero",
       kEarlierReport},
      {"negative Kappa Eff.", {".2", ".4", ".003", ".635", "-9.8"}, prompt + "-9.8",
       "Illegal function call", kEarlierReport},
      {"very wide for its substrate: exp overflows", {".2", ".4", ".003", ".005", "9.8"},
       prompt + "9.8", "Overflow", kEarlierReport},
      {"negative thickness, reached by the conductor loss",
       {".2", ".4", "-.003", ".635", "9.8", "y", ".001", "10"}, "Frequency in GHz. ? 10",
       "Illegal function call",
       session::report(
           {"COPLANAR WAVEGUIDE PARAMETERS", " ",
            "W = .2 mm.    S = .4 mm.    T =-.003 mm.  H = .635 mm.  Kappa = 9.8 ",
            "Kappa Eff.= 5.125346    q = .4687892     Characteristic impedance Zc = 53.25604 "})},
  });
}

// The rows are computed before "HDATA" is opened.
TEST(Volume1Failures, Dazivi) {
  // The step of -.5 takes the frequencies below cutoff, where the root has a negative argument. As
  // the rows come before the file, even a partly computed table leaves no trace in it.
  expect_stops("H", "DAZIVI", {
      {"negative step: rows below cutoff", {"2.54", "y", "-.5", "2"},
       "Number of steps (Less than 21)? 2", "Illegal function call", kEarlierReport},
  });
}

TEST(Volume1Failures, Zorizad) {
  // The answer y asks for the table. The stop comes at its first row, after the S/b line was
  // completed on screen and in the file, so the line is not open and report() can close the file
  // as usual.
  expect_stops("I", "ZORIZAD", {
      {"zero width, table mode", {"0", "1.016", "y"}, "S/b = .1 ", "Division by zero",
       session::report({"RIDGE WAVEGUIDE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a).", " ",
                        "Normalized cutoff wavelength = Cutoff wavelenght/Guide width",
                        "Waveguide width a = 0 cm.   Waveguide height b = 1.016 cm.",
                        "Ridge width = 0.1n*a in 9 steps", "S/b = .1 "})},
  });
}

// Each row's line is left open after its gap ratio when the stop comes.
TEST(Volume1Failures, Rovavev) {
  const std::vector<std::string> titles = {
      "FIN LINE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a).", " ",
      "Normalized cutoff wavelength = Cutoff wavelength/Guide width."};
  // Builds the file of an interrupted row. The row is added after the finished lines without a
  // line break, and the end mark follows it directly. The strings a and b bring their own blanks,
  // as a printed number does.
  auto file = [&](const std::string& a, const std::string& b, const std::string& row) {
    std::vector<std::string> lines = titles;
    lines.push_back("Waveguide width = " + a + "cm.");
    lines.push_back("Waveguide height =" + b + "cm.");
    return written(lines) + row + "\x1a";
  };
  // The answers are a, b, then y for the table or n and a gap S. In the last case S/b = .6 / 1.2 =
  // .5, the same row heading as .5 / 1. There 4 b^2 / (a^2 x^2) is 4 x 1.44 / 4 = 1.44 at x = 2,
  // so 1 - 1.44 = -.44 goes under the root.
  expect_stops("J", "ROVAVEV", {
      {"zero width", {"0", "1.016", "y"}, "S/b = .1      ", "Division by zero",
       file(" 0 ", " 1.016 ", "S/b = .1      "), true},
      // 4 b^2 / (a^2 x^2) is 1 at the first trial x = 2.
      {"height equal to the width: the root of G1 is 0", {"1", "1", "n", ".5"}, "S/b = .5      ",
       "Division by zero", file(" 1 ", " 1 ", "S/b = .5      "), true},
      {"height above the width: the root of G1 is negative", {"1", "1.2", "n", ".6"},
       "S/b = .5      ", "Illegal function call", file(" 1 ", " 1.2 ", "S/b = .5      "), true},
  });
}

// Before its results "KDATA" is not opened. The loads are chosen so that the
// zero comes exactly: Z0 = 64 makes Y0 = 2^-6, and theta = 2^-13 is its own
// tangent in single precision.
TEST(Volume1Failures, Diziz) {
  const std::string length = "Electrical length of transmission line in radians? ";
  const std::string tiny = ".0001220703125";  // 2^-13
  // The first three answers are YL, ZL and the reflection, with 0,0 for those not given; then Z0
  // and the length. For the short, BL t = 128 x 2^-13 = 2^-6 = Y0. For the open, BL = -2^-6 x
  // 2^-13 = -2^-19, the long decimal. A length of 0 makes Zin = ZL. In the last case Yin = 1/64
  // meets a shunt of -1/64, so the sum is 0; by then the results are filed.
  expect_stops("K", "DIZIZ", {
      {"reflection -1: the first division", {"0,0", "0,0", "-1,0", "50", "1"}, length + "1",
       "Division by zero", kEarlierReport},
      {"reflection +1: YL = 0", {"0,0", "0,0", "1,0", "50", "1"}, length + "1",
       "Division by zero", kEarlierReport},
      {"a short at the input: GL = 0 and BL t = Y0", {"0,128", "0,0", "0,0", "64", tiny},
       length + tiny, "Division by zero", kEarlierReport},
      {"an open at the input: BL = -Y0 t, so Yin = 0",
       {"0,-.0000019073486328125", "0,0", "0,0", "64", tiny}, length + tiny, "Division by zero",
       kEarlierReport},
      {"Zin = -Z0", {"0,0", "-64,0", "0,0", "64", "0"}, length + "0", "Division by zero",
       kEarlierReport},
      {"a pure reactance: the magnitude is exactly 1", {"0,0", "0,64", "0,0", "64", "0"},
       length + "0", "Division by zero", kEarlierReport},
      {"a shunt admittance that cancels Yin",
       {"0,0", "64,0", "0,0", "64", "0", "n", "y", "-.015625,0"},
       "Real and imaginary parts of shunt admittance (G,B). -.015625,0", "Division by zero",
       session::report({"TERMINATED TRANSMISSION LINE", " ", "ZL = 64 +j 0 ", "YL = .015625 +j 0 ",
                        "Gamma-L = 0 +j 0 ", "Electrical length of line = 0 rads.",
                        "Zin = 64 +j 0 ", "Yin = .015625 +j 0 ", "Gamma-in = 0 +j 0 ",
                        "VSWR = 1 ", "Shunt admittance = -.015625 +j 0 "})},
  });
}

// "LDATA" is opened before the first prompt.
TEST(Volume1Failures, Ravudad) {
  const std::string title = "             RAVUDAD NETWORK";
  // A network of zeros, for the stops that come from Zc or the load and do not depend on the
  // elements.
  const std::vector<std::string> zeros = {"0,0", "0,0", "0,0", "0,0"};
  // The description, its four elements, Zc, then the pass.
  auto keys = [](const std::string& description, const std::vector<std::string>& elements,
                 const std::string& zc, const std::vector<std::string>& pass) {
    // The order is that of the prompts. An empty pass is used when Zc itself stops the run.
    return session::Lines{description} + elements + session::Lines{zc} + pass;
  };
  const std::string admittance = "Real and imaginary parts of load admittance (GL,BL)? ";
  const std::string impedance = "Real and imaginary parts of load impedance (RL,XL)? ";
  const std::string reflection = "? ";  // the reflection prompt fills its first row
  // The load 1/64 on Zc = 64 is exactly matched: normalized value 1, reflection 0. Both admittance
  // cases with Q file these lines before they stop.
  const std::vector<std::string> y64 = {
      "Zc= 64 ", "YL= .015625 +j 0 ", "Normalized load impedance =  1 +j 0 ",
      "Normalized load admittance =  1 +j 0 ", "Gamma-L= 0 +j 0 "};
  // The first list holds the load lines and the second the matrix lines. An empty second list
  // states that the run stopped before the matrix was filed.
  auto with = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return session::report(session::Lines{title} + a + b);
  };
  // The p1 cases stop while the load is converted: for ZL = -50, z + 1 = 0 before the normalized
  // admittance is filed. The p2 cases reach the input side. With Y12 = Y21 = 0, Q is just Y11, so
  // -1/64 + Yc = 0. A through line with load reflection 1 gives Q = 1 and 1 - Q = 0; that load,
  // being open, files no normalized lines. With S11 = -1, 1 + Q = 0 makes zin = 0, which cannot be
  // inverted.
  expect_stops("L", "RAVUDAD", {
      {"Zc = 0", keys("Y", zeros, "0", {}),
       "Characteristic impedance of input and output transmission line (Zc)? 0",
       "Division by zero", session::report({title})},
      {"load admittance 0", keys("Y", zeros, "50", {"p1", "YL", "0,0"}), admittance + "0,0",
       "Division by zero", with({"Zc= 50 ", "YL= 0 +j 0 "}, {})},
      {"load impedance 0", keys("Y", zeros, "50", {"p1", "ZL", "0,0"}), impedance + "0,0",
       "Division by zero",
       with({"Zc= 50 ", "ZL= 0 +j 0 ", "Normalized load impedance = 0 +j 0 "}, {})},
      {"ZL = -Zc", keys("Y", zeros, "50", {"p1", "ZL", "-50,0"}), impedance + "-50,0",
       "Division by zero",
       with({"Zc= 50 ", "ZL=-50 +j 0 ", "Normalized load impedance =-1 +j 0 "}, {})},
      {"load reflection -1", keys("Y", zeros, "50", {"p1", "SL", "-1,0"}), reflection + "-1,0",
       "Division by zero", with({"Zc= 50 ", "Gamma-L=-1 +j 0 "}, {})},
      {"admittance description, Q = -Yc",
       keys("Y", {"-.015625,0", "0,0", "0,0", "0,0"}, "64", {"p2", "YL", ".015625,0"}),
       admittance + ".015625,0", "Division by zero",
       with(y64, {"Y11=-.015625 +j 0      Y12= 0 +j 0 ", "Y21= 0 +j 0      Y22= 0 +j 0 "})},
      {"admittance description, Q = 0", keys("Y", zeros, "64", {"p2", "YL", ".015625,0"}),
       admittance + ".015625,0", "Division by zero",
       with(y64, {"Y11= 0 +j 0      Y12= 0 +j 0 ", "Y21= 0 +j 0      Y22= 0 +j 0 "})},
      {"impedance description, Q = -Zc",
       keys("Z", {"-64,0", "0,0", "0,0", "0,0"}, "64", {"p2", "ZL", "128,0"}),
       impedance + "128,0", "Division by zero",
       with({"Zc= 64 ", "ZL= 128 +j 0 ", "Normalized load impedance = 2 +j 0 ",
             "Normalized load admittance = .5 +j 0 ", "Gamma-L= .3333333 +j 0 "},
            {"Z11=-64 +j 0      Z12= 0 +j 0 ", "Z21= 0 +j 0      Z22= 0 +j 0 "})},
      {"scattering description, Q = 1: a through line left open",
       keys("S", {"0,0", "1,0", "1,0", "0,0"}, "50", {"p2", "SL", "1,0"}), reflection + "1,0",
       "Division by zero",
       with({"Zc= 50 ", "Gamma-L= 1 +j 0 "},
            {"S11= 0 +j 0      S12= 1 +j 0 ", "S21= 1 +j 0      S22= 0 +j 0 "})},
      {"scattering description, Q = -1: zin = 0",
       keys("S", {"-1,0", "0,0", "0,0", "0,0"}, "50", {"p2", "SL", ".5,0"}), reflection + ".5,0",
       "Division by zero",
       with({"Zc= 50 ", "Gamma-L= .5 +j 0 ", "Normalized load impedance = 3 +j 0 ",
             "Normalized load admittance = .3333333 +j 0 "},
            {"S11=-1 +j 0      S12= 0 +j 0 ", "S21= 0 +j 0      S22= 0 +j 0 "})},
  });
}

}  // namespace
