// The programs on a hostile system: no /proc, closed standard descriptors,
// a printer file shared by two programs, printer commands that hang, fail or
// inherit odd signal states, a stop at a prompt, a file-size limit, a piped
// line without end.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "runner.h"

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void write_executable(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  ::chmod(path.c_str(), 0755);
}

// A temporary directory, removed with what it holds (one level).
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/linekit-platform-XXXXXX";
    path_ = ::mkdtemp(tmpl);
  }
  ~TempDir() {
    if (DIR* d = ::opendir(path_.c_str())) {
      while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") ::unlink((path_ + "/" + n).c_str());
      }
      ::closedir(d);
    }
    ::rmdir(path_.c_str());
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// ---------------------------------------------------------------------------
// Starting another program without /proc

// In the program's process: a mount namespace of its own in which /proc is
// an empty directory, as in a container or chroot without /proc.
void hide_proc() {
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
    ::_exit(125);
  }
}

// The address sanitizer's runtime reads /proc itself and cannot work without
// it, so a sanitizer build does not run the programs without /proc.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

bool can_hide_proc() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    hide_proc();
    char buf[16];
    ::_exit(::readlink("/proc/self/exe", buf, sizeof buf) < 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::string kImpostor = "#!/bin/sh\necho ran > impostor-ran\n";

TEST(ProgramStart, WithoutProcTheVolumeComesOnlyFromTheProgramsDirectory) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer's runtime needs /proc";
  if (!can_hide_proc()) GTEST_SKIP() << "no mount namespace here to hide /proc in";
  // Started by its full name: the volume is the real one beside the
  // launcher, not the program of the same name in the current directory.
  TempDir here;
  write_executable(here.path() + "/linekit1", kImpostor);
  session::Options by_path;
  by_path.cwd = here.path();
  by_path.before_start = hide_proc;
  const auto r = session::run("linekit", session::keys({"", "", "V1", "X"}), by_path);
  EXPECT_EQ(r.exit_status, 0) << r.screen;
  EXPECT_NE(r.screen.find("VOLUME 1"), std::string::npos) << r.screen;
  EXPECT_EQ(::access((here.path() + "/impostor-ran").c_str(), F_OK), -1);

  // Started by a bare name (from its own directory, which also holds a
  // linekit1): nothing tells where the program lies, so nothing is started.
  session::LoneProgram lone("linekit");
  write_executable(lone.dir() + "/linekit1", kImpostor);
  session::Options by_name;
  by_name.cwd = lone.dir();
  by_name.before_start = [] {
    hide_proc();
    ::execl("linekit", "linekit", static_cast<char*>(nullptr));
  };
  const auto bare = session::run("linekit", session::keys({"", "", "V1", "X"}), by_name);
  EXPECT_EQ(bare.exit_status, 1);
  EXPECT_TRUE(ends_with(bare.screen, "V1\n\nFile not found in linekit\n")) << bare.screen;
  EXPECT_EQ(::access((lone.dir() + "/impostor-ran").c_str(), F_OK), -1);
}

// ---------------------------------------------------------------------------
// Standard descriptors closed by the caller

TEST(ProgramStart, ClosedStandardDescriptorsAreNotTakenByTheReportFile) {
  // RUDE's 50-ohm line, with pictures asked for in a directory that cannot
  // be made (a file has its name): the warning goes to standard error while
  // the report file is open. With the screen or the error output closed at
  // the start, the report file is the same as with both open and the run
  // ends as usual; with standard input closed, the first prompt meets the
  // end of input.
  const std::string answers = session::keys({"A", ".635", "0", ".635", "9.8,9.8", "n", "n", "x"});
  session::Options all_open;
  all_open.files["not-a-directory"] = "";
  all_open.env["LINEKIT_PICTURES"] = "not-a-directory";
  const auto open = session::run("linekit1", answers, all_open);
  ASSERT_EQ(open.exit_status, 0);
  ASSERT_NE(open.errors.find("pictures not written"), std::string::npos) << open.errors;
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    session::Options o = all_open;
    o.before_start = [fd] { ::close(fd); };
    const auto r = session::run("linekit1", answers, o);
    EXPECT_EQ(r.exit_status, 0) << "descriptor " << fd;
    EXPECT_EQ(r.file("ADATA"), open.file("ADATA")) << "descriptor " << fd;
  }
  session::Options no_input;
  no_input.before_start = [] { ::close(STDIN_FILENO); };
  const auto r = session::run("linekit1", answers, no_input);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_TRUE(ends_with(r.screen, "\nInput past end in linekit1\n")) << r.screen;
}

