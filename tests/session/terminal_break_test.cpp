// Ctrl-C and the ending signals at a terminal prompt (a pseudo-terminal):
// the Break message in the module, the open report file closed with what
// it holds, and the terminal's line mode back.
#include <gtest/gtest.h>

#include <signal.h>
#include <termios.h>

#include "runner.h"

namespace {

TEST(Faults, CtrlCAtAPromptClosesTheOpenReportFile) {
  // RAVUDAD opens "LDATA" before its first prompt.
  const auto r = session::run_pty("linekit1", {{"KEY. ", "L\r"}, {"Y,Z, or S? ", "\x03"}});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.output.find("Break in RAVUDAD"), std::string::npos) << r.output;
  EXPECT_EQ(r.files.at("LDATA"), session::report({"             RAVUDAD NETWORK"}));
  EXPECT_NE(r.lflag_after & ICANON, 0u);
}

TEST(Faults, HangUpAndTerminationEndThroughBreak) {
  for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) {
    const auto r = session::run_pty("linekit1", {{"KEY. ", "L\r"}, {"Y,Z, or S? ", "", sig}});
    EXPECT_EQ(r.exit_status, 1) << sig;
    EXPECT_NE(r.output.find("Break in RAVUDAD"), std::string::npos) << r.output;
    EXPECT_EQ(r.files.at("LDATA"), session::report({"             RAVUDAD NETWORK"}));
    EXPECT_NE(r.lflag_after & ICANON, 0u);
  }
}

}  // namespace
