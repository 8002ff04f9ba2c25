// The terminal's line editor, driven through a pseudo-terminal with the
// bytes a terminal sends for each key.
#include <gtest/gtest.h>

#include <termios.h>
#include <unistd.h>

#include "runner.h"

namespace {

using session::PtyStep;

const std::string kPause = "PRESS <ENTER> TO CONTINUE.";
const std::string kVolume = "ENTER X TO END THE PROGRAM.";
const std::string kVolume4 = "(W)-PRINT MANUAL";
const std::string kMenuPrompt = "PRESS THE <ENTER> KEY. ";
const std::string kLeft = "\x1b[D", kRight = "\x1b[C", kHome = "\x1b[H", kEnd = "\x1b[F";
const std::string kUp = "\x1b[A", kDown = "\x1b[B", kDelete = "\x1b[3~";

bool modes_restored(const session::PtyResult& r) {
  const unsigned long want = ICANON | ECHO | ISIG;
  return (r.lflag_after & want) == (r.lflag_before & want) && (r.lflag_after & want) == want;
}

// Runs the launcher to its volume prompt, types `keys` there, and reports
// whether Volume 4 came up (the answer delivered was V4 or v4).
session::PtyResult at_volume_prompt(const std::string& keys, const std::string& then = "x\r") {
  return session::run_pty("linekit", {{kPause, "\r"}, {kPause, "\r"}, {kVolume, keys},
                                      {kVolume4, ""}, {kMenuPrompt, then}});
}

TEST(LineEditor, EditingKeysChangeTheDeliveredAnswer) {
  struct Case {
    const char* what;
    std::string keys;
  } cases[] = {
      {"insertion in the middle", "4" + kLeft + "V\r"},
      {"backspace at the end", "V5\x7f" "4\r"},
      {"backspace in the middle", "Vx4" + kLeft + "\x7f\r"},
      {"delete under the cursor", "Vx4" + kLeft + kLeft + kDelete + "\r"},
      {"home and end", "4" + kHome + "V" + kEnd + "\r"},
      {"ctrl-a and ctrl-e", "V\x01" "\x05" "4\r"},
      {"ctrl-u deletes to the start", "abc\x15V4\r"},
      {"ctrl-k deletes to the end", "V4xyz" + kLeft + kLeft + kLeft + "\x0b\r"},
      {"right arrow", "4" + kLeft + "V" + kLeft + kRight + "\r"},
      {"unknown escape sequences are ignored", "V\x1b[15~\x1b[1;5Q4\r"},
  };
  for (const Case& c : cases) {
    const auto r = at_volume_prompt(c.keys);
    EXPECT_FALSE(r.step_missed) << c.what << "\n" << r.output;
    EXPECT_EQ(r.exit_status, 0) << c.what;
  }
}

TEST(LineEditor, UpAndDownRecallEarlierAnswers) {
  // "V4" typed at the second pause (where it is ignored) is recalled at the
  // volume prompt; Down comes back to the line being typed, Up again to "V4".
  const auto r = session::run_pty("linekit", {{kPause, "first\r"}, {kPause, "V4\r"},
                                              {kVolume, "zz" + kUp + kUp + kDown + kDown + kUp + "\r"},
                                              {kVolume4, ""},
                                              {kMenuPrompt, "x\r"}});
  EXPECT_FALSE(r.step_missed) << r.output;
  EXPECT_EQ(r.exit_status, 0);
  // A recalled answer is editable: "v5" becomes "v4". Empty answers are not
  // kept for recall.
  const auto edited = session::run_pty("linekit", {{kPause, "v5\r"}, {kPause, "\r"},
                                                   {kVolume, kUp + "\x7f" "4\r"},
                                                   {kVolume4, ""}, {kMenuPrompt, "x\r"}});
  EXPECT_FALSE(edited.step_missed) << edited.output;
}

TEST(LineEditor, TheKeyAfter255CharactersIsRefusedWithABell) {
  const std::string line = "V4" + std::string(253, ' ');
  const auto r = at_volume_prompt(line + "x\r");
  EXPECT_FALSE(r.step_missed) << r.output;
  // The prompt's row holds 53 characters of the answer, the next two rows
  // 80 each, the fourth the last 42; then the refused key's bell.
  EXPECT_NE(r.output.find("\r\n" + std::string(80, ' ') + "\r\n" + std::string(42, ' ') + "\a"),
            std::string::npos);
}

TEST(LineEditor, TerminalModeIsRestoredOnEveryWayOut) {
  const auto by_x = at_volume_prompt("x\r", "");
  EXPECT_EQ(by_x.exit_status, 0);
  EXPECT_TRUE(modes_restored(by_x));

  const auto by_break = session::run_pty("linekit", {{kPause, "ab\x03"}});
  EXPECT_EQ(by_break.exit_status, 1);
  EXPECT_NE(by_break.output.find("Break in linekit"), std::string::npos) << by_break.output;
  EXPECT_TRUE(modes_restored(by_break));

  const auto by_end = session::run_pty("linekit", {{kPause, "\x04"}});
  EXPECT_EQ(by_end.exit_status, 1);
  EXPECT_NE(by_end.output.find("Input past end in linekit"), std::string::npos);
  EXPECT_TRUE(modes_restored(by_end));

  // A fatal error after a prompt: Volume 4 without a manual beside it (a
  // copy of the program alone in its directory, none in the current one).
  session::LoneProgram lone("linekit4");
  session::Options o;
  o.bin_dir = lone.dir();
  const auto by_fatal = session::run_pty("linekit4", {{kMenuPrompt, "w\r"}}, o);
  EXPECT_EQ(by_fatal.exit_status, 1);
  EXPECT_NE(by_fatal.output.find("File not found in linekit4"), std::string::npos) << by_fatal.output;
  EXPECT_TRUE(modes_restored(by_fatal));
}

TEST(PtyRunner, ModesBeforeAreTheFreshTerminalsWhateverTheProgramDoesFirst) {
  // The program's process puts the terminal in raw mode before anything
  // else; the modes "before" are those of the terminal as it was made.
  session::Options o;
  o.before_start = [] {
    termios t{};
    ::tcgetattr(STDIN_FILENO, &t);
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
    ::tcsetattr(STDIN_FILENO, TCSANOW, &t);
  };
  const auto r = session::run_pty("linekit", {{kPause, "\x03"}}, o);
  const unsigned long cooked = ICANON | ECHO | ISIG;
  EXPECT_EQ(r.lflag_before & cooked, cooked);
}

TEST(LineEditor, LongLineIsRedrawnAcrossTheRowBreak) {
  // The volume prompt leaves the cursor at column 27; 60 characters run past
  // column 80. Editing near the start rewrites the rest of the line, and the
  // answer is still what was typed.
  const std::string keys = "4" + std::string(59, ' ') + kHome + "V" + kEnd + "\r";
  const auto r = at_volume_prompt(keys);
  EXPECT_FALSE(r.step_missed) << r.output;
  // The row is broken by the program after its 80th column: 53 characters
  // on the prompt's row, then the rest on the next.
  EXPECT_NE(r.output.find("V4" + std::string(51, ' ') + "\r\n"), std::string::npos);
}

}  // namespace
