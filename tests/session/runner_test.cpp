// The runner itself: nothing a program started outlives its run, whether the
// runner killed the program at its time bound or the program ended and left
// its printer command behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner.h"

namespace {

// Whether a process runs with exactly these arguments (NUL-separated).
bool running(const std::string& args) {
  bool found = false;
  if (DIR* d = ::opendir("/proc")) {
    while (dirent* e = ::readdir(d)) {
      std::ifstream in(std::string("/proc/") + e->d_name + "/cmdline", std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      if (ss.str() == args) found = true;
    }
    ::closedir(d);
  }
  return found;
}

// A manual far beyond what a pipe holds, for a printer command that never reads.
session::Options stuck_printer(const std::string& command) {
  std::string manual;
  for (int i = 0; i < 4000; ++i) manual += std::string(48, 'p') + "\r\n";
  session::Options o;
  o.files["manual.doc"] = manual + "\x1a";
  o.env["LINEKIT_PRINTER"] = "|" + command;
  return o;
}

TEST(Runner, NoProcessOutlivesATimeoutOrADeviceTimeout) {
  // Killed at the runner's time bound while it waits on the printer.
  // Each sleep has a length of its own (from this test's process id), so a
  // run of the same test in another build on the machine is not mistaken
  // for a process left behind here. The command notes that it has started
  // before it becomes the sleep, so that a command that never ran cannot
  // pass for one that was ended.
  const std::string first = std::to_string(100000 + ::getpid() % 100000 * 2);
  const std::string second = std::to_string(100001 + ::getpid() % 100000 * 2);
  const auto sleeper = [](const std::string& seconds) {
    return "echo started > started; exec sleep " + seconds;
  };
  session::Options o = stuck_printer(sleeper(first));
  o.timeout_seconds = 1;
  const auto killed = session::run("linekit4", session::keys({"w", "x"}), o);
  EXPECT_TRUE(killed.timed_out);
  EXPECT_EQ(killed.file("started"), "started\n");
  EXPECT_FALSE(running(std::string("sleep") + '\0' + first + '\0'));

  // Ended by Device Timeout (the printer's time-out shortened for the
  // test), with whatever the program left of its command.
  session::Options short_timeout = stuck_printer(sleeper(second));
  short_timeout.env["LINEKIT_TEST_PRINTER_TIMEOUT_MS"] = "300";
  const auto ended = session::run("linekit4", session::keys({"w", "x"}), short_timeout);
  EXPECT_EQ(ended.exit_status, 1);
  EXPECT_FALSE(ended.timed_out);
  EXPECT_EQ(ended.file("started"), "started\n");
  EXPECT_FALSE(running(std::string("sleep") + '\0' + second + '\0'));
}

}  // namespace
