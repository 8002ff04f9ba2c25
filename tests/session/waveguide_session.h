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
  session::expect_ends_with(file, session::report(last));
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
