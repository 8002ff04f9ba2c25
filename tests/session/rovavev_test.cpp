// ROVAVEV through the Volume 1 menu: nine gaps and a single gap on screen
// and in "JDATA", and a stop with the report file holding what was written
// before it. Expected numbers are worked in single precision by hand
// calculation.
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
const std::string kNineSets = "parameters (y or n)? ";
const std::string kScreenTitle = "Fin Line Normalized Cutoff Wavelenghts.";
const std::string kScreenGuide =
    "Waveguide width =  2.286 cm.              Waveguide height = 1.016 cm.";

// 0.9 by 0.4 inch.
const std::vector<std::string> kHeader = {
    "FIN LINE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a).", " ",
    "Normalized cutoff wavelength = Cutoff wavelength/Guide width.",
    "Waveguide width =  2.286 cm.", "Waveguide height = 1.016 cm."};
const std::vector<std::string> kNineGaps = {
    "S/b = .1       2.978516 ", "S/b = .2       2.658203 ", "S/b = .3       2.458984 ",
    "S/b = .4       2.314453 ", "S/b = .5       2.208984 ", "S/b = .6       2.126953 ",
    "S/b = .7       2.068359 ", "S/b = .8       2.029297 ", "S/b = .9       2.005859 "};

TEST(RovavevSession, NineGapsScreenAndReport) {
  const auto r = session::run_module("J", {"2.286", "1.016", "y", "n"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string stars(59, '*');
  const std::string gap(21, ' ');
  std::string rows;
  for (const std::string& row : kNineGaps) rows += row + "\n";
  EXPECT_EQ(session::module_screen(r),
            "\f" + stars + "\n" +
                "*  Program ROVAVEV evaluates the normalized cutoff        *" + gap + "\n" +
                "*  wavelength of a fin line for a given fin spacing S/b.  *\n" +
                "*  You can also choose to have the normalized cutoff      *" + gap + "\n" +
                "*  wavelength evaluated for 9 different values of S/b.    *\n" + stars +
                "\n\n\n"
                "Waveguide width a in cm.? 2.286\n"
                "Waveguide height b in cm.? 1.016\n" +
                kNineSetsRow + "\n" + kNineSets + "y\n" + kScreenTitle + "\n" + kScreenGuide + "\n" +
                rows + "Do you want a hard copy print out (y or n)? n\n");
  EXPECT_EQ(r.file("JDATA"), session::report(kHeader + kNineGaps));
  // Each cutoff wavelength is a multiple of 1/512, falling towards the
  // empty guide's 2 as the gap opens.
  double previous = 3;
  for (const std::string& row : kNineGaps) {
    const std::vector<double> n = waveguide_session::numbers_of(row);
    ASSERT_EQ(n.size(), 2u) << row;
    EXPECT_TRUE(waveguide_session::prints_a_512th(n[1])) << row;
    EXPECT_LT(n[1], previous) << row;
    EXPECT_GT(n[1], 2) << row;
    previous = n[1];
  }
}

TEST(RovavevSession, GapAsHighAsTheGuideIsTheEmptyGuide) {
  const auto r = session::run_module("J", {"2.286", "1.016", "n", "1.016", "n"});
  EXPECT_EQ(r.exit_status, 0);
  session::expect_lines_after(r, kNineSets + "n",
                              {"Fin spacing S in cm.? 1.016", kScreenTitle, kScreenGuide,
                               "S/b = 1        1.998047 "});
  EXPECT_EQ(r.file("JDATA"), session::report(kHeader + Lines{"S/b = 1        1.998047 "}));
}

TEST(RovavevSession, ClosedGapStopsAfterItsRatio) {
  const auto r = session::run_module("J", {"2.286", "1.016", "n", "0"});
  session::expect_stopped(r, "Division by zero", "ROVAVEV");
  // The row's line stays as written, open after its first zone.
  std::string written;
  for (const std::string& line : kHeader) written += line + "\r\n";
  EXPECT_EQ(r.file("JDATA"), written + "S/b = 0       " + "\x1a");
}

}  // namespace
