// The Volume 2 menu: its box, its letters in both cases, its invalid answers,
// and the working values forgotten each time it is shown (R and X of every
// volume: volume_menus_test.cpp).
#include <gtest/gtest.h>

#include "menus.h"
#include "runner.h"
#include "volume2_session.h"

namespace {

// The same prompt is expected after the first menu and after an invalid answer.
const std::string& kPrompt = session::kModulePrompt;

// The whole screen is compared, so an extra row or a second drawing of the box would fail.
// Upper-case A shows that a single letter must still be one of the menu's own, and the empty
// answer that Enter alone picks nothing.
TEST(Volume2Menu, BoxThenInvalidAnswersThenExit) {
  const auto r = session::run("linekit2", session::keys({"", "MM", "A", "1", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  std::string expected = session::volume2_menu();
  // Each refused answer gives its echo and the invalid line, then the prompt alone: the menu
  // stands only once, at the front of the expected text.
  for (const std::string a : {"", "MM", "A", "1"}) expected += kPrompt + a + "\n" + session::kInvalid + "\n";
  expected += kPrompt + "x\n\n";
  EXPECT_EQ(r.screen, expected);
}

// The form feed must follow the echoed letter directly, so a letter that was refused first would
// not match. The box row then tells which module was started.
TEST(Volume2Menu, LettersInBothCasesStartTheirModules) {
  struct Case {
    std::string letter, first_box_row;
  };
  for (const Case& c : std::vector<Case>{
           {"M", "*  Program VUZUVAVA solves double stub matching problems.     *"},
           {"m", "*  Program VUZUVAVA solves double stub matching problems.     *"},
           {"N", "*  Program VAVEZIV solves EL network matching problems.       *"},
           {"n", "*  Program VAVEZIV solves EL network matching problems.       *"},
           {"O", "*  Program DEDUVOZ calculates the three port scattering       *"},
           {"o", "*  Program DEDUVOZ calculates the three port scattering       *"}}) {
    // The script ends at the module's first prompt.
    const auto r = session::run("linekit2", session::keys({c.letter}));
    EXPECT_NE(r.screen.find(kPrompt + c.letter + "\n\f" + session::kStars63 + "\n" + c.first_box_row),
              std::string::npos)
        << c.letter;
    // Status 1 comes from the input running out at the module's question, not from the choice of
    // letter.
    EXPECT_EQ(r.exit_status, 1) << c.letter;
  }
}

// A module run after others sees nothing of theirs: its screen and its
// report file are those of a run straight from the program's start.
TEST(Volume2Menu, EachModuleRunStartsFromNothing) {
  const std::vector<std::string> lumped = {"ZL", "25,0", "50", "a", "y", ".1", "0", "0", "n"};
  const std::vector<std::string> three_port = {".5,0", ".1,0", "2,0", ".5,0", "n", "n", "n", "n"};
  // The earlier runs use other loads, two scan steps each way and a feedback impedance, so a value
  // left over would change the later results. The closing N is the menu letter for the lumped
  // answers appended next.
  std::vector<std::string> keys = {"M", "ZL", "100,50", "50", ".125", "d", "sc", "50", "sc", "50",
                                   "y", ".1", "2", "2", "n", "O", ".5,0", ".1,0", "2,0", ".5,0",
                                   "y", "0,.5", "n", "y", "y", "n", "N"};
  keys.insert(keys.end(), lumped.begin(), lumped.end());
  keys.push_back("O");
  keys.insert(keys.end(), three_port.begin(), three_port.end());
  keys.push_back("x");
  const auto after = session::run("linekit2", session::keys(keys));
  EXPECT_EQ(after.exit_status, 0);

  const auto fresh_lumped = session::run_volume2("N", lumped);
  const auto fresh_three_port = session::run_volume2("O", three_port);
  // O ran twice in the long session, so equality with a single fresh run also requires that the
  // second run's ODATA holds nothing of the first.
  EXPECT_EQ(after.file("NDATA"), fresh_lumped.file("NDATA"));
  EXPECT_EQ(after.file("ODATA"), fresh_three_port.file("ODATA"));
  const std::string n_screen = session::module_screen(fresh_lumped);
  const std::string o_screen = session::module_screen(fresh_three_port);
  // An empty module screen would let the searches below succeed on the menu text alone.
  ASSERT_FALSE(n_screen.empty());
  ASSERT_FALSE(o_screen.empty());
  // Searching for the module's screen with the menu joined to it also checks that the menu is
  // drawn again in full after the module ends.
  EXPECT_NE(after.screen.find(n_screen + session::volume2_menu()), std::string::npos);
  EXPECT_NE(after.screen.find(o_screen + session::volume2_menu()), std::string::npos);
  // The lumped run scanned one point per solution.
  EXPECT_EQ(after.file("NDATA"),
            session::report({"    LC MATCHING NETWORK", " ",
                             "Load impedance =  25 +j 0      Load admittance =  .04 +j 0 ",
                             "Characteristic impedance = 50 ", "For 1st. solution",
                             "Element 1, Normalized reactance =  .5 ", "Element 2, Normalized susceptance =  1 ",
                             "For 2nd. solution", "Element 1, Normalized reactance = -.5 ",
                             "Element 2, Normalized susceptance = -1 ", "For 1st. solution",
                             "Fn= 1    VSWR= 1    Return Loss = -500  dB.", "For 2nd. solution",
                             "Fn= 1    VSWR= 1    Return Loss = -500  dB."}));
}

}  // namespace
