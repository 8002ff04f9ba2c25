// Helpers of the waveguide calculators' session tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "module_run.h"
#include "runner.h"

namespace waveguide_session {

// A run that stopped with a fatal error: exit status 1 and a transcript that
// ends with a line break, the message and where it happened.
inline void expect_stop(const session::Result& r, const std::string& message,
                        const std::string& module, const std::string& what) {
  EXPECT_EQ(r.exit_status, 1) << what;
  const std::string end = "\n" + message + " in " + module + "\n";
  ASSERT_GE(r.screen.size(), end.size()) << what;
  EXPECT_EQ(r.screen.substr(r.screen.size() - end.size()), end) << what;
}

// The lines of a, then those of b.
inline std::vector<std::string> lines(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The number of report lines that begin with `start`.
inline int count_lines_starting(const std::string& file, const std::string& start) {
  int n = 0;
  for (size_t p = 0; p < file.size();) {
    if (file.compare(p, start.size(), start) == 0) ++n;
    const size_t e = file.find("\r\n", p);
    if (e == std::string::npos) break;
    p = e + 2;
  }
  return n;
}

// A report file that ends with these lines and its end mark.
inline void expect_report_ends_with(const std::string& file, const std::vector<std::string>& last) {
  const std::string tail = session::report(last);
  ASSERT_GE(file.size(), tail.size());
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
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
  const std::string previous = session::report({"an earlier run"});
  session::Options options;
  options.files[letter + "DATA"] = previous;
  for (const StopCase& c : cases) {
    const auto r = session::run_module(letter, c.answers, options);
    expect_stop(r, c.message, module, c.what);
    EXPECT_EQ(r.file(letter + "DATA"), previous) << c.what;
  }
}

// The numbers of a report line, read as the words of the line that are numbers.
inline std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> out;
  std::istringstream words(line);
  std::string w;
  while (words >> w) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end != w.c_str() && *end == '\0') out.push_back(v);
  }
  return out;
}

// Whether a printed value between 1 and 10 (seven digits, the last one the
// sixth decimal) is the text of a whole number of 1/512 steps: within the
// half unit of its last digit of such a multiple, whose neighbours lie
// 1/512 apart.
inline bool prints_a_512th(double v) {
  const double k = std::round(v * 512.0);
  return std::fabs(v - k / 512.0) <= 0.50001e-6;
}

}  // namespace waveguide_session
