// The Volume 3 menu and the VARIDIZI flow: the menu's answers, the opening
// screens, the hidden words at the pauses, and the defaults of the noise
// data as the device data shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.h"
#include "menus.h"
#include "runner.h"

namespace {

// The prompt alone: the tests append the typed answer and a newline, because the screen shows the
// answer on the prompt's own line.
const std::string& kPrompt = session::kVaridiziPrompt;
using session::kInvalid;
// Ends without a newline, as the answer is echoed right behind it. HARP typed here ends the
// program; another answer brings the menu back.
const std::string kClosing = "PRESS <ENTER> TO CLEAR SCREEN AND RETURN TO VOLUME 3 MENU.";

// A box row that fills its 80-column screen row before the next row of
// the same stored string.
std::string wide(const std::string& row) { return row + std::string(80 - row.size(), ' ') + "\n"; }

// These rows have 69 columns, 5 of margin and 64 of box, so wide() adds 11 blanks before the
// newline. Which rows are wide belongs to the expected text, and the prompt has no newline so that
// a test can append the key.
std::string description_screen() {
  const std::string stars = "     ****************************************************************\n";
  return "\f" + stars +
         wide("     *  Program VARIDIZI carries out the calculations needed to     *") +
         "     *  design a 1 or 2 stage microwave amplifier. For a transistor *\n" +
         wide("     *  with K>1 a single stage design using conjugate impedance    *") +
         "     *  matching is carried out first.This design can be modified   *\n" +
         "     *  to obtain a design with a minimum noise figure. The         *\n" +
         wide("     *  parameters for the constant power gain and constant noise   *") +
         wide("     *  figure circles are evaluated. A table of input VSWR and     *") +
         "     *  noise figures is also computed. For potentially unstable    *\n" +
         wide("     *  transistors the stability and Gamma-in conjugate circle     *") +
         "     *  parameters are calculated. The design strategy used will    *\n" +
         wide("     *  optimize the gain, noise figure, and the input and output   *") +
         "     *  VSWR. The program also calculates the parameters of the     *\n" +
         "     *  required matching networks.                                 *\n" +
         wide("     *     This program generates a lot of numerical data. It is    *") +
         wide("     *  not practical to carry out the design strategy without      *") +
         "     *  reference to this data. Therefore printer output has been   *\n" +
         wide("     *  hard coded into this program. A parallel printer must be    *") +
         "     *  connected to your computer in order to run this module.     *\n" + stars + "\n\n" +
         "     PRESS <ENTER> TO CONTINUE.";
}

// This box has no margin, so its wide() rows grow from 64 to 80 columns by 16 blanks. The prompt
// follows the last row of stars without the two empty lines of the description screen.
std::string input_data_screen() {
  const std::string stars = "****************************************************************\n";
  return "\f" + stars + "*       The following input data will be requested:            *\n" +
         "*                                                              *\n" +
         wide("* 1. Magnitude and phase angle in degrees for the scattering   *") +
         wide("* matrix parameters Sij.                                       *") +
         "* 2. The value of Gamma-m for minimum noise figure.            *\n" +
         wide("* 3. The normalized noise conductance GI or noise resistance   *") +
         wide("*    RN. If not known enter 0. A default value of RN=0.5 is    *") +
         "*    then assumed.                                             *\n" +
         wide("* 4. The minimum noise figure Fm. If not known enter a value   *") +
         "*    of 0. A default value Fm=2 will then be assumed.          *\n" + stars +
         "PRESS <ENTER> TO CONTINUE.";
}

// The textbook device through a whole run that declines both designs.
std::vector<std::string> textbook_run(const std::string& gi, const std::string& rn,
                                      const std::string& fm, const std::string& closing) {
  // Keys in the order of the prompts, not of the parameters: fm is typed before Gamma-m, gi and
  // rn. Elements 1 and 2 answer the opening pauses. After rn, "n" keeps the proposed gp, "1" is
  // the decrement, and the next two "n" decline both designs. Keep these positions: one test
  // replaces element 2, another removes the last "x".
  return {"p",   "",   "",  "0.72,-116", "0.03,57", "2.6,76", "0.73,-54", fm, "0.5,130",
          gi,    rn,   "n", "1",         "n",       "n",      closing, "x"};
}

TEST(VaridiziFlow, MenuRefusesOtherAnswersAndTakesPWithTrailingBlank) {
  const auto r = session::run("linekit3", session::keys({"", "PP", "M", "P ", "QuTeK"}));
  EXPECT_EQ(r.exit_status, 0);
  std::string expected = session::volume3_menu();
  // A refused answer brings the message and the prompt again but not the menu, which stands once
  // at the start of the expected text.
  for (const std::string a : {"", "PP", "M"}) expected += kPrompt + a + "\n" + kInvalid + "\n";
  // The blank behind P is echoed but does not spoil the answer. QuTeK at the first pause then ends
  // the run with an empty line.
  expected += kPrompt + "P \n" + description_screen() + "QuTeK\n\n";
  EXPECT_EQ(r.screen, expected);
  // The printed record begins with the device data, and this run ends before asking for it.
  EXPECT_TRUE(r.printer.empty());
}

TEST(VaridiziFlow, HiddenWordsEndTheProgramOnlyWhenExact) {
  // Another case at the first pause continues; JOLT at the second ends.
  auto r = session::run("linekit3", session::keys({"p", "qutek", "JOLT"}));
  EXPECT_EQ(r.exit_status, 0);
  // Comparing the whole screen shows that qutek led straight to the input data screen and that
  // JOLT is followed by an empty line and no menu.
  EXPECT_EQ(r.screen, session::volume3_menu() + kPrompt + "p\n" + description_screen() + "qutek\n" +
                          input_data_screen() + "JOLT\n\n");

  // jolt goes on to the device data; HARP at the closing pause ends.
  std::vector<std::string> keys = textbook_run("0", "0.4", "2.5", "HARP");
  // Element 2 is the answer at the input data screen, so the lower-case word is tried exactly
  // where JOLT ended the run above.
  keys[2] = "jolt";
  r = session::run("linekit3", session::keys(keys));
  EXPECT_EQ(r.exit_status, 0);
  // HARP ends the run at once: the "x" still left in the keys is not shown, since no further menu
  // asks for it.
  const std::string tail = "Do you want to do a two stage design (y or n)? n\n\n\n" + kClosing + "HARP\n\n";
  session::expect_ends_with(r.screen, tail);

  // Any other closing answer shows the menu again.
  r = session::run("linekit3", session::keys(textbook_run("0", "0.4", "2.5", "harp")));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find(kClosing + "harp\n" + session::volume3_menu() + kPrompt + "x\n\n"), std::string::npos);
}