// ---------------------------------------------------------------------------
// The printer

// A manual of `n` distinct lines of 60 characters, and the lines.
std::vector<std::string> manual_lines(char tag, int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    std::string line = std::string(1, tag) + std::to_string(100000 + i);
    lines.push_back(line + std::string(60 - line.size(), tag));
  }
  return lines;
}

std::string manual_of(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes + "\x1a";
}

TEST(Printer, TwoProgramsSharingOnePrinterFileGiveWholeLines) {
  // Each program prints its own manual (found in its current directory) to
  // one printer file at the same time. Every line must arrive whole, each
  // program's lines in their order, interleaved only between lines.
  TempDir shared;
  const std::string printer = shared.path() + "/printer";
  const auto a = manual_lines('a', 4000), b = manual_lines('b', 4000);
  auto run = [&](const std::vector<std::string>& lines, session::Result& r) {
    session::Options o;
    o.files["manual.doc"] = manual_of(lines);
    o.env["LINEKIT_PRINTER"] = printer;
    r = session::run("linekit4", session::keys({"w", "x"}), o);
  };
  session::Result ra, rb;
  std::thread ta(run, std::cref(a), std::ref(ra)), tb(run, std::cref(b), std::ref(rb));
  ta.join();
  tb.join();
  ASSERT_EQ(ra.exit_status, 0);
  ASSERT_EQ(rb.exit_status, 0);

  const std::string bytes = session::file_bytes(printer);
  std::vector<std::string> got_a, got_b, broken;
  size_t p = 0;
  while (p < bytes.size()) {
    const size_t end = bytes.find("\r\n", p);
    const std::string line = bytes.substr(p, end == std::string::npos ? end : end - p);
    p = end == std::string::npos ? bytes.size() : end + 2;
    if (line.size() == 60 && line.find_first_not_of("a0123456789") == std::string::npos) {
      got_a.push_back(line);
    } else if (line.size() == 60 && line.find_first_not_of("b0123456789") == std::string::npos) {
      got_b.push_back(line);
    } else {
      broken.push_back(line);
    }
  }
  EXPECT_TRUE(broken.empty()) << broken.size() << " broken lines, the first: " << broken[0];
  EXPECT_TRUE(got_a == a) << got_a.size() << " whole lines of the first program";
  EXPECT_TRUE(got_b == b) << got_b.size() << " whole lines of the second program";
}

// The processes of a process group that are still alive (not zombies).
int living_in_group(pid_t group) {
  int living = 0;
  if (DIR* d = ::opendir("/proc")) {
    while (dirent* e = ::readdir(d)) {
      const std::string stat = session::file_bytes(std::string("/proc/") + e->d_name + "/stat");
      const size_t close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(stat.substr(close + 1));
      char state = 0;
      long ppid = 0, pgrp = 0;
      rest >> state >> ppid >> pgrp;
      if (pgrp == group && state != 'Z' && state != 'X') ++living;
    }
    ::closedir(d);
  }
  return living;
}

TEST(Printer, CommandThatDoesNotFinishIsDeviceTimeoutAndIsStopped) {
  // The command reads nothing and would run for 100 s: with a short manual
  // the program waits for it at the end; with a long one the pipe fills
  // while printing. Either way, after the printer's time-out (shortened
  // here from its 5 s): "Device Timeout", and nothing of the command is left
  // running.
  struct Case {
    const char* what;
    int lines;
  } cases[] = {{"waiting at the end", 3}, {"a full pipe while printing", 4000}};
  for (const Case& c : cases) {
    session::Options o;
    o.files["manual.doc"] = manual_of(manual_lines('t', c.lines));
    o.env["LINEKIT_PRINTER"] = "|echo $$ > group; sleep 100";
    o.env["LINEKIT_TEST_PRINTER_TIMEOUT_MS"] = "300";
    const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
    EXPECT_EQ(r.exit_status, 1) << c.what;
    EXPECT_TRUE(ends_with(r.screen, "\nDevice Timeout in linekit4\n")) << c.what << r.screen;
    const pid_t group = std::atoi(r.file("group").c_str());
    ASSERT_GT(group, 1) << c.what;
    int living = living_in_group(group);
    for (int i = 0; i < 100 && living > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      living = living_in_group(group);
    }
    EXPECT_EQ(living, 0) << c.what << ": the printer command was left running";
  }
}

