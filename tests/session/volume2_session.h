// Running one Volume 2 module from its menu and looking at its screen rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expect.h"
#include "module_run.h"
#include "runner.h"

namespace session {

// The Volume 2 tests' name for run_module (module_run.h).
inline Result run_volume2(const std::string& letter, std::vector<std::string> answers,
                          const Options& options = {}) {
  return run_module(letter, std::move(answers), options);
}

// The screen rows hold `expected` as consecutive rows somewhere.
inline bool has_rows(const Result& r, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = r.screen_lines();
  for (size_t i = 0; i + expected.size() <= lines.size(); ++i) {
    if (std::equal(expected.begin(), expected.end(), lines.begin() + static_cast<long>(i))) return true;
  }
  return false;
}

// The rows a stored string of 63-column box rows shows on the 80-column
// screen: each row but the last finished by 17 blanks.
inline std::string box_rows(const std::vector<std::string>& rows) {
  std::string s;
  for (size_t i = 0; i < rows.size(); ++i) s += rows[i] + (i + 1 < rows.size() ? std::string(17, ' ') : "") + "\n";
  return s;
}

inline const std::string kStars63 = "***************************************************************";

}  // namespace session
