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

// Whether a value is a whole number of 1/512 steps.
inline bool multiple_of_512th(double v) { return std::fmod(v * 512.0, 1.0) == 0.0; }

}  // namespace waveguide_session
