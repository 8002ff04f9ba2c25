// Running one Volume 1 or Volume 2 module from its volume's menu and
// looking at what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "expect.h"
#include "runner.h"

namespace session {

// The volume whose menu offers the letter (A to L: linekit1, M to O:
// linekit2) with the letter, the module's answers, then X at the menu.
inline Result run_module(const std::string& letter, std::vector<std::string> answers,
                         const Options& options = {}) {
  const bool volume2 =
      !letter.empty() && std::toupper(static_cast<unsigned char>(letter[0])) >= 'M';
  answers.insert(answers.begin(), letter);
  answers.push_back("x");
  return run(volume2 ? "linekit2" : "linekit1", keys(answers), options);
}

// The screen of the module: from its cleared screen up to the menu that
// follows it (or the end of the transcript after a fatal error).
inline std::string module_screen(const Result& r) {
  const std::string chosen = "THE <ENTER> KEY. ";
  size_t start = r.screen.find(chosen);
  if (start == std::string::npos) return "";
  start = r.screen.find('\f', start);
  if (start == std::string::npos) return "";
  const size_t end = r.screen.find('\f', start + 1);
  return r.screen.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The screen lines that follow the line `after`, as many as `expected` has.
inline void expect_lines_after(const Result& r, const std::string& after,
                               const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = r.screen_lines();
  size_t i = 0;
  while (i < lines.size() && lines[i] != after) ++i;
  ASSERT_LT(i, lines.size()) << "no screen line " << after;
  std::vector<std::string> got;
  for (size_t k = i + 1; k < lines.size() && got.size() < expected.size(); ++k)
    got.push_back(lines[k]);
  EXPECT_EQ(got, expected);
}

// A run that stops with a fatal error before its report file is opened.
struct StopCase {
  const char* what;
  std::vector<std::string> answers;
  const char* message;
};

// Each case run with an earlier report file in place: the program stops
// with the case's message and the earlier file is left as it was.
inline void expect_stops_keep_previous_report(const std::string& letter, const std::string& module,
                                              const std::vector<StopCase>& cases) {
  Options options;
  options.files[letter + "DATA"] = kEarlierReport;
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = run_module(letter, c.answers, options);
    expect_stopped(r, c.message, module);
    EXPECT_EQ(r.file(letter + "DATA"), kEarlierReport);
  }
}

}  // namespace session
