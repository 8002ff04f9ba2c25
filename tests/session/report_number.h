// The number that follows a label in a report file's text, for results that
// are checked against an independent value within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace session {

inline double number_after(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << label << " in " << text;
    return 0;
  }
  return std::stod(text.substr(at + label.size()));
}

}  // namespace session
