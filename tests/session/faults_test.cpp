// Faults outside the program: a printer that is not there or is full, a
// report file that cannot be written, the end of the keyboard script in the
// middle of a module, a missing launcher. (Ctrl-C and signals at a terminal
// prompt: terminal_break_test.cpp.)
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


#include "expect.h"
#include "runner.h"

namespace {

using session::ends_with;

// RUDE's worked line (W = 1, T = 0, H = 1, kappa = kappa Y = 10), then "y" to
// the hard copy.
const std::vector<std::string> kRudeWithHardCopy = {"A", "1", "0", "1", "10,10", "n", "y", "x"};

TEST(Faults, PrinterFaultsDuringAHardCopy) {
  for (const session::PrinterFault& c : session::kPrinterFaults) {
    session::Options o;
    o.env["LINEKIT_PRINTER"] = c.printer;
    const auto r = session::run("linekit1", session::keys(kRudeWithHardCopy), o);
    EXPECT_EQ(r.exit_status, 1) << c.printer;
    // A command that has gone away fails the write (in RUDE); one that took
    // the bytes and then failed is found when the printer closes at the end.
    EXPECT_TRUE(ends_with(r.screen, std::string("\n") + c.message + " in RUDE\n") ||
                (c.printer[0] == '|' &&
                 ends_with(r.screen, std::string("\n") + c.message + " in linekit1\n")))
        << c.printer << "\n" << r.screen;
    // The report file stays on disk, closed with its end mark.
    const std::string adata = r.file("ADATA");
    ASSERT_FALSE(adata.empty()) << c.printer;
    EXPECT_EQ(adata.back(), '\x1a');
    EXPECT_EQ(adata.rfind("MICROSTRIP LINE PARAMETERS\r\n \r\n", 0), 0u);
  }
}

TEST(Faults, ReportFileThatCannotBeWritten) {
  char tmpl[] = "/tmp/linekit-ro-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  // A full device behind the report file's name: "Disk full".
  ASSERT_EQ(::symlink("/dev/full", (dir + "/ADATA").c_str()), 0);
  session::Options full;
  full.cwd = dir;
  const auto r1 = session::run("linekit1", session::keys(kRudeWithHardCopy), full);
  EXPECT_EQ(r1.exit_status, 1);
  EXPECT_TRUE(ends_with(r1.screen, "\nDisk full in RUDE\n")) << r1.screen;
  ::unlink((dir + "/ADATA").c_str());

  // A directory where the file should be: "Device I/O Error".
  ASSERT_EQ(::mkdir((dir + "/ADATA").c_str(), 0755), 0);
  const auto r2 = session::run("linekit1", session::keys(kRudeWithHardCopy), full);
  EXPECT_EQ(r2.exit_status, 1);
  EXPECT_TRUE(ends_with(r2.screen, "\nDevice I/O Error in RUDE\n")) << r2.screen;
  ::rmdir((dir + "/ADATA").c_str());

  // A directory that may not be written: "Disk Write Protect". Root writes
  // anywhere on a normal file system, so root runs in /sys instead.
  session::Options ro;
  if (::geteuid() == 0) {
    ro.cwd = "/sys";
  } else {
    ::chmod(dir.c_str(), 0555);
    ro.cwd = dir;
  }
  const auto r3 = session::run("linekit1", session::keys(kRudeWithHardCopy), ro);
  EXPECT_EQ(r3.exit_status, 1);
  EXPECT_TRUE(ends_with(r3.screen, "\nDisk Write Protect in RUDE\n")) << r3.screen;
  ::chmod(dir.c_str(), 0755);
  ::rmdir(dir.c_str());
}

TEST(Faults, EndOfInputInTheMiddleOfEveryVolume1Module) {
  const char* const names[] = {"RUDE",  "DODUR",   "RUZIR",   "ZODO",    "DOZOD", "VEZ",
                               "ZERAZA", "DAZIVI", "ZORIZAD", "ROVAVEV", "DIZIZ", "RAVUDAD"};
  for (int i = 0; i < 12; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    const auto r = session::run("linekit1", session::keys({letter, "1"}));
    EXPECT_EQ(r.exit_status, 1) << names[i];
    EXPECT_TRUE(ends_with(r.screen, std::string("\nInput past end in ") + names[i] + "\n"))
        << names[i] << "\n" << r.screen;
  }
}

TEST(Faults, PrinterFaultsDuringVaridizi) {
  // VARIDIZI writes the device data to the printer once it has been read.
  const std::vector<std::string> device = {"p",   "",        "",    "0.72,-116", "0.03,57", "2.6,76",
                                           "0.73,-54", "2.5", "0.5,130", "0", "0.4"};
  for (const char* printer : {"/nonexistent-dir/printer", "/dev/full"}) {
    session::Options o;
    o.env["LINEKIT_PRINTER"] = printer;
    const auto r = session::run("linekit3", session::keys(device), o);
    EXPECT_EQ(r.exit_status, 1) << printer;
    const std::string message = std::string(printer) == "/dev/full" ? "Out of Paper" : "Device Fault";
    EXPECT_TRUE(ends_with(r.screen, "\n" + message + " in VARIDIZI\n")) << printer << "\n" << r.screen;
  }
}

TEST(Faults, EndOfInputInTheMiddleOfVolume2And3) {
  struct Case {
    const char* program;
    std::vector<std::string> keys;
    const char* place;
  } cases[] = {
      {"linekit2", {"M", "1"}, "VUZUVAVA"},
      {"linekit2", {"N", "1"}, "VAVEZIV"},
      {"linekit2", {"O", "1,0"}, "DEDUVOZ"},
      {"linekit3", {"P", "", "", "0.72,-116"}, "VARIDIZI"},
  };
  for (const Case& c : cases) {
    const auto r = session::run(c.program, session::keys(c.keys));
    EXPECT_EQ(r.exit_status, 1) << c.place;
    EXPECT_TRUE(ends_with(r.screen, std::string("\nInput past end in ") + c.place + "\n"))
        << c.place << "\n" << r.screen;
  }
}

TEST(Faults, MissingLauncherIsFileNotFound) {
  for (const std::string p : {"linekit1", "linekit2", "linekit3", "linekit4"}) {
    session::LoneProgram lone(p);
    session::Options o;
    o.bin_dir = lone.dir();
    const auto r = session::run(p, session::keys({"R"}), o);
    EXPECT_EQ(r.exit_status, 1) << p;
    EXPECT_TRUE(ends_with(r.screen, "R\n\nFile not found in " + p + "\n")) << r.screen;
  }
}

}  // namespace
