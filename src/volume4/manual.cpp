/*
 * Cuts the bytes of a text file into printer lines in one forward pass, taking an end mark and the
 * physical end alike.
 */
#include "volume4/manual.h"

#include "common/fatal.h"
#include "common/keyboard.h"

namespace lk::volume4 {

std::vector<std::string> manual_lines(std::string_view b) {
  constexpr char kEndMark = 26;
  std::vector<std::string> lines;
  size_t p = 0;
  auto at_end = [&] { return p >= b.size() || b[p] == kEndMark; };
  do {
    if (at_end()) fatal(msg::input_past_end);
    std::string line;
    // A full piece leaves a following carriage return for the step below, so a line of exactly
    // kLineMax characters gives no extra empty line.
    while (p < b.size() && b[p] != '\r' && b[p] != kEndMark && line.size() < kLineMax) {
      line += b[p++];
    }
    if (p < b.size() && b[p] == '\r') {
      ++p;
      if (p < b.size() && b[p] == '\n') ++p;
    }
    lines.push_back(std::move(line));
  } while (!at_end());
  return lines;
}

}  // namespace lk::volume4
