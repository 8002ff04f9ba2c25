// The hard copy's reading of a report file, field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatal_of.h"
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

}  // namespace
