// The Volume 1 menu: its box, its letters in both cases, its invalid answers
// (R and X of every volume: volume_menus_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menus.h"
#include "runner.h"

namespace {

const std::string& kPrompt = session::kModulePrompt;
const std::string kInvalid = ">>>>>>>>>> INVALID RESPONSE <<<<<<<<<<";

TEST(Volume1Menu, BoxThenInvalidAnswersThenExit) {
  const auto r = session::run("linekit1", session::keys({"", "AB", "M", "1", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  std::string expected = session::volume1_menu();
  for (const std::string a : {"", "AB", "M", "1"}) expected += kPrompt + a + "\n" + kInvalid + "\n";
  expected += kPrompt + "x\n\n";
  EXPECT_EQ(r.screen, expected);
}

// Every module letter, upper or lower case, clears the screen and starts its
// module at its box: the stars, then the row naming the module.
TEST(Volume1Menu, LettersInBothCasesStartTheirModules) {
  const std::vector<std::pair<char, std::string>> modules = {
      {'A', "*  Program RUDE evaluates the quasi-TEM parameters of a     *"},
      {'B', "*  Program DODUR calculates the effective dielectric          *"},
      {'C', "*  Program RUZIR evaluates coupled microstrip parameters      *"},
      {'D', "*  Program ZODO evaluates the parameters of a strip line      *"},
      {'E', "*  Program DOZOD evaluates the even and odd mode characteristic  *"},
      {'F', "*  Program VEZ evaluates the parameters of an unshielded     *"},
      {'G', "*  Program ZERAZA evaluates the dominant TE10 mode           *"},
      {'H', "*  Program DAZIVI evaluates the domonant TE11 mode         *"},
      {'I', "*  Program ZORIZAD evaluates the normalized cutoff wavelength   *"},
      {'J', "*  Program ROVAVEV evaluates the normalized cutoff        *"},
      {'K', "*  Program DIZIZ finds the input admittance and impedance       *"},
      {'L', "*  Program RAVUDAD evaluates the input admittance, impedance, and *"},
  };
  for (const auto& [upper, row] : modules) {
    for (const char letter : {upper, static_cast<char>(upper - 'A' + 'a')}) {
      const std::string key(1, letter);
      // The script ends at the module's first prompt.
      const auto r = session::run("linekit1", session::keys({key}));
      EXPECT_EQ(r.exit_status, 1) << key;
      const std::string chosen = kPrompt + key + "\n\f";
      const size_t at = r.screen.find(chosen);
      ASSERT_NE(at, std::string::npos) << key;
      const size_t stars_end = r.screen.find('\n', at + chosen.size());
      ASSERT_NE(stars_end, std::string::npos) << key;
      EXPECT_EQ(r.screen.substr(stars_end + 1, row.size()), row) << key;
    }
  }
}

}  // namespace
