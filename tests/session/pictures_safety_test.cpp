// The pictures directory as the user may leave it: FIFOs, links and files of
// the user's under a picture's name, names with line breaks, old pictures
// that cannot be removed, and two runs drawing at once. None of it may block
// the run, replace a file of the user's or cost the dialogue anything.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "module_run.h"
#include "pictures_read.h"
#include "runner.h"
#include "volume2_session.h"

namespace {

using pictures_read::Directory;

const std::vector<std::string> kRude = {"12.7", "0.035", ".635", "9.4,11.6", "n", "n"};
const std::vector<std::string> kDiziz = {"0,0", "50,25", "0,0", "50", "1.2", "n", "n", "n"};
const std::string kMarked =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<!-- LineKit Workshop picture -->\n<svg/>\n";

std::string not_written(const std::string& path, const std::string& reason) {
  return "linekit: pictures not written: " + path + ": " + reason + "\n";
}

TEST(PicturesSafety, WhatStandsUnderAPicturesNameIsNeitherOpenedNorReplaced) {
  const auto without = session::run_module("A", kRude);
  ASSERT_EQ(without.exit_status, 0);
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }},
      {"a link to a FIFO",
       [](const std::string& p) {
         ::mkfifo((p + ".fifo").c_str(), 0644);
         ::symlink((p + ".fifo").c_str(), p.c_str());
       }},
      {"a link to the terminal", [](const std::string& p) { ::symlink("/dev/tty", p.c_str()); }},
      {"a file of the user's", [](const std::string& p) { std::ofstream(p) << "<svg>mine</svg>"; }},
      {"a link to a picture", [](const std::string& p) {
         std::ofstream(p + ".real") << kMarked;
         ::symlink((p + ".real").c_str(), p.c_str());
       }}};
  for (const Case& c : cases) {
    const Directory dir;
    const std::string taken = dir.path() + "/A-section.svg";
    c.make(taken);
    // An old picture's name taken too: the start of the run looks at it.
    c.make(dir.path() + "/A-old.svg");
    session::Options o = dir.options();
    o.timeout_seconds = 10;
    const auto r = session::run_module("A", kRude, o);
    EXPECT_FALSE(r.timed_out) << c.what;
    EXPECT_EQ(r.exit_status, 0) << c.what;
    EXPECT_EQ(r.screen, without.screen) << c.what;
    EXPECT_EQ(r.files, without.files) << c.what;
    EXPECT_EQ(r.errors, not_written(taken, "File exists")) << c.what;
    struct stat before {}, after {};
    ::lstat((dir.path() + "/A-old.svg").c_str(), &before);
    ::lstat(taken.c_str(), &after);
    EXPECT_EQ(after.st_mode, before.st_mode) << c.what << ": left as it was";
    if (std::string(c.what) == "a file of the user's") {
      EXPECT_EQ(session::file_bytes(taken), "<svg>mine</svg>");
    }
  }
}

TEST(PicturesSafety, TheWarningIsOneLineWhateverTheDirectorysName) {
  const Directory dir;
  const std::string file = dir.path() + "/line\nbreak\\";
  std::ofstream(file) << "a file, not a directory";
  session::Options o;
  o.env["LINEKIT_PICTURES"] = file + "/pictures";
  const auto r = session::run_module("K", kDiziz, o);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, not_written(dir.path() + "/line\\nbreak\\\\/pictures", "Not a directory"));
  ::unlink(file.c_str());
}

// Huge electrical lengths: the turn along the line is drawn with a bounded
// number of points (the count clamped before it becomes an integer).
TEST(PicturesSafety, HugeLineLengthsDrawABoundedTurn) {
  {
    const Directory dir;
    const auto r = session::run_module("K", {"0,0", "100,50", "0,0", "50", "1E10", "n", "n", "n"}, dir.options());
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"K-chart.svg"});
  }
  {
    const Directory dir;
    const auto r = session::run_volume2("M", {"zl", "100,50", "50", "1E7", "d", "sc", "50", "sc", "50", "n", "n"},
                                        dir.options());
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"M-chart.svg"});
  }
}

