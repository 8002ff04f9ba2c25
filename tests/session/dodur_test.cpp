// DODUR through the Volume 1 menu: the dispersion table on the screen and in
// "BDATA", the step count, the hard copy and the fatal errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "expect.h"
#include "runner.h"

namespace {

using session::operator+;

const std::string kTitle = "MICROSTRIP EFFECTIVE DIELECTRIC CONSTANT vs. FREQUENCY";
const std::string kSteps = "Number of frequency steps, less than 25? ";
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// The header is always four lines: the title, a line of one blank, the input and the static
// values. The step count test relies on that number.
std::vector<std::string> with_header(const std::string& input, const std::string& statics,
                                     const std::vector<std::string>& steps) {
  return session::Lines{kTitle, " ", input, statics} + steps;
}

// Four steps of 5 GHz give rows at 5, 10, 15 and 20 GHz: the first row lies one step up, and there
// is no row at zero frequency. The static value, Ke(0), appears in the file but not on the screen.
TEST(DodurSession, OpeningBoxPromptsAndTable) {
  const auto r = session::run_module("B", {".635", ".635", "9.8", "5", "4", "Y"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(63, '*');
  // The box is 63 characters wide, and 17 blanks fill such a row up to 80 columns.
  const std::string gap(17, ' ');
  const std::string expected =
      "\f" + stars + "\n" +
      "*  Program DODUR calculates the effective dielectric          *" + gap + "\n" +
      "*  constant as a function of frequency for a microstrip line  *" + gap + "\n" +
      "*  using Kobayashi's formula.Kappa is the dielectric constant *\n" +
      "*  of the substrate and Ke(f) is the effective dielectric     *\n" +
      "*  constant at the frequency f.                               *\n" + stars + "\n\n\n" +
      "Strip width in mm.? .635\n"
      "Substrate thickness in mm.? .635\n"
      "Substrate dielectric constant? 9.8\n"
      "Frequency step in GHz.? 5\n" +
      kSteps + "4\n" +
      "Freq. = 5     Ke(f)= 6.73518 \n"
      "Freq. = 10     Ke(f)= 6.93276 \n"
      "Freq. = 15     Ke(f)= 7.157876 \n"
      "Freq. = 20     Ke(f)= 7.385414 \n" +
      kHardCopy + "Y\n";
  EXPECT_EQ(session::module_screen(r), expected);
  // The file's columns start every 14 characters. "Freq.= 5 GHz." has 13, so one blank brings
  // Ke(f) to the second column; "Freq.= 10 GHz." has 14 and fills its column, so Ke(f) moves on to
  // the next one, at 28. The uneven gaps in the expected rows are therefore right and must not be
  // lined up.
  EXPECT_EQ(r.file("BDATA"),
            session::report(with_header("W = .635 mm.  H = .635 mm.  Kappa = 9.8   Freq. Step in GHz.= 5 ",
                                        "W/H = 1       Kappa = 9.8   Ke(0) = 6.62034 ",
                                        {"Freq.= 5 GHz. Ke(f)= 6.73518 ",
                                         "Freq.= 10 GHz.              Ke(f)= 6.93276 ",
                                         "Freq.= 15 GHz.              Ke(f)= 7.157876 ",
                                         "Freq.= 20 GHz.              Ke(f)= 7.385414 "})));
  EXPECT_EQ(r.printer, "");  // "Y" is no
}

TEST(DodurSession, NarrowStripsAndTheExponentLimit) {
  // The same figures are listed twice, once as the screen words them and once as the file does,
  // since the two differ in both text and spacing.
  struct Case {
    const char* what;
    std::vector<std::string> data;  // W, H, kappa, df, N
    std::string input, statics;
    std::vector<std::string> screen, file;
  };
  // The second case sits on the boundary itself, with W/H = .7 / 1, so a comparison that left out
  // equality would give different figures. The third multiplies a step of 20 by 5 to reach 100
  // GHz.
  const std::vector<Case> cases = {
      {"narrow strip: the exponent grows with frequency", {".5", "1", "10", "10", "3"},
       "W = .5 mm.    H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 10 ",
       "W/H = .5      Kappa = 10    Ke(0) = 6.445 ",
       {"Freq. = 10     Ke(f)= 6.908441 ", "Freq. = 20     Ke(f)= 7.521516 ",
        "Freq. = 30     Ke(f)= 8.056391 "},
       {"Freq.= 10 GHz.              Ke(f)= 6.908441 ", "Freq.= 20 GHz.              Ke(f)= 7.521516 ",
        "Freq.= 30 GHz.              Ke(f)= 8.056391 "}},
      {"W/H exactly .7 is still narrow", {".7", "1", "10", "10", "2"},
       "W = .7 mm.    H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 10 ",
       "W/H = .7      Kappa = 10    Ke(0) = 6.572676 ",
       {"Freq. = 10     Ke(f)= 7.105454 ", "Freq. = 20     Ke(f)= 7.748765 "},
       {"Freq.= 10 GHz.              Ke(f)= 7.105454 ", "Freq.= 20 GHz.              Ke(f)= 7.748765 "}},
      {"the exponent is held at 2.32 at 100 GHz", {".01", "1", "10", "20", "5"},
       "W = .01 mm.   H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 20 ",
       "W/H = .01     Kappa = 10    Ke(0) = 5.806268 ",
       {"Freq. = 20     Ke(f)= 6.475529 ", "Freq. = 40     Ke(f)= 7.618621 ",
        "Freq. = 60     Ke(f)= 8.525501 ", "Freq. = 80     Ke(f)= 9.092588 ",
        "Freq. = 100     Ke(f)= 9.419114 "},
       {"Freq.= 20 GHz.              Ke(f)= 6.475529 ", "Freq.= 40 GHz.              Ke(f)= 7.618621 ",
        "Freq.= 60 GHz.              Ke(f)= 8.525501 ", "Freq.= 80 GHz.              Ke(f)= 9.092588 ",
        "Freq.= 100 GHz.             Ke(f)= 9.419114 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case is const, so the hard copy answer is added to a copy of its data.
    std::vector<std::string> answers = c.data;
    answers.push_back("n");
    const auto r = session::run_module("B", answers);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.file("BDATA"), session::report(with_header(c.input, c.statics, c.file)));
    std::vector<std::string> screen = c.screen;
    // The hard copy question has to follow the last row directly, so a row too many is caught as
    // well as one that is missing.
    screen.push_back(kHardCopy + "n");
    // data[4] is the step count as typed, which the screen echoes behind the prompt. The order of
    // the answers in data therefore matters here too.
    session::expect_lines_after(r, kSteps + c.data[4], screen);
  }
}

// A lower case "y" is what starts the printing; the opening test answers "Y" and gets an empty
// printer.
TEST(DodurSession, HardCopyPrintsTheTable) {
  const auto r = session::run_module("B", {".5", "1", "10", "10", "3", "y"});
  EXPECT_EQ(r.exit_status, 0);
  // Each report line is one field: leading and trailing blanks dropped, the
  // blank line printed empty.
  EXPECT_EQ(r.printer, session::printed({
                           kTitle,
                           "",
                           "W = .5 mm.    H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 10",
                           "W/H = .5      Kappa = 10    Ke(0) = 6.445",
                           "Freq.= 10 GHz.              Ke(f)= 6.908441",
                           "Freq.= 20 GHz.              Ke(f)= 7.521516",
                           "Freq.= 30 GHz.              Ke(f)= 8.056391",
                       }));
}

// More than 25 steps make 25; a fractional count stops at its whole part;
// a count below 1 makes no step, leaving only the file's header.
TEST(DodurSession, NumberOfSteps) {
  // The last row is enough to tell the counts apart. With a step of 1 GHz the row number is also
  // its frequency, so a table of 25 rows ends at 25 GHz.
  struct Case {
    std::string n;
    size_t steps;
    std::string last_screen, last_file;
  };
  // A count of 2.5 gives rows at 1 and 2 GHz, since a third row would lie beyond 2.5. For 0 and -1
  // there is no last row, and the empty strings are not compared.
  const std::vector<Case> cases = {
      {"30", 25, "Freq. = 25     Ke(f)= 8.300633 ", "Freq.= 25 GHz.              Ke(f)= 8.300633 "},
      {"25", 25, "Freq. = 25     Ke(f)= 8.300633 ", "Freq.= 25 GHz.              Ke(f)= 8.300633 "},
      {"2.5", 2, "Freq. = 2     Ke(f)= 6.807727 ", "Freq.= 2 GHz. Ke(f)= 6.807727 "},
      {"0", 0, "", ""},
      {"-1", 0, "", ""},
  };
  const std::string statics = "W/H = 1       Kappa = 10    Ke(0) = 6.748075 ";
  for (const Case& c : cases) {
    SCOPED_TRACE("N = " + c.n);
    const auto r = session::run_module("B", {"1", "1", "10", "1", c.n, "n"});
    EXPECT_EQ(r.exit_status, 0);
    std::vector<std::string> screen_steps;
    // The prefix holds the blank and the equals sign, so the prompt "Frequency step in GHz.?" is
    // not taken for a row.
    for (const std::string& l : r.screen_lines())
      if (l.rfind("Freq. =", 0) == 0) screen_steps.push_back(l);
    // This has to end the test when it fails: back() below needs at least one row whenever a case
    // expects some.
    ASSERT_EQ(screen_steps.size(), c.steps);
    const std::string file = r.file("BDATA");
    const std::string header = session::report(with_header(
        "W = 1 mm.     H = 1 mm.     Kappa = 10    Freq. Step in GHz.= 1 ", statics, {}));
    // The header without its end mark, then one line per step.
    EXPECT_EQ(file.substr(0, header.size() - 1), header.substr(0, header.size() - 1));
    // Each line of the file ends in a line feed, while the end mark after the last one has none.
    // The count is thus the four header lines plus the rows, for example 4 + 2 = 6 for a count of
    // 2.5.
    size_t lines = 0;
    for (char ch : file) lines += ch == '\n';
    EXPECT_EQ(lines, 4 + c.steps);
    if (c.steps > 0) {
      EXPECT_EQ(screen_steps.back(), c.last_screen);
      // The file has to close with the last row, its carriage return and line feed, and then the
      // end mark, character 26, with nothing behind it.
      const std::string tail = c.last_file + "\r\n\x1a";
      EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
    }
  }
}

// A line no formula can take stops the program; "BDATA" keeps what was
// written before the failing step.
TEST(DodurSession, FatalErrorsKeepTheHeader) {
  struct Case {
    const char* what;
    std::vector<std::string> data;
    std::string message;
    std::vector<std::string> file;
  };
  // The expected file shows how far each run came. With H = 0 or kappa = 1 the division fails
  // before the line with W/H and Ke(0), so three lines remain. With a negative step the static
  // values can still be worked out, and the failure comes in the first row, leaving all four.
  const std::vector<Case> cases = {
      {"H = 0", {"1", "0", "10", "5", "4"}, "Division by zero",
       {kTitle, " ", "W = 1 mm.     H = 0 mm.     Kappa = 10    Freq. Step in GHz.= 5 "}},
      {"kappa = 1", {"1", "1", "1", "5", "4"}, "Division by zero",
       {kTitle, " ", "W = 1 mm.     H = 1 mm.     Kappa = 1     Freq. Step in GHz.= 5 "}},
      {"negative step: a negative base to a fractional power", {"1", "1", "10", "-5", "4"},
       "Illegal function call",
       {kTitle, " ", "W = 1 mm.     H = 1 mm.     Kappa = 10    Freq. Step in GHz.=-5 ",
        "W/H = 1       Kappa = 10    Ke(0) = 6.748075 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No hard copy answer is given, because none of these runs gets as far as that question.
    const auto r = session::run_module("B", c.data);
    EXPECT_EQ(r.file("BDATA"), session::report(c.file));
    // The step count is the last answer in all three cases, so the input is complete before
    // anything fails.
    session::expect_fatal_end(r, kSteps + "4", c.message, "DODUR");
  }
}

}  // namespace
