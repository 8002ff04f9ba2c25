// ZORIZAD through the Volume 1 menu: the 9 x 9 table and a single ridge on
// screen and in "IDATA", the refusal of a ridge wider than the guide, and
// the stops with the report file holding the lines written before them.
// Expected numbers are worked in single precision by hand calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"
#include "waveguide_session.h"

namespace {

using session::Lines;
using session::operator+;

// The question fills its first screen row; the answer follows on the next.
const std::string kNineSetsRow = "Do you want cutoff wavelength for 9 sets  of" + std::string(36, ' ');
// The first part of the question has 44 characters and 36 blanks, a full row of 80, so this part
// and the answer stand at the start of the next row.
const std::string kNineSets = "parameters (y or n)? ";
const std::string kWidth = "Ridge width W in cm.? ";
const std::string kSpacing = "Ridge spacing S in cm.? ";
const std::string kTooWide = "Ridge width must not exceed the waveguide width a.";

// 0.9 by 0.4 inch.
const std::vector<std::string> kHeader = {
    "RIDGE WAVEGUIDE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a).", " ",
    "Normalized cutoff wavelength = Cutoff wavelenght/Guide width",
    "Waveguide width a = 2.286 cm.   Waveguide height b = 1.016 cm."};
// These sizes are W/a = 1.143 / 2.286 = .5 and S/b = .3048 / 1.016 = .3, so the result must equal
// the fifth value in the S/b = .3 row of the full table, 3.306641.
const std::string kSingleRidge = "Ridge width W= 1.143 cm.    Ridge spacing S= .3048 cm.";

TEST(ZorizadSession, TableOfNineSpacingsByNineWidths) {
  const auto r = session::run_module("I", {"2.286", "1.016", "y", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // Rows run over S/b from .1 to .5 in steps of .05, columns over W/a from .1 to .9. The values
  // move in steps of 1/512: 3.306641 is 1693/512. That is why neighbours can be equal, such as
  // 3.580078 twice in the row for .25; such pairs are not copying slips. The file keeps nine
  // values on one line, and its titles spell "wavelenght" differently from the screen, so the two
  // texts must be kept apart.
  EXPECT_EQ(r.file("IDATA"),
            session::report(kHeader + Lines{
      "Ridge width = 0.1n*a in 9 steps",
      "S/b = .1 ",
      " 4.060547      4.724609      5.134766      5.341797      5.376953      5.240234      4.912109      4.361328      3.478516      ",
      "S/b = .15 ",
      " 3.544922      4.021484      4.318359      4.470703      4.486328      4.369141      4.107422      3.677734      3.013672      ",
      "S/b = .2 ",
      " 3.224609      3.595703      3.830078      3.943359      3.951172      3.849609      3.630859      3.279297      2.748047      ",
      "S/b = .25 ",
      " 2.998047      3.298828      3.486328      3.580078      3.580078      3.494141      3.306641      3.009766      2.576172      ",
      "S/b = .3 ",
      " 2.826172      3.076172      3.232422      3.306641      3.306641      3.228516      3.068359      2.814453      2.455078      ",
      "S/b = .35 ",
      " 2.689453      2.896484      3.029297      3.095703      3.091797      3.021484      2.884766      2.669922      2.369141      ",
      "S/b = .4 ",
      " 2.576172      2.751953      2.865234      2.919922      2.916016      2.857422      2.736328      2.552734      2.298828      ",
      "S/b = .45 ",
      " 2.478516      2.630859      2.728516      2.775391      2.771484      2.716797      2.615234      2.455078      2.244141      ",
      "S/b = .5 ",
      " 2.396484      2.525391      2.611328      2.650391      2.646484      2.603516      2.513672      2.376953      2.201172      "}));

  // The screen: the explanatory line spelled right, and nine zones a row
  // wrapped after the fifth value.
  session::expect_lines_after(r, "Waveguide height b in cm.? 1.016",
                              {"Normalized cutoff wavelength = Cutoff wavelength/Guide width",
                               "Waveguide width a = 2.286 cm.   Waveguide height b = 1.016 cm.",
                               kNineSetsRow, kNineSets + "y", "Ridge width = 0.1n*a in 9 steps", "S/b = .1 ",
                               " 4.060547      4.724609      5.134766      5.341797      5.376953 ",
                               " 5.240234      4.912109      4.361328      3.478516      "});
  // The last row is checked too, because the hard copy question has to follow it directly. The
  // first half of a wrapped row ends in a single blank, while the second half keeps its wider
  // blank tail.
  session::expect_lines_after(r, "S/b = .5 ",
                              {" 2.396484      2.525391      2.611328      2.650391      2.646484 ",
                               " 2.603516      2.513672      2.376953      2.201172      ",
                               "Do you want a hard copy print out (y or n)? n"});
}

TEST(ZorizadSession, OpeningBoxAndSingleRidge) {
  // With n at the table question the program asks for one width and one spacing instead; the last
  // n declines the hard copy.
  const auto r = session::run_module("I", {"2.286", "1.016", "n", "1.143", "0.3048", "n"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(65, '*');
  // 65 columns of box and 15 blanks make 80. The first and third text lines are padded, the second
  // and fourth are not.
  const std::string gap(15, ' ');
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program ZORIZAD evaluates the normalized cutoff wavelength   *" + gap + "\n" +
                "*  of a ridge waveguide for your specified ridge parameters.    *\n" +
                "*  Data for 9 different values of W/a and S/b can also be       *" + gap + "\n" +
                "*  found. W is the ridge width. S is the ridge spacing.         *\n" + stars +
                "\n\n\n"
                "Waveguide width a in cm.? 2.286\n"
                "Waveguide height b in cm.? 1.016\n"
                "Normalized cutoff wavelength = Cutoff wavelength/Guide width\n"
                "Waveguide width a = 2.286 cm.   Waveguide height b = 1.016 cm.\n" +
                kNineSetsRow + "\n" + kNineSets + "n\n" + kWidth + "1.143\n" + kSpacing + "0.3048\n" + kSingleRidge +
                "\n"
                "S/b = .3 \n"
                " 3.306641      \n"
                "Do you want a hard copy print out (y or n)? n\n");
  // A single ridge has its own size line where the table has "Ridge width = 0.1n*a in 9 steps";
  // the S/b line and the value below it have the same form in both.
  EXPECT_EQ(r.file("IDATA"), session::report(kHeader + Lines{kSingleRidge, "S/b = .3 ", " 3.306641      "}));
}

TEST(ZorizadSession, RidgeWiderThanTheGuideIsAskedAgain) {
  // 2.3 is just over the guide width of 2.286 and 5 is far over it. Two refusals in a row show
  // that the question repeats until a width fits.
  const auto r = session::run_module("I", {"2.286", "1.016", "n", "2.3", "5", "1.143", "0.3048", "n"});
  EXPECT_EQ(r.exit_status, 0);
  // Only the ridge width is asked again, and the spacing question waits until a width has been
  // accepted.
  session::expect_lines_after(r, kNineSets + "n",
                              {kWidth + "2.3", kTooWide, kWidth + "5", kTooWide, kWidth + "1.143",
                               kSpacing + "0.3048", kSingleRidge});
  // Refused widths are not written: the file is the same as when 1.143 is typed at once.
  EXPECT_EQ(r.file("IDATA"), session::report(kHeader + Lines{kSingleRidge, "S/b = .3 ", " 3.306641      "}));
}

TEST(ZorizadSession, StopsKeepTheLinesWrittenBefore) {
  struct Case {
    const char* what;
    std::vector<std::string> answers;
    const char* message;
    // Each list includes the guide line, since the zero height case prints a different one.
    std::vector<std::string> written;  // after the titles
  };
  const std::string guide = kHeader.back();
  // A ridge exactly as wide as the guide passes the width check, which refuses only larger values,
  // and fails later in the calculation. In both single ridge cases the S/b line is already written
  // when the stop comes, with only the value missing. With zero height the table stops after its
  // heading, before the first S/b line.
  const std::vector<Case> cases = {
      {"ridge as wide as the guide", {"2.286", "1.016", "n", "2.286", "0.3048"}, "Division by zero",
       {guide, "Ridge width W= 2.286 cm.    Ridge spacing S= .3048 cm.", "S/b = .3 "}},
      {"no gap under the ridge", {"2.286", "1.016", "n", "1.143", "0"}, "Illegal function call",
       {guide, "Ridge width W= 1.143 cm.    Ridge spacing S= 0 cm.", "S/b = 0 "}},
      {"zero height", {"2.286", "0", "y"}, "Division by zero",
       {"Waveguide width a = 2.286 cm.   Waveguide height b = 0 cm.",
        "Ridge width = 0.1n*a in 9 steps"}},
  };
  // Drops the last entry of kHeader, the guide line, which each case supplies itself. If a line is
  // added to the end of kHeader, both this range and the back() above pick the wrong one.
  const std::vector<std::string> titles(kHeader.begin(), kHeader.end() - 1);
  for (const Case& c : cases) {
    const auto r = session::run_module("I", c.answers);
    SCOPED_TRACE(c.what);
    session::expect_stopped(r, c.message, "ZORIZAD");
    // The expected text from report() includes the end mark, so the stop must also close the file
    // properly. This differs from ZERAZA, whose stops leave the earlier report in place: here the
    // new file is already begun.
    EXPECT_EQ(r.file("IDATA"), session::report(titles + c.written)) << c.what;
  }
}

}  // namespace
