// Where the running program lies: the directory its sibling programs and its
// manual are taken from.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "common/program.h"

namespace {

TEST(ExecutableDirectory, FromProcOrFromAPathNeverFromTheCurrentDirectory) {
  // A program file in a directory of its own, and a link to it elsewhere.
  char tmpl[] = "/tmp/linekit-exe-XXXXXX";
  const std::string top = ::mkdtemp(tmpl);
  const std::string dir = top + "/bin";
  ::mkdir(dir.c_str(), 0755);
  const std::string exe = dir + "/linekit1";
  std::ofstream(exe) << "";
  const std::string link = top + "/link";
  ASSERT_EQ(::symlink(exe.c_str(), link.c_str()), 0);
  char* real = ::realpath(dir.c_str(), nullptr);
  const std::string real_dir = real;
  ::free(real);

  struct Case {
    const char* what;
    std::string exe_link;
    const char* exec_name;
    const char* argv0;
    std::string dir;
  } cases[] = {
      {"/proc names the file", "/opt/lk/bin/linekit1", "elsewhere/linekit1", "linekit1",
       "/opt/lk/bin"},
      {"a program in the root directory", "/linekit1", nullptr, nullptr, "/"},
      {"no /proc: the name it was started by", "", exe.c_str(), "linekit1", real_dir},
      {"no /proc: a link is followed to the file", "", link.c_str(), nullptr, real_dir},
      {"no /proc, a missing file: argv[0]", "", "/nonexistent/linekit1", exe.c_str(), real_dir},
      // The current directory holds a linekit1: a bare name still says
      // nothing about where the program lies.
      {"no /proc, bare names only: not found", "", "linekit1", "linekit1", ""},
      {"no /proc, nothing known: not found", "", nullptr, nullptr, ""},
      {"no /proc, paths to nothing: not found", "", "/nonexistent/a", "./nonexistent-b", ""},
  };
  char* here = ::getcwd(nullptr, 0);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(lk::executable_directory(c.exe_link, c.exec_name, c.argv0), c.dir) << c.what;
  }
  ASSERT_EQ(::chdir(here), 0);
  ::free(here);
  ::unlink(link.c_str());
  ::unlink(exe.c_str());
  ::rmdir(dir.c_str());
  ::rmdir(top.c_str());
}

}  // namespace