TEST(Printer, CommandStartsWithDefaultSignalsAndNoneHeldBack) {
  // The program ignores broken pipes and file-size signals for itself, and
  // is started here with one signal held back and another ignored: the
  // printer command (a shell that runs grep) has none of that.
  session::Options o;
  o.files["manual.doc"] = "one\r\n\x1a";
  o.env["LINEKIT_PRINTER"] = "|grep -E '^Sig(Blk|Ign)' /proc/self/status > sigs; cat > /dev/null";
  o.before_start = [] {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &s, nullptr);
    ::signal(SIGUSR2, SIG_IGN);
  };
  const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
  EXPECT_EQ(r.exit_status, 0) << r.screen;
  EXPECT_EQ(r.file("sigs"), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST(Printer, FailedCommandIsNoticedInTheModuleThatPrintsNext) {
  // The command hands its input to a background reader and fails at once.
  // The first hard copy goes into the pipe; the second one, printed long
  // after the command has ended, finds the failure in RUDE.
  const std::vector<session::PtyStep> rude = {
      {"KEY. ", "A\r"},
      {"Strip width in mm.? ", "1\r"},
      {"Strip thickness in mm.? ", "0\r"},
      {"Substrate thickness in mm.? ", "1\r"},
      {"Kappa and kappa Y? ", "10,10\r"},
      {"(y or n)? ", "n\r"},
      {"Do you want a hard copy print out (y or n)? ", "y\r"},
  };
  std::vector<session::PtyStep> steps = rude;
  steps.insert(steps.end(), rude.begin(), rude.end());
  steps.push_back({"KEY. ", "x\r"});
  session::Options o;
  o.env["LINEKIT_PRINTER"] = "|exec 3<&0; cat <&3 > copy & exit 1";
  const auto r = session::run_pty("linekit1", steps, o);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.output.find("Device Fault in RUDE"), std::string::npos) << r.output;
}

// ---------------------------------------------------------------------------
// A stop at a terminal prompt

const std::string kPause = "PRESS <ENTER> TO CONTINUE.";
const std::string kVolume = "ENTER X TO END THE PROGRAM.";
const std::string kVolume4 = "(W)-PRINT MANUAL";
const std::string kMenuPrompt = "PRESS THE <ENTER> KEY. ";
const std::string kLeft = "\x1b[D";

TEST(Suspend, AtAPromptTheTerminalIsGivenBackAndTakenAgain) {
  // "4" typed at the volume prompt, then a stop: Ctrl-Z typed, or SIGTSTP
  // sent. While stopped the terminal is as the shell wants it; on "fg" the
  // prompt's row is redrawn with the line, and the editing keys work again:
  // Left and "V" make the answer "V4".
  struct Case {
    const char* what;
    session::PtyStep stop;
  } cases[] = {
      {"ctrl-z typed", {"4", "\x1a"}},
      {"SIGTSTP sent", {"4", "", SIGTSTP}},
  };
  for (const Case& c : cases) {
    session::Options o;
    o.job_control = true;
    o.timeout_seconds = 10;
    const auto r = session::run_pty(
        "linekit", {{kPause, "\r"}, {kPause, "\r"}, {kVolume, "4"}, c.stop,
                    {"[stopped, terminal cooked]", "fg\r"}, {kVolume + "4", kLeft + "V\r"},
                    {kVolume4, ""}, {kMenuPrompt, "x\r"}},
        o);
    EXPECT_FALSE(r.step_missed) << c.what << "\n" << r.output;
    EXPECT_EQ(r.exit_status, 0) << c.what;
    const unsigned long cooked = ICANON | ECHO | ISIG;
    EXPECT_EQ(r.lflag_after & cooked, cooked) << c.what;
  }
}

