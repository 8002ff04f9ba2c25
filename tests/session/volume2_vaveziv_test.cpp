// VAVEZIV through linekit2, and the frequency scan of a matched network: the
// opening screen, both options with the failing one, the results below the
// dialogue, the scan's grid and its count of steps, the hard copy and a
// fatal stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "runner.h"
#include "volume2_session.h"

namespace {

using session::has_rows;

// Row (a) has 49 characters, and the 31 blanks fill it up to the 80 columns of the screen before
// the line break. These rows are kept apart from their title because an invalid answer brings back
// the rows alone, while a failed option brings back the title too.
const std::string kOptionRows =
    "(a) For RL<Zc, Element 1-series; Element 2-shunt." + std::string(31, ' ') +
    "\n(b) For GL<Yc, Element 1-shunt; Element 2-series.\n";
const std::string kOptionList =
    "THE FOLLOWING TWO OPTIONS ARE AVAILABLE (ELEMENT 1 IS AT LOAD END).\n" + kOptionRows;

using session::operator+;

// The module writes these two lines again for each option it tries, so a report with a failed
// option holds them more than once. The admittance is 1/25 = .04, not normalized to the line.
const std::vector<std::string> kRecord25 = {"Load impedance =  25 +j 0      Load admittance =  .04 +j 0 ",
                                            "Characteristic impedance = 50 "};
// ZL = 25 on 50 ohms, option a: X1 = 0.5, X1' = -0.5, B2 = 1, B2' = -1.
const std::vector<std::string> kOptionA25 = {
    "For 1st. solution",
    "Element 1, Normalized reactance =  .5 ",
    "Element 2, Normalized susceptance =  1 ",
    "For 2nd. solution",
    "Element 1, Normalized reactance = -.5 ",
    "Element 2, Normalized susceptance = -1 ",
};
const std::vector<std::string> kHeading = {"    LC MATCHING NETWORK", " "};

// gn = 2 >= 1: option b fails first; option a then works. The scan with
// step 0.1 and two steps each way has VSWR 1 at Fn = 1.
TEST(Vaveziv, OptionBFailsThenAWithScan) {
  // With gn = 50/25 = 2 option b is refused, and rn = .5 lets option a pass. In the scan a
  // positive element value is multiplied by Fn and a negative one divided by it: at Fn = .8 the
  // 1st solution has .4 and .8, the 2nd has -.5/.8 = -.625 and -1/.8 = -1.25. That is why the two
  // tables differ away from Fn = 1. At Fn = 1 the reflection is 0, which has no finite logarithm,
  // and the report shows -500 dB.
  const auto r = session::run_volume2("N", {"ZL", "25,0", "50", "b", "a", "y", ".1", "2", "2", "n"});
  EXPECT_EQ(r.exit_status, 0);
  const std::vector<std::string> scan = {
      "For 1st. solution",
      "Fn= .8    VSWR= 1.289012    Return Loss = -17.97487  dB.",
      "Fn= .9    VSWR= 1.143678    Return Loss = -23.47568  dB.",
      "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
      "Fn= 1.1    VSWR= 1.159926    Return Loss = -22.61067  dB.",
      "Fn= 1.2    VSWR= 1.363269    Return Loss = -16.2659  dB.",
      "For 2nd. solution",
      "Fn= .8    VSWR= 1.484639    Return Loss = -14.19709  dB.",
      "Fn= .9    VSWR= 1.18019    Return Loss = -21.65557  dB.",
      "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
      "Fn= 1.1    VSWR= 1.130482    Return Loss = -24.25885  dB.",
      "Fn= 1.2    VSWR= 1.240659    Return Loss = -19.37973  dB.",
  };
  // The load record stands twice, once before the failure line of option b and once before the
  // results of option a. The questions and the normalized impedance go to the screen only.
  EXPECT_EQ(r.file("NDATA"), session::report(kHeading + kRecord25 +
                                             std::vector<std::string>{"Option B does not work."} + kRecord25 +
                                             kOptionA25 + scan));

  // The grouping into box_rows calls matters: the last row of each group gets no blanks, while the
  // others get 17 to fill 63 columns up to 80. Joining two groups would add blanks to a row and
  // break the comparison. The normalized impedance appears only after option a is accepted, not
  // after the refusal of b.
  const std::string opening =
      "\f" + session::kStars63 + "\n" +
      session::box_rows({"*  Program VAVEZIV solves EL network matching problems.       *",
                         "*  Series and parallel connected lumped elements are used.    *"}) +
      session::box_rows({"*  The normalized reactance and normalized susceptance given  *",
                         "*  in the output is with respect to the characteristic        *",
                         "*  impedance of the main transmission line.                   *"}) +
      session::box_rows({"*       A frequency scan of the matching network can be       *",
                         "*  carried out.The output is VSWR and Return Loss in dB. as   *",
                         "*  a function of the normalized frequency. The normalized     *"}) +
      session::box_rows({"*  frequency is the frequency divided by the frequency at     *",
                         "*  which the network is matched. For the frequency scan a     *"}) +
      session::box_rows({"*  a positive BL and a negative XL is interpreted as a        *",
                         "*  capacitive element. A negative BL and a positive XL is     *",
                         "*  interpreted as an inductive element.                       *"}) +
      session::kStars63 + "\n\n\n" +
      "Are you specifying YL or ZL (Respond with YL or ZL)? ZL\n"
      "Real and imaginary parts of ZL (RL,XL)? 25,0\n"
      "Characteristic impedance of transmission line.? 50\n" +
      kOptionList + "What is Your Option Choice (a or b)? b\n" +
      "OPTION B WILL NOT WORK. CHOOSE ANOTHER OPTION.\n" + kOptionList +
      "What is Your Option Choice (a or b)? a\n"
      "Normalized ZL= .5 +j 0 \n";
  // The 7 is the length of the searched text, so the comparison starts at the form feed right
  // after the echoed menu letter. Only as many characters as the expected opening are taken; the
  // rest of the screen is checked by rows below.
  const size_t start = r.screen.find("KEY. N\n") + 7;
  EXPECT_EQ(r.screen.substr(start, opening.size()), opening);
  // Consecutive rows are required, so no blank row may come between the results and the scan
  // question, or between the last count and the first table.
  EXPECT_TRUE(has_rows(r, std::vector<std::string>{"Normalized ZL= .5 +j 0 "} + kOptionA25 +
                              std::vector<std::string>{
                                  "Do you want a frequency scan (y or n)? y",
                                  "Normalized frequency step e.g. .01 is one percent of normalized frequency. .1",
                                  "Number of steps below matching frequency (Max. is 25)? 2",
                                  "Number of steps above matching frequency (Max. is 25)? 2",
                              } +
                              scan));
}

// ZL = 50 + j0 on 50 ohms: rn = 1 and gn = 1, so neither option works and
// the option list keeps coming back; an upper-case answer is invalid.
TEST(Vaveziv, EqualityFailsBothOptions) {
  // Both tests are strict, so a value of exactly 1 fails them. The x that run_volume2 adds for the
  // menu is read here by the option question, and the input then runs out.
  const auto r = session::run_volume2("N", {"ZL", "50,0", "50", "a", "b", "A", "a"});
  EXPECT_EQ(r.exit_status, 1);  // the script ends inside the option loop
  const std::vector<std::string> record = {"Load impedance =  50 +j 0      Load admittance =  .02 +j 0 ",
                                           "Characteristic impedance = 50 "};
  // Three records for the answers a, b and a: the record is written once a valid letter is given
  // and before its option is tested. The refused A leaves no line in the file.
  EXPECT_EQ(r.file("NDATA"),
            session::report(kHeading + record + std::vector<std::string>{"Option A does not work."} + record +
                            std::vector<std::string>{"Option B does not work."} + record +
                            std::vector<std::string>{"Option A does not work."}));
  // After the invalid line the two option rows return without their title, unlike after a failed
  // option, and the question follows at once.
  EXPECT_NE(r.screen.find("What is Your Option Choice (a or b)? A\n" + session::kInvalid + "\n" + kOptionRows +
                          "What is Your Option Choice (a or b)? a\nOPTION A WILL NOT WORK."),
            std::string::npos);
}

// Option b on a YL load, one point per solution (no steps either way), and
// the hard copy: the file read back field by field.
TEST(Vaveziv, OptionBOnePointScanAndHardCopy) {
  // YL = .01 - j.01 on 50 ohms gives gn = .5 and bn = -.5. Element 1 has to bring the susceptance
  // to +.5 or -.5, so its values are 1 and 0. The impedance left is then 1 - j1 or 1 + j1, which
  // element 2 cancels with 1 or -1.
  const auto r = session::run_volume2("N", {"yl", ".01,-.01", "50", "b", "y", ".1", "0", "0", "y"});
  EXPECT_EQ(r.exit_status, 0);
  // The record gives the impedance first even though the load was entered as an admittance: 1/(.01
  // - j.01) = 50 + j50.
  EXPECT_EQ(r.file("NDATA"), session::report({
                                 "    LC MATCHING NETWORK",
                                 " ",
                                 "Load impedance =  50 +j 50      Load admittance =  .01 +j-.01 ",
                                 "Characteristic impedance = 50 ",
                                 "For 1st. solution",
                                 "Element 1, Normalized susceptance =  1 ",
                                 "Element 2, Normalized reactance =  1 ",
                                 "For 2nd. solution",
                                 "Element 1, Normalized susceptance =  0 ",
                                 "Element 2, Normalized reactance = -1 ",
                                 "For 1st. solution",
                                 "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
                                 "For 2nd. solution",
                                 "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
                             }));
  // Reading by fields splits a line at its comma, so each element line of the file takes two
  // printed rows. The blanks around a field are gone, as in the heading and in the row that held
  // one blank, while blanks inside a field stay.
  EXPECT_EQ(r.printer, session::printed({
                           "LC MATCHING NETWORK",
                           "",
                           "Load impedance =  50 +j 50      Load admittance =  .01 +j-.01",
                           "Characteristic impedance = 50",
                           "For 1st. solution",
                           "Element 1",
                           "Normalized susceptance =  1",
                           "Element 2",
                           "Normalized reactance =  1",
                           "For 2nd. solution",
                           "Element 1",
                           "Normalized susceptance =  0",
                           "Element 2",
                           "Normalized reactance = -1",
                           "For 1st. solution",
                           "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
                           "For 2nd. solution",
                           "Fn= 1    VSWR= 1    Return Loss = -500  dB.",
                       }));
  // Only the impedance line precedes the results, also for option b.
  EXPECT_TRUE(has_rows(r, {"What is Your Option Choice (a or b)? b", "Normalized ZL= 1 +j 1 ", "For 1st. solution"}));
}

// 30 steps below are taken as 25: with -20 above, six points from 0.75.
TEST(FrequencyScan, CountAbove25IsTakenAs25) {
  // The first point is 1 - 25*.01 = .75. The negative count above puts the last one at 1 - 20*.01
  // = .8, which leaves 25 - 20 + 1 = 6 points. Without the limit the table would start at .7 and
  // have 11.
  const auto r =
      session::run_volume2("N", {"ZL", "25,0", "50", "a", "y", ".01", "30", "-20", "n"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.file("NDATA"), session::report(kHeading + kRecord25 + kOptionA25 +
                                             std::vector<std::string>{
                                                 "For 1st. solution",
                                                 "Fn= .75    VSWR= 1.36089    Return Loss = -16.31423  dB.",
                                                 "Fn= .76    VSWR= 1.3466    Return Loss = -16.61243  dB.",
                                                 "Fn= .77    VSWR= 1.332262    Return Loss = -16.92614  dB.",
                                                 "Fn= .78    VSWR= 1.317882    Return Loss = -17.25672  dB.",
                                                 "Fn= .79    VSWR= 1.303464    Return Loss = -17.60571  dB.",
                                                 "Fn= .8    VSWR= 1.289012    Return Loss = -17.97487  dB.",
                                                 "For 2nd. solution",
                                                 "Fn= .75    VSWR= 1.721622    Return Loss = -11.53051  dB.",
                                                 "Fn= .76    VSWR= 1.667814    Return Loss = -12.03015  dB.",
                                                 "Fn= .77    VSWR= 1.617482    Return Loss = -12.54535  dB.",
                                                 "Fn= .78    VSWR= 1.570343    Return Loss = -13.07727  dB.",
                                                 "Fn= .79    VSWR= 1.526139    Return Loss = -13.62731  dB.",
                                                 "Fn= .8    VSWR= 1.484639    Return Loss = -14.19709  dB.",
                                             }));
}

// 30 steps each way: 51 points per solution, from 0.75 to 1.25, no message.
TEST(FrequencyScan, ThirtyStepsEachWayGive51Points) {
  const auto r = session::run_volume2("N", {"ZL", "25,0", "50", "a", "y", ".01", "30", "30", "n"});
  EXPECT_EQ(r.exit_status, 0);
  std::vector<std::string> lines;
  const std::string f = r.file("NDATA");
  // Only text closed by CR LF becomes a line, so whatever follows the last pair is left out of the
  // count.
  for (size_t p = 0, q; (q = f.find("\r\n", p)) != std::string::npos; p = q + 2) lines.push_back(f.substr(p, q - p));
  ASSERT_EQ(lines.size(), kHeading.size() + kRecord25.size() + kOptionA25.size() + 2 + 2 * 51);
  const size_t first = kHeading.size() + kRecord25.size() + kOptionA25.size();
  EXPECT_EQ(lines[first], "For 1st. solution");
  EXPECT_EQ(lines[first + 1], "Fn= .75    VSWR= 1.36089    Return Loss = -16.31423  dB.");
  // The 26th point is 25 steps above .75. A small rounding error left in Fn would leave a small
  // reflection and a loss other than -500, so the grid must land on 1 exactly.
  EXPECT_EQ(lines[first + 26], "Fn= 1    VSWR= 1    Return Loss = -500  dB.");
  EXPECT_EQ(lines[first + 51], "Fn= 1.25    VSWR= 1.484639    Return Loss = -14.19709  dB.");
  EXPECT_EQ(lines[first + 52], "For 2nd. solution");
  EXPECT_EQ(lines[first + 53], "Fn= .75    VSWR= 1.721622    Return Loss = -11.53051  dB.");
  EXPECT_EQ(lines[first + 103], "Fn= 1.25    VSWR= 1.289012    Return Loss = -17.97487  dB.");
  // The screen shows the same lines, one row each, right after the last prompt.
  const std::vector<std::string> scan(lines.begin() + static_cast<long>(first), lines.end());
  // The prompt row still shows the 30 that was typed, and the table follows it directly, so the
  // count is cut without being asked again.
  EXPECT_TRUE(has_rows(r, std::vector<std::string>{"Number of steps above matching frequency (Max. is 25)? 30"} +
                              scan));
}

// Fewer than one point: only the two headings.
TEST(FrequencyScan, NoPointsGiveOnlyTheHeadings) {
  // One step below of -1 starts the grid at 1.1 and one above of -1 ends it at .9, so the start
  // lies past the end and no point is computed.
  const auto r = session::run_volume2("N", {"ZL", "25,0", "50", "a", "y", ".1", "-1", "-1", "n"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.file("NDATA"), session::report(kHeading + kRecord25 + kOptionA25 +
                                             std::vector<std::string>{"For 1st. solution", "For 2nd. solution"}));
  EXPECT_TRUE(has_rows(r, {"Number of steps above matching frequency (Max. is 25)? -1", "For 1st. solution",
                           "For 2nd. solution", "Do you want a hard copy print out (y or n)? n"}));
}

// Step 0.25 with four steps below puts the first point at Fn = 0, where the
// negative series reactance of the 2nd solution divides by zero: the stop
// comes before any line of the tables.
TEST(FrequencyScan, ZeroFrequencyStopsBeforeTheTables) {
  // The first point is 1 - 4*.25 = 0. The 1st solution has no trouble there, as its positive
  // values are multiplied by Fn, but its table must be missing too: both solutions are computed
  // before either is printed.
  const auto r = session::run_volume2("N", {"ZL", "25,0", "50", "a", "y", ".25", "4", "0"});
  session::expect_fatal_end(r, "Number of steps above matching frequency (Max. is 25)? 0", "Division by zero",
                            "VAVEZIV");
  // The element values were written before the scan began, so they stay in the report after the
  // stop.
  EXPECT_EQ(r.file("NDATA"), session::report(kHeading + kRecord25 + kOptionA25));
}

// A negative rn passes option a's test and then stops in the square root.
TEST(Vaveziv, NegativeResistanceStopsTheProgram) {
  // Here rn = -.5, which is below 1. Both rn*(1 - rn) = -.75 and (1 - rn)/rn = -3 are negative, so
  // neither has a real square root.
  const auto r = session::run_volume2("N", {"ZL", "-25,0", "50", "a"});
  session::expect_fatal_end(r, "What is Your Option Choice (a or b)? a", "Illegal function call", "VAVEZIV");
  // The record is already in the file when the root fails, and no solution heading follows it,
  // because the element values are computed before the first of them is written.
  EXPECT_EQ(r.file("NDATA"),
            session::report(kHeading + std::vector<std::string>{
                                           "Load impedance = -25 +j 0      Load admittance = -.04 +j 0 ",
                                           "Characteristic impedance = 50 "}));
}

}  // namespace
