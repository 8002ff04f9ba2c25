// The manual, manual.doc: its format (what Volume 4 prints as it stands) and
// its worked examples, each run through the program it names, so that a
// manual that no longer tells what the suite prints fails here.
//
// A worked example in the manual is a block
//
//   --- worked example A (RUDE), run linekit1 ---
//   Type:       A                   a comment after two blanks
//   Type:       (ENTER)             the empty answer
//   It prints:  Ke= 6.620354        a text the screen shows
//   On paper:   ...                 a text the printer shows
//   --- end of example ---
//
// The answers are typed in order; the screen and printer texts must appear
// in the order given, each after the one before.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

std::string manual_bytes() {
  std::ifstream in(session::source_dir() + "/manual.doc", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> manual_lines() {
  std::string text = manual_bytes();
  if (!text.empty() && text.back() == '\x1a') text.pop_back();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

struct Example {
  std::string name;     // "A (RUDE)"
  std::string program;  // "linekit1"
  int line = 0;         // where it begins in the manual
  std::vector<std::string> answers;
  std::vector<std::string> screen, paper;
};

std::vector<Example> examples() {
  const std::regex begin(R"(^ *--- worked example (.+), run (linekit[1-4]) ---$)");
  const std::regex end(R"(^ *--- end of example ---$)");
  const std::regex entry(R"(^ *(Type|It prints|On paper): +(.*)$)");
  std::vector<Example> found;
  bool inside = false;
  int number = 0;
  for (const std::string& line : manual_lines()) {
    ++number;
    std::smatch m;
    if (std::regex_match(line, m, begin)) {
      found.push_back({m[1], m[2], number, {}, {}, {}});
      inside = true;
    } else if (std::regex_match(line, end)) {
      inside = false;
    } else if (inside && std::regex_match(line, m, entry)) {
      const std::string kind = m[1];
      std::string text = m[2];
      if (kind == "Type") {
        // The answer ends where a comment starts, two blanks further on.
        text = trimmed(text.substr(0, text.find("  ")));
        found.back().answers.push_back(text == "(ENTER)" ? "" : text);
      } else {
        (kind == "It prints" ? found.back().screen : found.back().paper).push_back(trimmed(text));
      }
    }
  }
  return found;
}

// Every text of `expected` in `got`, in order; the first one missing is
// reported with what follows the last one found.
void expect_in_order(const std::string& got, const std::vector<std::string>& expected,
                     const std::string& where) {
  size_t at = 0;
  for (const std::string& text : expected) {
    const size_t found = got.find(text, at);
    if (found == std::string::npos) {
      ADD_FAILURE() << where << ": \"" << text << "\" not printed after:\n"
                    << got.substr(at, 600);
      return;
    }
    at = found + text.size();
  }
}

TEST(Manual, FormatIsWhatVolume4PrintsUnbroken) {
  const std::string bytes = manual_bytes();
  ASSERT_FALSE(bytes.empty());
  ASSERT_EQ(bytes.back(), '\x1a') << "the manual ends with one byte 26";
  const std::string text = bytes.substr(0, bytes.size() - 1);
  EXPECT_EQ(text.find('\x1a'), std::string::npos) << "one byte 26 only, at the end";
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  int line = 1;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "line " << line << ": CR without LF";
      EXPECT_LE(i - start, 80u) << "line " << line << " is longer than a printer line";
      start = i + 2;
      ++line;
      ++i;
    } else if (c == '\n') {
      ADD_FAILURE() << "line " << line << ": LF without CR";
    } else {
      EXPECT_TRUE(c >= ' ' && c <= '~') << "line " << line << ": not plain text (byte "
                                        << int(static_cast<unsigned char>(c)) << ")";
    }
  }
}

TEST(Manual, EveryModuleHasAWorkedExample) {
  std::set<std::string> named;
  for (const Example& e : examples()) {
    EXPECT_FALSE(e.answers.empty()) << e.name;
    EXPECT_FALSE(e.screen.empty() && e.paper.empty()) << e.name << " shows no result";
    named.insert(e.name);
  }
  for (const char* module :
       {"A (RUDE)", "B (DODUR)", "C (RUZIR)", "D (ZODO)", "E (DOZOD)", "F (VEZ)", "G (ZERAZA)",
        "H (DAZIVI)", "I (ZORIZAD)", "J (ROVAVEV)", "K (DIZIZ)", "L (RAVUDAD)", "M (VUZUVAVA)",
        "N (VAVEZIV)", "O (DEDUVOZ)", "P (VARIDIZI)"})
    EXPECT_EQ(named.count(module), 1u) << module;
}

TEST(Manual, WorkedExamplesPrintWhatTheManualSays) {
  for (const Example& e : examples()) {
    const std::string where = "worked example " + e.name + " (manual line " + std::to_string(e.line) + ")";
    session::Options o;
    o.env["LINEKIT_PRINTER"] = "run1.prn";
    const auto r = session::run(e.program, session::keys(e.answers), o);
    EXPECT_EQ(r.exit_status, 0) << where << "\n" << r.screen.substr(r.screen.size() > 800 ? r.screen.size() - 800 : 0);
    EXPECT_FALSE(r.timed_out) << where;
    expect_in_order(r.screen, e.screen, where + ", screen");
    expect_in_order(r.file("run1.prn"), e.paper, where + ", printer");
  }
}

}  // namespace