// ---------------------------------------------------------------------------
// A file-size limit

TEST(FileSizeLimit, ReportFileIsDeviceIOErrorAndKeepsItsWholeLines) {
  // RUDE's report begins with its title and a line of one blank; the limit
  // falls inside the third line. The program is not killed: it ends with
  // "Device I/O Error", and the report keeps the two whole lines and its
  // end mark.
  const std::string whole = "MICROSTRIP LINE PARAMETERS\r\n \r\n";
  session::Options o;
  o.before_start = [n = whole.size() + 10] {
    const rlimit limit{n, n};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
  const auto r = session::run_pty(
      "linekit1",
      {{"KEY. ", "A\r"}, {"Strip width in mm.? ", "1\r"}, {"Strip thickness in mm.? ", "0\r"},
       {"Substrate thickness in mm.? ", "1\r"}, {"Kappa and kappa Y? ", "10,10\r"}},
      o);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.output.find("\r\nDevice I/O Error in RUDE\r\n"), std::string::npos) << r.output;
  EXPECT_EQ(r.files.at("ADATA"), whole + "\x1a");
}

TEST(FileSizeLimit, PrinterFileKeepsItsWholeLines) {
  // Lines of 60 characters and CR LF, 62 bytes: 16 of them (992 bytes) fit
  // under a limit of 1024 bytes, and the limit falls inside the 17th. The
  // program ends with "Device Fault"; the printer file ends with the 16th
  // line, so that a program sharing it later appends after a whole line.
  const auto lines = manual_lines('f', 40);
  session::Options o;
  o.files["manual.doc"] = manual_of(lines);
  o.before_start = [] {
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
  const auto r = session::run_pty("linekit4", {{kMenuPrompt, "w\r"}}, o);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_NE(r.output.find("\r\nDevice Fault in linekit4\r\n"), std::string::npos) << r.output;
  ASSERT_EQ(r.files.count("linekit.prn"), 1u);
  EXPECT_EQ(r.files.at("linekit.prn"), session::printed({lines.begin(), lines.begin() + 16}));
}

// ---------------------------------------------------------------------------
// A piped line without end

// In the program's process: standard input (the script's file) is fed to
// the program through a pipe instead.
void input_through_a_pipe() {
  int p[2];
  if (::pipe(p) != 0) ::_exit(125);
  if (::fork() == 0) {
    ::close(p[0]);
    char buf[65536];
    ssize_t n;
    while ((n = ::read(STDIN_FILENO, buf, sizeof buf)) > 0) {
      for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(p[1], buf + done, static_cast<size_t>(n - done));
        if (w <= 0) ::_exit(0);
        done += w;
      }
    }
    ::_exit(0);
  }
  ::dup2(p[0], STDIN_FILENO);
  ::close(p[0]);
  ::close(p[1]);
}

TEST(PipedInput, ALineWithoutEndIsCutAsItIsRead) {
  // 32 MB in one line at the volume's menu prompt, then "x": the answer is
  // the line's first 255 characters (no module has that letter, so the menu
  // comes again), and the rest is passed over up to the line end, no
  // further. The program's data are limited to 16 MB, less than the line:
  // it must not keep the line to cut it. (The sanitizers' runtime maps far
  // more than any limit, so a sanitizer build runs without one.)
  const std::string line(32 << 20, 'q');
  struct Case {
    const char* what;
    void (*feed)();
  } cases[] = {{"from a file", nullptr}, {"through a pipe", input_through_a_pipe}};
  for (const Case& c : cases) {
    session::Options o;
    o.before_start = [feed = c.feed] {
      if (feed != nullptr) feed();
      if (!kSanitized) {
        const rlimit limit{16 << 20, 16 << 20};
        ::setrlimit(RLIMIT_DATA, &limit);
      }
    };
    const auto r = session::run("linekit1", line + "\nx\n", o);
    EXPECT_EQ(r.exit_status, 0) << c.what << "\n" << r.screen.substr(0, 2000);
    EXPECT_EQ(std::count(r.screen.begin(), r.screen.end(), 'q'), 255) << c.what;
    EXPECT_TRUE(ends_with(r.screen, kMenuPrompt + "x\n\n")) << c.what;
  }
}

}  // namespace
