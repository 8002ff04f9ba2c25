// RUZIR through the Volume 1 menu: results on the screen first, then in
// "CDATA"; its hard copy; a failing formula that leaves "CDATA" untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"

namespace {

const std::string kTitle = "COUPLED MICROSTRIP LINE PARAMETERS";
const std::string kLastPrompt = "Dielectric constant of substrate? ";
const std::string kHardCopy = "Do you want a hard copy print out (y or n)? ";

// W/H = 1 takes the narrow-strip formulas of the single strip.
TEST(RuzirSession, OpeningBoxPromptsAndResults) {
  const auto r = session::run_module("C", {"1", "1", "1", "10", "Y"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(63, '*');
  const std::string expected =
      "\f" + stars + "\n" +
      "*  Program RUZIR evaluates coupled microstrip parameters      *" + std::string(17, ' ') +
      "\n" + "*  using formulas given by Bahl and Bhartia.                  *\n" + stars + "\n\n\n" +
      "Strip width in mm.? 1\n"
      "Strip spacing in mm.? 1\n"
      "Substrate thickness in mm.? 1\n" +
      kLastPrompt + "10\n" +
      "W/H = 1       S/H = 1       KAPPA = 10 \n"
      "Kee = 7.287556      Keo = 6.185284      Zce = 55.78503      Zco = 44.38448 \n"
      "Coupling Coefficient = .1138125 \n" +
      kHardCopy + "Y\n";
  EXPECT_EQ(session::module_screen(r), expected);
  EXPECT_EQ(r.file("CDATA"),
            session::report({kTitle, " ", "W/H = 1       S/H = 1       KAPPA = 10 ",
                             "Kee = 7.287556      Keo = 6.185284      Zce = 55.78503      Zco = 44.38448 ",
                             "Coupling coefficient = .1138125 "}));
  EXPECT_EQ(r.printer, "");  // "Y" is no
}

TEST(RuzirSession, WorkedFigures) {
  struct Case {
    std::vector<std::string> data;  // W, S, H, kappa
    std::string ratios, modes, coupling;
  };
  const std::vector<Case> cases = {
      {{".5", ".2", "1", "9.8"}, "W/H = .5      S/H = .2      KAPPA = 9.8 ",
       "Kee = 6.915959      Keo = 5.692939      Zce = 91.25299      Zco = 42.75372 ", " .3619167 "},
      {{"2", ".5", "1", "2.2"}, "W/H = 2       S/H = .5      KAPPA = 2.2 ",
       "Kee = 1.913601      Keo = 1.786056      Zce = 78.30923      Zco = 52.70926 ", " .1953921 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratios);
    std::vector<std::string> answers = c.data;
    answers.push_back("n");
    const auto r = session::run_module("C", answers);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.file("CDATA"),
              session::report({kTitle, " ", c.ratios, c.modes, "Coupling coefficient =" + c.coupling}));
    session::expect_lines_after(r, kLastPrompt + c.data[3],
                                {c.ratios, c.modes, "Coupling Coefficient =" + c.coupling, kHardCopy + "n"});
  }
}

TEST(RuzirSession, HardCopyPrintsTheFile) {
  const auto r = session::run_module("C", {".5", ".2", "1", "9.8", "y"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.printer,
            session::printed({kTitle, "", "W/H = .5      S/H = .2      KAPPA = 9.8",
                              "Kee = 6.915959      Keo = 5.692939      Zce = 91.25299      Zco = 42.75372",
                              "Coupling coefficient = .3619167"}));
}

// Everything is computed before "CDATA" is opened: a failing formula leaves
// the file of an earlier run as it was, and writes no result line.
TEST(RuzirSession, FatalErrorsLeaveTheReportFileUntouched) {
  struct Case {
    const char* what;
    std::vector<std::string> data;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"S = 0", {"1", "0", "1", "10"}, "Division by zero"},
      {"S/H = 5: exp(20 S/H) beyond single precision", {"1", "5", "1", "10"}, "Overflow"},
      {"negative kappa", {"1", "1", "1", "-10"}, "Illegal function call"},
      // A negative spacing makes coth(.785 S/H) negative, and kappa = 0 makes
      // 1/kappa^2 divide by zero: the logarithm comes first in Cgd.
      {"negative spacing and kappa = 0", {"1", "-.2", "1", "0"}, "Illegal function call"},
  };
  const std::string earlier = session::report({kTitle, " ", "an earlier run"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session::Options options;
    options.files["CDATA"] = earlier;
    const auto r = session::run_module("C", c.data, options);
    EXPECT_EQ(r.file("CDATA"), earlier);
    session::expect_fatal_end(r, kLastPrompt + c.data[3], c.message, "RUZIR");
  }
}

}  // namespace
