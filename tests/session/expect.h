// Checks shared by the session tests: line lists joined, the end of a
// transcript, a run stopped by a fatal error, the report file of an earlier
// run, and the INVALID RESPONSE line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner.h"

namespace session {

using Lines = std::vector<std::string>;

// The lines of a, then those of b.
inline Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Lines as the screen shows them written one after the other: each ended by
// a line break.
inline std::string screen_text(const Lines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

inline bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A text that ends with `tail` (the failure shows the text's end beside it).
inline void expect_ends_with(const std::string& text, const std::string& tail) {
  ASSERT_GE(text.size(), tail.size()) << text;
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// What a fatal error writes last: a line break, its message and where it
// happened, a line break.
inline std::string fatal_end(const std::string& message, const std::string& where) {
  return "\n" + message + " in " + where + "\n";
}

// A run stopped by a fatal error: exit status 1 and the transcript ending
// with the message.
inline void expect_stopped(const Result& r, const std::string& message, const std::string& where) {
  EXPECT_EQ(r.exit_status, 1);
  expect_ends_with(r.screen, fatal_end(message, where));
}

// A transcript that ends with the screen line `last_line`, then the fatal
// error's message and where it happened, each on a line of its own.
inline void expect_fatal_end(const Result& r, const std::string& last_line, const std::string& message,
                             const std::string& module) {
  EXPECT_EQ(r.exit_status, 1);
  expect_ends_with(r.screen, last_line + "\n" + fatal_end(message, module));
}

// A report file left by an earlier run: a module that stops before it opens
// its own file leaves this one as it was.
inline const std::string kEarlierReport = report({"an earlier run"});

// The refusal of an answer by the launcher, the menus of Volumes 2 to 4 and
// VARIDIZI (the Volume 1 menu has its own, with blanks inside).
inline const std::string kInvalid = ">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<";

}  // namespace session
