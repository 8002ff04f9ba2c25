// Scanning a keyboard line for the values a prompt asks: every number form,
// text answers, and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "common/input.h"

namespace {

using lk::ScanResult;
using lk::ValueKind;
using Status = ScanResult::Status;

// One entry stands for one value the prompt asks. These lists live at namespace scope because the
// refusal table keeps pointers to them.
const std::vector<ValueKind> kOne{ValueKind::Number};
const std::vector<ValueKind> kTwo{ValueKind::Number, ValueKind::Number};
const std::vector<ValueKind> kText{ValueKind::Text};

// Blanks inside a number are skipped, D serves as E, and a closing %, # or ! is dropped. A bare &
// prefix reads octal, so &17 is 1*8 + 7 = 15, while &H1F is 16 + 15 = 31. A line without digits
// gives 0, and so does 1E-50, too small for single precision.
TEST(Scan, NumberForms) {
  struct Case {
    const char* line;
    float value;
  } cases[] = {
      {"1.5e2", 150}, {"1.5E2", 150}, {"1.5D2", 150}, {"1.5d+2", 150}, {"150", 150},
      {"1 50", 150}, {"1 000", 1000}, {"- 2.5", -2.5f}, {"+7", 7}, {"  42  ", 42},
      {"", 0}, {"+", 0}, {"-", 0}, {".", 0}, {".5", 0.5f}, {"5.", 5},
      {"1%", 1}, {"2#", 2}, {"3!", 3}, {"&H1F", 31}, {"&h1f", 31}, {"&17", 15},
      {"&O17", 15}, {"&", 0}, {"1E-50", 0}, {"1e", 1}, {"2.5e-1", 0.25f},
      {"0.1", 0.1f}, {"3.4028234e38", 3.4028234e38f}, {"\t9", 9},
  };
  for (const Case& c : cases) {
    const ScanResult r = lk::scan_line(c.line, kOne);
    // Must be an ASSERT: a refused line returns no values, so reading values[0] after it would run
    // past the end.
    ASSERT_EQ(r.status, Status::Ok) << c.line;
    EXPECT_EQ(std::get<float>(r.values[0]), c.value) << c.line;
  }
}

// Too few values are refused like too many: the empty line that answers one number with 0 is a
// Redo for two.
TEST(Scan, Refusals) {
  struct Case {
    const char* line;
    const std::vector<ValueKind>* kinds;
    Status status;
  } cases[] = {
      {"x", &kOne, Status::Redo},       {"12abc", &kOne, Status::Redo},
      {"1.2.3", &kOne, Status::Redo},   {"1,2", &kOne, Status::Redo},
      {"3,4,5", &kTwo, Status::Redo},   {"1", &kTwo, Status::Redo},
      {"", &kTwo, Status::Redo},        {"1%5", &kOne, Status::Redo},
      {"1E40", &kOne, Status::Overflow}, {"-1E40", &kOne, Status::Overflow},
      {"3.5e38", &kOne, Status::Overflow}, {"1,1E40", &kTwo, Status::Overflow},
      {"y, please", &kText, Status::Redo}, {"\"y\"x", &kText, Status::Redo},
  };
  for (const Case& c : cases) {
    const ScanResult r = lk::scan_line(c.line, *c.kinds);
    EXPECT_EQ(r.status, c.status) << c.line;
    // No partial answer comes back: in "1,1E40" the good first value is dropped with the second.
    EXPECT_TRUE(r.values.empty()) << c.line;
  }
}

TEST(Scan, TwoNumbers) {
  const ScanResult a = lk::scan_line("10, -3", kTwo);
  ASSERT_EQ(a.status, Status::Ok);
  EXPECT_EQ(std::get<float>(a.values[0]), 10);
  EXPECT_EQ(std::get<float>(a.values[1]), -3);
  // The comma alone makes the second value present but empty, hence 0; "1" without a comma is a
  // Redo.
  const ScanResult b = lk::scan_line("5,", kTwo);
  ASSERT_EQ(b.status, Status::Ok);
  EXPECT_EQ(std::get<float>(b.values[0]), 5);
  EXPECT_EQ(std::get<float>(b.values[1]), 0);
}

// Spaces around an unquoted answer go, but a trailing tab stays. Quotes protect inner spaces, and
// the closing quote may be left out.
TEST(Scan, TextAnswers) {
  struct Case {
    const char* line;
    const char* text;
  } cases[] = {
      {"  v2  ", "v2"},     {"\"  y  \"", "  y  "}, {"\"y\"", "y"},  {"yes", "yes"},
      {"", ""},             {"abc\t", "abc\t"},    {"\"abc", "abc"}, {"KBrvd", "KBrvd"},
      {"a b", "a b"},       {"  \"q\"  ", "q"},
  };
  for (const Case& c : cases) {
    const ScanResult r = lk::scan_line(c.line, kText);
    ASSERT_EQ(r.status, Status::Ok) << c.line;
    EXPECT_EQ(std::get<std::string>(r.values[0]), c.text) << c.line;
  }
}

}  // namespace
