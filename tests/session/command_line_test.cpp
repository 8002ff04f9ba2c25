// The command line of every program (--help, --version, a refused
// argument) and an installed tree that runs from any directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runner.h"

namespace {

// Each name is both the file name of an executable and the text expected in its own usage, version
// and error output.
const char* const kPrograms[] = {"linekit", "linekit1", "linekit2", "linekit3", "linekit4"};

// status is the exit code, or -1 when the wait status shows no normal exit.
struct ArgsRun {
  std::string out, err;
  int status;
};

// Runs a program with arguments (and no keyboard) in the build directory.
ArgsRun run_with_args(const std::string& path, const std::vector<std::string>& args) {
  // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
  // literal.
  char tmpl[] = "/tmp/linekit-args-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  std::string cmd = "'" + path + "'";
  // The single quotes keep spaces within one argument, so neither the path nor an argument may
  // itself contain a single quote.
  for (const auto& a : args) cmd += " '" + a + "'";
  // With /dev/null as input, a program that reads the keyboard meets end of file instead of
  // waiting. Separate files let the tests require one stream to be empty.
  cmd += " </dev/null >" + dir + "/out 2>" + dir + "/err";
  const int rc = std::system(cmd.c_str());
  auto slurp = [](const std::string& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  // system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
  // WEXITSTATUS turns it back into 2. Both files must be read before the directory is removed.
  ArgsRun r{slurp(dir + "/out"), slurp(dir + "/err"), WIFEXITED(rc) ? WEXITSTATUS(rc) : -1};
  std::system(("rm -rf " + dir).c_str());
  return r;
}

TEST(CommandLine, HelpVersionAndRefusedArguments) {
  for (const std::string p : kPrograms) {
    const std::string path = session::bin_dir() + "/" + p;
    const ArgsRun help = run_with_args(path, {"--help"});
    EXPECT_EQ(help.status, 0) << p;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(help.out.rfind("Usage: " + p + " [--help | --version]\n", 0), 0u) << p;
    EXPECT_NE(help.out.find("LINEKIT_PRINTER"), std::string::npos) << p;
    EXPECT_NE(help.out.find("manual.doc"), std::string::npos) << p;
    EXPECT_TRUE(help.err.empty()) << p;

    const ArgsRun version = run_with_args(path, {"--version"});
    EXPECT_EQ(version.status, 0) << p;
    EXPECT_EQ(version.out, p + " (LineKit Workshop) " LINEKIT_VERSION
                               "\nFree software under the MIT License, copyright the LineKit"
                               " Workshop authors.\n");

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"-x"},
                                                std::vector<std::string>{"--help", "more"}}) {
      const ArgsRun refused = run_with_args(path, bad);
      EXPECT_EQ(refused.status, 2) << p;
      EXPECT_TRUE(refused.out.empty()) << p;
      // The message names the last argument: for "--help more" it is "more", and the empty output
      // above shows that no help was printed first.
      EXPECT_EQ(refused.err, p + ": unknown argument '" + bad.back() + "'; try '" + p + " --help'\n");
    }
  }
}

TEST(CommandLine, InstalledTreeRunsFromAnyDirectory) {
  char tmpl[] = "/tmp/linekit-prefix-XXXXXX";
  const std::string prefix = ::mkdtemp(tmpl);
  const std::string install = std::string("'") + LINEKIT_CMAKE_COMMAND + "' --install '" +
                              session::bin_dir() + "' --prefix '" + prefix + "' >/dev/null";
  // Everything below needs the installed tree, so a failed install ends the test here.
  ASSERT_EQ(std::system(install.c_str()), 0);
  for (const std::string p : kPrograms) {
    EXPECT_EQ(::access((prefix + "/bin/" + p).c_str(), X_OK), 0) << p;
  }
  // One compressed man page, and each volume's name leading to it.
  for (const std::string page : {"linekit", "linekit1", "linekit2", "linekit3", "linekit4"}) {
    EXPECT_EQ(::access((prefix + "/share/man/man1/" + page + ".1.gz").c_str(), R_OK), 0) << page;
  }

  // The launcher starts Volume 4 from the installed bin, and Volume 4 prints
  // the installed manual; the printer file lands in the current directory.
  session::Options o;
  // Without this the session would not be directed to the installed programs.
  o.bin_dir = prefix + "/bin";
  const auto r = session::run("linekit", session::keys({"", "", "V4", "W", "X"}), o);
  EXPECT_EQ(r.exit_status, 0) << r.screen;
  std::ifstream in(session::source_dir() + "/manual.doc", std::ios::binary);
  std::stringstream manual;
  manual << in.rdbuf();
  const std::string first_line = manual.str().substr(0, manual.str().find('\r'));
  // The 2 extra characters cover the line end, so a first line of 10 characters compares 12.
  EXPECT_EQ(r.printer.substr(0, first_line.size() + 2), first_line + "\r\n");
  std::system(("rm -rf '" + prefix + "'").c_str());
}

}  // namespace
