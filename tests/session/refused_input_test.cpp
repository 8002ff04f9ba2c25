// Lines refused at a real prompt (DIZIZ through linekit1): the message, the
// same prompt again, and the module going on with the next good answer
// only, as if the refused line had never been typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner.h"

namespace {

const std::string kImpedance = "Load impedance RL,XL. If not given enter 0,0. ";
const std::string kReflection = "Load reflection coef";  // its first row goes on to column 80
const std::string kZ0 = "Characteristic impedance? ";
const std::string kLength = "Electrical length of transmission line in radians? ";
const std::string kSeries = "Do you want to add a series impedance (y or n)? ";
const std::string kShunt = "Do you want to add a shunt admittance (y or n)? ";

// The good answers: a 50-ohm load on a 50-ohm line one radian long.
const std::vector<std::string> kGood = {"K", "0,0", "50,0", "0,0", "50", "1", "n", "n", "n", "x"};
// What the good answers give: a matched line at any length.
const std::string kReport = session::report(
    {"TERMINATED TRANSMISSION LINE", " ", "ZL = 50 +j 0 ", "YL = .02 +j 0 ", "Gamma-L = 0 +j 0 ",
     "Electrical length of line = 1 rads.", "Zin = 50 +j 0 ", "Yin = .02 +j 0 ", "Gamma-in = 0 +j 0 ",
     "VSWR = 1 "});

size_t count(const std::string& s, const std::string& part) {
  size_t n = 0;
  for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + part.size())) ++n;
  return n;
}

TEST(RefusedInput, MessageSamePromptThenTheNextGoodAnswerOnly) {
  // 257 characters for two numbers: only the first 255 are taken, and they
  // hold one number; the ",9" beyond them would have made XL 9.
  const std::string too_long = "50" + std::string(253, ' ') + ",9";
  const std::string taken = too_long.substr(0, 255);
  // The echo after the 46-column prompt: 34 characters end its row, then
  // rows of 80, 80 and the last 61.
  const std::string too_long_echo = taken.substr(0, 34) + "\n" + taken.substr(34, 80) + "\n" +
                                    taken.substr(114, 80) + "\n" + taken.substr(194);
  struct Case {
    const char* what;
    size_t at;               // the answer of kGood refused first
    std::string line, echo;  // the refused line, and its echo when not the line itself
    std::string prompt, next;
    bool overflow;
  };
  const Case cases[] = {
      {"a letter where two numbers are asked", 2, "x", "", kImpedance, kReflection, false},
      {"one number where two are asked", 2, "50", "", kImpedance, kReflection, false},
      {"a line over 255 characters", 2, too_long, too_long_echo, kImpedance, kReflection, false},
      {"a number too large among two", 2, "1E40,0", "", kImpedance, kReflection, true},
      {"two numbers where one is asked", 4, "1,2", "", kZ0, kLength, false},
      {"a number beyond the single-precision range", 4, "1E40", "", kZ0, kLength, true},
      {"a letter where one number is asked", 4, "x", "", kZ0, kLength, false},
      {"two answers where one text is asked", 6, "y, please", "", kSeries, kShunt, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys = kGood;
    keys.insert(keys.begin() + static_cast<long>(c.at), c.line);
    const auto r = session::run("linekit1", session::keys(keys));
    EXPECT_EQ(r.exit_status, 0) << c.what;
    const std::string expected = c.prompt + (c.echo.empty() ? c.line : c.echo) + "\n" +
                                 (c.overflow ? "Overflow\n" : "") + "?Redo from start\n" + c.prompt +
                                 kGood[c.at] + "\n" + c.next;
    EXPECT_NE(r.screen.find(expected), std::string::npos) << c.what << "\n" << r.screen;
    EXPECT_EQ(count(r.screen, "?Redo from start"), 1u) << c.what;
    EXPECT_EQ(count(r.screen, c.prompt), 2u) << c.what;
    EXPECT_EQ(r.file("KDATA"), kReport) << c.what;
  }
}

}  // namespace