TEST(VaridiziFlow, DefaultsOfTheNoiseData) {
  struct Case {
    const char* gi;
    const char* rn;
    const char* fm;
    const char* fm_line;
    const char* gamma_line;
  };
  // Second case worked out: Gamma-m = .5 at 130 degrees gives |1 + Gamma-m|^2 = .6072 and |1 -
  // Gamma-m|^2 = 1.8928, so RN = .02 * .6072/1.8928 = 6.416E-03. In the third case the entered GI
  // is printed as 0, because RN takes its place.
  const Case cases[] = {
      // Neither GI nor RN: RN = 0.5.
      {"0", "0", "2.5", "Minimum noise figure Fm= 2.5 ", "Gamma-m= .5 < 130       GI= 0       RN= .5 "},
      // GI alone: RN = GI*|1 + Gamma-m|^2/|1 - Gamma-m|^2.
      {".02", "0", "2.5", "Minimum noise figure Fm= 2.5 ",
       "Gamma-m= .5 < 130       GI= .02       RN= 6.416086E-03 "},
      // Both: the entered RN wins; Fm = 0 becomes 2.
      {".02", ".4", "0", "Minimum noise figure Fm= 2 ", "Gamma-m= .5 < 130       GI= 0       RN= .4 "},
  };
  for (const Case& c : cases) {
    const auto r = session::run("linekit3", session::keys(textbook_run(c.gi, c.rn, c.fm, "")));
    EXPECT_EQ(r.exit_status, 0) << c.gi;
    const std::string lines = std::string(c.fm_line) + "\r\n" + c.gamma_line + "\r\n";
    EXPECT_EQ(r.printer.find("MICROWAVE AMPLIFIER DESIGN DATA\r\n\r\nS11= .72 <-116 "), 0u) << c.gi;
    // Ending the searched text with "K= " proves that nothing stands between the noise data and
    // the stability factor.
    EXPECT_NE(r.printer.find("S22= .73 <-54 \r\n" + lines + "K= "), std::string::npos) << c.gi;
    // The screen shows the two noise lines directly after the last answer, without the S-parameter
    // rows that the printer has above them.
    EXPECT_NE(r.screen.find(std::string("Noise resistance RN? ") + c.rn + "\n" + c.fm_line + "\n" +
                            c.gamma_line + "\n"),
              std::string::npos)
        << c.gi;
  }
}

