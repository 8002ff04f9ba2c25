// Volume 4: the menu, the manual printed line by line, and its failures.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


#include "expect.h"
#include "menus.h"
#include "runner.h"

namespace {

// Each test runs linekit4 with scripted keys and compares whole screens, built from the menu, this
// prompt and the echoed key.
const std::string& kPrompt = session::kModulePrompt;

// The bytes go in unchanged, so a caller writes its own CR LF line ends and, where wanted, the
// \x1a end mark.
session::Options with_manual(const std::string& bytes) {
  session::Options o;
  o.files["manual.doc"] = bytes;
  return o;
}

TEST(Volume4, PrintsWholeLinesWithCommasBlanksLongAndEmptyLines) {
  const std::string hundred(100, 'm');
  const std::string manual =
      "TITLE, with a comma\r\n   three leading blanks, and more  \r\n\r\n" + hundred + "\r\nlast\r\n\x1a";
  const auto r = session::run("linekit4", session::keys({"w", "bad", "x"}), with_manual(manual));
  EXPECT_EQ(r.exit_status, 0);
  // Commas and leading blanks must not split or trim a line. The 100-character line breaks at the
  // 80-column paper width into 80 and 20.
  EXPECT_EQ(r.printer, session::printed({"TITLE, with a comma", "   three leading blanks, and more  ", "",
                                         hundred.substr(0, 80), hundred.substr(80), "last"}));
  // The menu comes back after a printed manual, but an invalid choice repeats only the prompt.
  EXPECT_EQ(r.screen, session::volume4_menu() + kPrompt + "w\n" + session::volume4_menu() + kPrompt + "bad\n" +
                          session::kInvalid + "\n" + kPrompt + "x\n\n");
}

// With no \x1a in the file, the last line "end" has neither line end nor end mark and must still
// be printed.
TEST(Volume4, LongLinesArePiecesOf255AndTheEndIsThePhysicalEnd) {
  const std::string longline(300, 'k');
  const auto r = session::run("linekit4", session::keys({"W", "X"}), with_manual(longline + "\r\nend"));
  EXPECT_EQ(r.exit_status, 0);
  std::vector<std::string> lines;
  const std::string first = longline.substr(0, 255);
  // The first piece gives 80, 80, 80 and 15 characters, as substr stops at the end of the string.
  for (size_t i = 0; i < 255; i += 80) lines.push_back(first.substr(i, 80));
  // The remaining 45 characters start a new paper line; they do not fill up the line of 15.
  lines.push_back(longline.substr(255));
  lines.push_back("end");
  EXPECT_EQ(r.printer, session::printed(lines));
}

// No manual is supplied here, so the text is unknown and only its presence and the absence of the
// end mark are checked.
TEST(Volume4, ShippedManualIsFoundBesideTheProgram) {
  const auto r = session::run("linekit4", session::keys({"w", "x"}));
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_FALSE(r.printer.empty());
  EXPECT_EQ(r.printer.find('\x1a'), std::string::npos);
}

// A file of no bytes and one holding just the end mark must fail alike. The stop comes at "w", so
// "x" is never echoed.
TEST(Volume4, EmptyManualIsInputPastEnd) {
  for (const std::string& bytes : {std::string(), std::string("\x1a")}) {
    const auto r = session::run("linekit4", session::keys({"w", "x"}), with_manual(bytes));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.screen, session::volume4_menu() + kPrompt + "w\n\nInput past end in linekit4\n");
  }
}

TEST(Volume4, MissingManualIsFileNotFound) {
  session::LoneProgram lone("linekit4");
  session::Options o;
  o.bin_dir = lone.dir();
  const auto r = session::run("linekit4", session::keys({"w"}), o);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.screen, session::volume4_menu() + kPrompt + "w\n\nFile not found in linekit4\n");
}

TEST(Volume4, PrinterCommandReceivesTheManual) {
  auto o = with_manual("one\r\ntwo\r\n\x1a");
  // The leading bar makes the rest a command, which takes the place of the default file
  // linekit.prn.
  o.env["LINEKIT_PRINTER"] = "|cat > piped.txt";
  const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.file("piped.txt"), session::printed({"one", "two"}));
  EXPECT_FALSE(r.has_file("linekit.prn"));
}

TEST(Volume4, PrinterFaults) {
  for (const session::PrinterFault& c : session::kPrinterFaults) {
    auto o = with_manual("one\r\n\x1a");
    o.env["LINEKIT_PRINTER"] = c.printer;
    const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
    EXPECT_EQ(r.exit_status, 1) << c.printer;
    // The trace names the case for checks made inside expect_stopped; the exit status check above
    // it carries its own label.
    SCOPED_TRACE(c.printer);
    session::expect_stopped(r, c.message, "linekit4");
  }
}

TEST(Volume4, PrinterThatStopsTakingOutputTimesOut) {
  // 200 kB of manual into a command that never reads: the pipe fills, and
  // after the printer's time-out (shortened here from its 5 seconds) the
  // printer is "Device Timeout".
  std::string manual;
  // Each line is 48 + 2 bytes, so 4000 of them make 200,000.
  for (int i = 0; i < 4000; ++i) manual += std::string(48, 'p') + "\r\n";
  auto o = with_manual(manual + "\x1a");
  // The command must outlive the shortened time-out: if it ended early, the pipe would break
  // instead of staying full.
  o.env["LINEKIT_PRINTER"] = "|sleep 60";
  o.env["LINEKIT_TEST_PRINTER_TIMEOUT_MS"] = "500";
  const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_FALSE(r.timed_out);
  session::expect_stopped(r, "Device Timeout", "linekit4");
}

TEST(Volume4, NamedPipeWithoutAReaderIsDeviceFault) {
  // mkdtemp overwrites the X's in place, so the template has to be a writable array.
  char tmpl[] = "/tmp/linekit-fifo-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string fifo = dir + "/printer";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto o = with_manual("one\r\n\x1a");
  o.env["LINEKIT_PRINTER"] = fifo;
  const auto r = session::run("linekit4", session::keys({"w", "x"}), o);
  EXPECT_EQ(r.exit_status, 1);
  // A plain blocking open of a FIFO for writing waits for a reader, so this guards against a hang
  // as much as against a wrong message.
  EXPECT_FALSE(r.timed_out);
  session::expect_stopped(r, "Device Fault", "linekit4");
  ::unlink(fifo.c_str());
  ::rmdir(dir.c_str());
}

}  // namespace
