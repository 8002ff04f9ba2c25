// Helpers of the waveguide calculators' session tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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
