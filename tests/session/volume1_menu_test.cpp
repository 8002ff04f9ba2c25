// The Volume 1 menu: its box, its letters in both cases, its invalid answers,
// R and X.
#include <gtest/gtest.h>

#include "runner.h"

namespace {

const std::string kPrompt = "     TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. ";
const std::string kInvalid = ">>>>>>>>>> INVALID RESPONSE <<<<<<<<<<";

std::string menu_screen() {
  const std::string pad6(6, ' ');
  const std::string pad11(11, ' ');
  return std::string("\f") +
         "     *********************************************************************\n"
         "     *                        VOLUME 1                                   *" + pad6 +
         "\n" + std::string(5, ' ') +
         "*                                                                   *\n"
         "     *    (A)-RUDE           (B)-DODUR           (C)-RUZIR               *" + pad6 +
         "\n     *    (D)-ZODO           (E)-DOZOD           (F)-VEZ                 *\n"
         "     *    (G)-ZERAZA         (H)-DAZIVI          (I)-ZORIZAD             *" + pad6 +
         "\n     *    (J)-ROVAVEV        (K)-DIZIZ           (L)-RAVUDAD             *" + pad6 +
         "\n     *                                                                   *\n"
         "     *    (R)-RETURN TO MAIN MENU        (X)-EXIT TO SYSTEM              *\n"
         "     *********************************************************************\n"
         " \n \n";
}

TEST(Volume1Menu, BoxThenInvalidAnswersThenExit) {
  const auto r = session::run("linekit1", session::keys({"", "AB", "M", "1", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  std::string expected = menu_screen();
  for (const std::string a : {"", "AB", "M", "1"}) expected += kPrompt + a + "\n" + kInvalid + "\n";
  expected += kPrompt + "x\n\n";
  EXPECT_EQ(r.screen, expected);
}

TEST(Volume1Menu, UpperCaseXEnds) {
  const auto r = session::run("linekit1", session::keys({"X"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.screen, menu_screen() + kPrompt + "X\n\n");
}

TEST(Volume1Menu, ReturnStartsTheLauncherInBothCases) {
  for (const std::string r_key : {"R", "r"}) {
    const auto r = session::run("linekit1", session::keys({r_key, "", "", "x"}));
    EXPECT_EQ(r.exit_status, 0) << r_key;
    EXPECT_NE(r.screen.find("LINEKITWORKSHOP consists of 16 software modules"), std::string::npos);
  }
}

}  // namespace
