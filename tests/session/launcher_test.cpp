// The launcher: its two screens, both pauses and their exit words, and every
// answer path of the volume prompt.
#include <gtest/gtest.h>



#include "expect.h"
#include "runner.h"

namespace {

const std::string kPause = "PRESS <ENTER> TO CONTINUE.";
// The first sentence is 43 characters long, so the 37 blanks fill it to the 80th column (43 + 37 =
// 80) and the line break follows a full row. The second sentence has no break after it: the typed
// answer is echoed directly behind "PROGRAM.".
const std::string kVolumePrompt = "ENTER V1, V2, V3, OR V4 TO SELECT A VOLUME." +
                                  std::string(37, ' ') + "\nENTER X TO END THE PROGRAM.";
using session::kInvalid;

// The box is 5 blanks and 69 characters wide, 74 in all; rows ending in b6 are filled up to column
// 80. The padding differs from row to row and must stay as it is, because the tests compare the
// whole screen exactly.
std::string title_screen() {
  const std::string b6(6, ' '), b5(5, ' ');
  // The form feed has to be a std::string, so that each + below joins strings; neighbouring
  // literals with no + between them are joined by the compiler.
  return std::string("\f") +
         "     *********************************************************************\n"
         "     *                                                                   *\n"
         "     *                        LINEKITWORKSHOP                            *\n"
         "     *                  by the LineKit Workshop authors                  *" + b6 + "\n" +
         b5 + "*                                                                   *\n"
         "     *                         to accompany                              *" + b6 + "\n" +
         b5 + "*                                                                   *" + b6 + "\n" +
         b5 + "*                a textbook of microwave engineering                *\n"
         "     *                                                                   *" + b6 + "\n" +
         b5 + "*        free software for students of microwave engineering        *" + b6 + "\n" +
         b5 + "*                                                                   *\n"
         "     *********************************************************************\n"
         "\n\n";
}

// This box starts at column 0, so 69 characters and the 11 blanks of b11 make a full row of 80. No
// empty line follows the box, and the pause text comes right under its last row.
std::string information_screen() {
  const std::string b11(11, ' ');
  const std::string e = "*                                                                   *";
  return std::string("\f") +
         "*********************************************************************\n"
         "*    LINEKITWORKSHOP consists of 16 software modules that have      *" + b11 + "\n"
         "*    been designed to facilitate the solutions of the homework      *" + b11 + "\n"
         "*    problems in a microwave engineering textbook.                  *\n"
         "*    The following modules are available in four volumes.           *\n" +
         e + b11 + "\n"
         "*   (V1)-VOLUME 1                                                   *\n"
         "*        RUDE        DODUR       RUZIR       ZODO                   *" + b11 + "\n"
         "*        DOZOD       VEZ         ZERAZA      DAZIVI                 *\n"
         "*        ZORIZAD     ROVAVEV     DIZIZ       RAVUDAD                *" + b11 + "\n" +
         e + "\n"
         "*   (V2)-VOLUME 2                                                   *\n"
         "*        VUZUVAVA        VAVEZIV         DEDUVOZ                    *\n" +
         e + b11 + "\n"
         "*   (V3)-VOLUME 3 -- VARIDIZI                                       *" + b11 + "\n" +
         e + "\n"
         "*   (V4)-VOLUME 4 -- MANUAL                                         *" + b11 + "\n" +
         e + b11 + "\n"
         "*   (X)-EXIT TO SYSTEM                                              *\n" +
         e + b11 + "\n"
         "*    The file Manual included on this disk contains descriptions    *" + b11 + "\n"
         "*    of all the modules. Select V4 to print out the manual.         *\n"
         "*********************************************************************\n";
}

TEST(Launcher, ScreensPausesAndInvalidAnswersByteForByte) {
  // Only blanks inside an answer spoil it: "V 3" is refused here, while "  v3  " is accepted in
  // EachVolumeAnswerStartsItsProgram. The words that end the program at the two pauses are plain
  // invalid answers at this prompt.
  const std::vector<std::string> wrong = {"", "V 3", "VOLUME 3", "3", "V5", "KBrvd", "FZPN"};
  std::vector<std::string> answers = {"X", "KBrvd"};  // each ignored at the other pause
  answers.insert(answers.end(), wrong.begin(), wrong.end());
  answers.push_back("x");
  const auto r = session::run("linekit", session::keys(answers));
  EXPECT_EQ(r.exit_status, 0);
  std::string expected = title_screen() + kPause + "X\n" + information_screen() + kPause +
                         "KBrvd\n \n \n";
  // Each refusal adds the prompt, the echoed answer and the INVALID RESPONSE line, after which the
  // prompt is written anew. Seven wrong answers therefore give eight prompts, the last one
  // answered by "x".
  for (const auto& w : wrong) expected += kVolumePrompt + w + "\n" + kInvalid + "\n";
  expected += kVolumePrompt + "x\n\n";
  EXPECT_EQ(r.screen, expected);
  EXPECT_TRUE(r.files.empty());
}

// Each script ends with the exit word. If the word were ignored, the next read would find no input
// and the exit status would be 1 instead of 0.
TEST(Launcher, ExitWordsEndAtTheirOwnPause) {
  const auto first = session::run("linekit", session::keys({"KBrvd"}));
  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.screen, title_screen() + kPause + "KBrvd\n\n");

