// The hard copy: the reading of a report file, field by field, and the end
// of a copy, where a printer command that has failed is noticed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fatal_of.h"
#include "common/output.h"
#include "common/printer.h"
#include "common/report.h"

namespace {

using Fields = std::vector<std::string>;

// The what text names the failing row, since one loop runs them all. In the first row the comma
// ends "Stub 1", the blank after it goes, and the line end closes the second field without its
// trailing blank; the end mark then adds no empty field.
TEST(HardCopyFields, LinesCommasQuotesAndBlanks) {
  struct Case {
    const char* what;
    std::string bytes;
    Fields fields;
  } cases[] = {
      {"a comma splits a line; the blank after it and the number's blank go",
       "Stub 1, Normalized reactance =  2 \r\n\x1a", {"Stub 1", "Normalized reactance =  2"}},
      {"a line of one blank is an empty line", "TITLE\r\n \r\nW = 1 \r\n\x1a",
       {"TITLE", "", "W = 1"}},
      {"quotes keep commas and blanks", "\" a, b \"\r\n\x1a", {" a, b "}},
      {"leading tabs and blanks go, a trailing tab stays", "\t  x\t\r\n\x1a", {"x\t"}},
      {"a line feed inside a field is dropped", "a\nb\r\n\x1a", {"ab"}},
      {"no end mark: the physical end", "A\r\nB", {"A", "B"}},
      {"a field ends at the end mark", "A,B\x1a", {"A", "B"}},
      {"an empty field between commas", "x,,y\r\n\x1a", {"x", "", "y"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lk::read_fields(c.bytes), c.fields) << c.what;
}

TEST(HardCopyFields, NinetyCharacterLineIsOneField) {
  const std::string line(90, 'x');
  // Ninety characters pass an 80-column width, so a reader that broke lines there would return two
  // fields.
  EXPECT_EQ(lk::read_fields(line + "\r\n\x1a"), Fields{line});
}

TEST(HardCopyFields, FieldsHoldAtMost255Characters) {
  const std::string line(300, 'y');
  // The 300 characters come back as 255 and 45, with none lost. The parentheses keep the macro
  // from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(lk::read_fields(line + "\r\n\x1a"), (Fields{line.substr(0, 255), line.substr(255)}));
}

TEST(HardCopyFields, EmptyFileIsInputPastEnd) {
  for (const std::string& bytes : {std::string(), std::string("\x1a")}) {
    EXPECT_EQ(fatal_of([&] { lk::read_fields(bytes); }), "Input past end");
  }
}

// The printer of this test process piped to `command`, given up again at
// the end of the scope.
class PrinterCommand {
 public:
  explicit PrinterCommand(const char* command) { ::setenv("LINEKIT_PRINTER", command, 1); }
  ~PrinterCommand() {
    lk::close_printer(true);
    ::unsetenv("LINEKIT_PRINTER");
  }
  PrinterCommand(const PrinterCommand&) = delete;
  PrinterCommand& operator=(const PrinterCommand&) = delete;
};

TEST(HardCopyEnd, ACommandThatHasFailedIsDeviceFaultAtTheEndOfTheCopy) {
  // The command fails without reading; the copy has gone into the pipe.
  // Once the command has ended (waited for here without reaping it), the end
  // of the copy names the failure, before the printer is closed.
  PrinterCommand printer("|exit 3");
  lk::print(lk::Dest::Printer, {"Ke= 6.620354  Zc= 48.94673"});
  siginfo_t ended{};
  ASSERT_EQ(::waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0) << "no printer command started";
  EXPECT_EQ(fatal_of([] { lk::printer_copy_done(); }), "Device Fault");
}

TEST(HardCopyEnd, ACommandStillRunningIsNotWaitedFor) {
  // The command reads until its input ends, then fails: at the end of the
  // copy it is still running, so the copy ends quietly; the close ends its
  // input and finds the failure.
  PrinterCommand printer("|cat > /dev/null; exit 3");
  lk::print(lk::Dest::Printer, {"Ke= 6.620354  Zc= 48.94673"});
  EXPECT_EQ(fatal_of([] { lk::printer_copy_done(); }), "no fatal error");
  EXPECT_EQ(fatal_of([] { lk::close_printer(); }), "Device Fault");
}

}  // namespace