// An old picture the run may not remove (a sticky directory, the picture
// another user's): every new picture is written, and the one line says what
// went wrong, not that the pictures were not written.
// Whether a user other than the owner may run the programs where they are:
// every directory above them searchable by all (a build in a private
// temporary directory is not).
bool programs_reachable_by_others() {
  std::string dir = session::bin_dir();
  while (!dir.empty()) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
    const size_t slash = dir.find_last_of('/');
    dir = slash == std::string::npos ? std::string() : dir.substr(0, slash);
  }
  return true;
}

TEST(PicturesSafety, AnOldPictureThatCannotBeRemovedIsReportedAsSuch) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs two users: run as root";
  if (!programs_reachable_by_others()) GTEST_SKIP() << "the programs' directory is closed to other users";
  const Directory dir;
  ::chmod(dir.path().c_str(), 01777);
  const std::string old = dir.path() + "/K-old.svg";
  std::ofstream(old) << kMarked;
  ASSERT_EQ(::chown(old.c_str(), 12345, 12345), 0);
  session::Options o = dir.options();
  o.before_start = [] {
    ::chmod(".", 0777);  // the run's own directory, for its report file
    if (::setgid(54321) != 0 || ::setuid(54321) != 0) ::_exit(125);
  };
  const auto r = session::run_module("K", kDiziz, o);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.errors, "linekit: old picture not removed: " + old + ": Operation not permitted\n");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"K-chart.svg", "K-old.svg"}));
  EXPECT_NE(session::file_bytes(dir.path() + "/K-chart.svg").find("<svg"), std::string::npos);
}

// A run of M that has drawn its scan and waits at a prompt; meanwhile a
// second run of M starts and ends. The first run's pictures are new, not
// old ones for the second to remove.
TEST(PicturesSafety, TwoRunsOfOneModuleKeepEachOthersNewPictures) {
  // The WebAssembly build's programs (node launchers, scripts) have no file
  // locks: its C library's flock only pretends; in the page one program
  // runs at a time.
  if (session::file_bytes(session::bin_dir() + "/linekit2").rfind("#!", 0) == 0) {
    GTEST_SKIP() << "no file locks in the WebAssembly build";
  }
  const Directory dir;
  int keyboard[2];
  ASSERT_EQ(::pipe2(keyboard, O_CLOEXEC), 0);
  session::Options first_options = dir.options();
  first_options.before_start = [read_end = keyboard[0]] { ::dup2(read_end, 0); };
  session::Result first;
  std::thread running([&] {
    first = session::run("linekit2", "", first_options);
  });
  const auto type = [&](const std::vector<std::string>& answers) {
    const std::string k = session::keys(answers);
    EXPECT_EQ(::write(keyboard[1], k.data(), k.size()), static_cast<ssize_t>(k.size()));
  };
  type({"M", "zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".02", "2", "2"});
  // The pictures, without a temporary file of a write under way.
  const auto pictures = [&dir] {
    std::vector<std::string> names;
    for (const std::string& n : dir.names()) {
      if (n[0] != '.') names.push_back(n);
    }
    return names;
  };
  const std::vector<std::string> drawn = {"M-chart.svg", "M-return-loss.svg", "M-scan.svg"};
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (pictures() != drawn && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The scan's second solution is drawn too, then the run waits at its prompt.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(pictures(), drawn) << "the first run's scan";

  const auto second =
      session::run_volume2("M", {"zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "n", "n"}, dir.options());
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(pictures(), drawn) << "the second run removed the first run's pictures";

  type({"n", "x"});
  ::close(keyboard[1]);
  running.join();
  ::close(keyboard[0]);
  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.errors, "");
}

}  // namespace