  const auto second = session::run("linekit", session::keys({"", "FZPN"}));
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(second.screen, title_screen() + kPause + "\n" + information_screen() + kPause + "FZPN\n\n");

  // Case counts: the lower-case word is ignored.
  const auto lower = session::run("linekit", session::keys({"kbrvd", "", "X"}));
  EXPECT_EQ(lower.exit_status, 0);
  // Reaching the volume prompt proves that "kbrvd" did not end the run at the first pause. Here a
  // capital X ends the program, as the small one does in the first test.
  EXPECT_NE(lower.screen.find(kVolumePrompt + "X\n\n"), std::string::npos);
}

TEST(Launcher, EachVolumeAnswerStartsItsProgram) {
  const std::string box_row[] = {"VOLUME 1", "VOLUME 2", "VOLUME 3", "VOLUME 4"};
  for (int v = 1; v <= 4; ++v) {
    for (const std::string& answer : {"V" + std::to_string(v), "  v" + std::to_string(v) + "  "}) {
      const auto r = session::run("linekit", session::keys({"", "", answer, "x", "x"}));
      EXPECT_EQ(r.exit_status, 0) << answer;
      // The echo keeps the blanks as typed, and the form feed right after it is the start of the
      // next screen.
      const auto at = r.screen.find(kVolumePrompt + answer + "\n\f");
      ASSERT_NE(at, std::string::npos) << answer;
      // The search must begin at `at`: the information screen already contains "VOLUME 1" to
      // "VOLUME 4", so a search from the start would succeed even if the wrong program came up.
      EXPECT_NE(r.screen.find(box_row[v - 1], at), std::string::npos) << answer;
    }
  }
}

// The launcher runs from a directory that holds no volume programs, so a valid "V2" is accepted
// and the failure comes only when its program is to be started.
TEST(Launcher, MissingVolumeProgramIsFileNotFound) {
  session::LoneProgram lone("linekit");
  session::Options o;
  o.bin_dir = lone.dir();
  const auto r = session::run("linekit", session::keys({"", "", "V2"}), o);
  EXPECT_EQ(r.exit_status, 1);
  // The answer's own line break and the one that opens the fatal message leave an empty line
  // between "PROGRAM.V2" and "File not found in linekit".
  session::expect_fatal_end(r, "ENTER X TO END THE PROGRAM.V2", "File not found", "linekit");
}

// The single empty answer passes the first pause, and the second finds the script used up. Nothing
// is echoed there, so the message's leading line break only ends the prompt's row and no empty
// line appears.
TEST(Launcher, EndOfInputAtAPromptIsInputPastEnd) {
  const auto r = session::run("linekit", session::keys({""}));
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.screen, title_screen() + kPause + "\n" + information_screen() + kPause +
                          "\nInput past end in linekit\n");
}

}  // namespace