// A numerical failure ends the program at the failing operation: with
// |S12| = 0 the stability factor divides by zero before anything is printed;
// with |Delta| = |S22| the load stability circle does, after its heading.
TEST(VaridiziFlow, FatalErrorStopsTheRecordWhereItHappens) {
  auto r = session::run("linekit3", session::keys({"p", "", "", "0.72,-116", "0,57", "2.6,76",
                                                   "0.73,-54", "2.5", "0.5,130", "0", "0.4"}));
  session::expect_fatal_end(r, "Noise resistance RN? 0.4", "Division by zero", "VARIDIZI");
  EXPECT_TRUE(r.printer.empty());

  // With S11 = 0, |Delta| = |S12*S21| = .1*2 = .2 = |S22|, so the divisor |S22|^2 - |Delta|^2 of
  // the load circle is zero. K = 1/(2*.2) = 2.5 is still finite, which lets the run pass the gain
  // lines first.
  r = session::run("linekit3", session::keys({"p", "", "", "0,0", ".1,0", "2,0", ".2,0", "2.5",
                                              ".5,130", "0", ".4"}));
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.printer, session::printed({
                           "MICROWAVE AMPLIFIER DESIGN DATA",
                           "",
                           "S11= 0 < 0          S12= .1 < 0 ",
                           "S21= 2 < 0          S22= .2 < 0 ",
                           "Minimum noise figure Fm= 2.5 ",
                           "Gamma-m= .5 < 130       GI= 0       RN= .4 ",
                           "K= 2.5           Figure of merit gain |S21/S12| = 20 ",
                           "Normalized figure of merit gain = 1/|S12*S21| = 5 ",
                           "K>1,Transistor is absolutely stable. Gpmax= 4.174242       gpmax= 1.043561 ",
                           " ",
                           " ",
                           "LOAD STABILITY CIRCLE",
                       }));
  session::expect_fatal_end(r, "gpmax= 1.043561 ", "Division by zero", "VARIDIZI");

  // |S11| = |S22| = 1E9: K = 5E+35 is printed, then K*K of gpmin overflows,
  // after the device data and K are on the printer and the screen.
  r = session::run("linekit3", session::keys({"p", "", "", "1E9,0", "1,0", "1,0", "1E9,0", "2.5",
                                              ".5,130", "0", ".4"}));
  EXPECT_EQ(r.exit_status, 1);
  // |Delta|^2 is about 1E+36 and fits in single precision, whose limit is near 3.4E+38; K*K =
  // 2.5E+71 does not. So the record stops before the K>1 line.
  EXPECT_EQ(r.printer, session::printed({
                           "MICROWAVE AMPLIFIER DESIGN DATA",
                           "",
                           "S11= 1E+09 < 0          S12= 1 < 0 ",
                           "S21= 1 < 0          S22= 1E+09 < 0 ",
                           "Minimum noise figure Fm= 2.5 ",
                           "Gamma-m= .5 < 130       GI= 0       RN= .4 ",
                           "K= 5E+35         Figure of merit gain |S21/S12| = 1 ",
                           "Normalized figure of merit gain = 1/|S12*S21| = 1 ",
                       }));
  const std::string overflow =
      "Noise resistance RN? .4\n"
      "Minimum noise figure Fm= 2.5 \n"
      "Gamma-m= .5 < 130       GI= 0       RN= .4 \n"
      "K= 5E+35         Figure of merit gain |S21/S12| = 1 \n"
      "Normalized figure of merit gain = 1/|S12*S21| = 1 \n"
      "\nOverflow in VARIDIZI\n";
  session::expect_ends_with(r.screen, overflow);
}

// A second run starts from zero: its record is that of the same run alone.
TEST(VaridiziFlow, SecondRunStartsFromZero) {
  // Gamma-m = 0,0 returns to the menu after the Gamma-in conjugate circles, hence the "x" right
  // behind the decrement.
  const std::vector<std::string> second = {"p",   "",  "",  ".9,-60", ".04,50", "2.0325,80", ".8,-70",
                                           "2.5", "0,0", "0", ".4",    "n",      "1",         "x"};
  std::vector<std::string> keys = textbook_run("0", "0.4", "2.5", "");
  // Without its last "x" the first run leaves the menu waiting, and the "p" of the second list
  // answers it.
  keys.pop_back();
  keys.insert(keys.end(), second.begin(), second.end());
  const auto both = session::run("linekit3", session::keys(keys));
  const auto alone = session::run("linekit3", session::keys(second));
  EXPECT_EQ(both.exit_status, 0);
  // Must be an ASSERT: the next line subtracts unsigned sizes, and substr throws when the start
  // lies past the end.
  ASSERT_GT(both.printer.size(), alone.printer.size());
  // The first device has K > 1 and the second K < 1, so values left over from the first run would
  // have a chance to show in this tail.
  EXPECT_EQ(both.printer.substr(both.printer.size() - alone.printer.size()), alone.printer);
  // Makes sure that the record compared above is not empty and starts at its heading.
  EXPECT_EQ(alone.printer.find("MICROWAVE AMPLIFIER DESIGN DATA"), 0u);
}

}  // namespace
