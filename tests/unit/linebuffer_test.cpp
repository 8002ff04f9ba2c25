// The collecting of a report file's or the printer's bytes into whole lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/linebuffer.h"

namespace {

using Writes = std::vector<std::string>;

// Feeds the pieces in order, then drains with `tail`; the writes made.
Writes writes_of(const std::vector<std::string>& pieces, const std::string& tail = "") {
  lk::LineBuffer b;
  Writes w;
  // Each view is copied into a string of its own, so the recorded writes stay valid after the
  // buffer reuses or drops its bytes.
  auto out = [&](std::string_view s) { w.emplace_back(s); };
  for (const std::string& p : pieces) b.add(p, out);
  // Draining comes last because only it sends a line that has no end yet. With nothing held and an
  // empty tail it must make no write, which the rows ending in "\r\n" rely on.
  b.drain(out, tail);
  return w;
}

TEST(LineBuffer, EachLineGoesOutWholeAtItsEnd) {
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
    std::string tail;
    Writes writes;
  } cases[] = {
      {"an output statement's pieces and its line end", {"W = ", "1 ", "\r\n"}, "",
       {"W = 1 \r\n"}},
      {"two lines", {"A", "\r\n", "B", "\r\n"}, "", {"A\r\n", "B\r\n"}},
      {"a line given whole in one piece", {"A\r\n"}, "", {"A\r\n"}},
      {"a piece that ends one line and starts the next", {"A", "\r\nB", "\r\n"}, "",
       {"A\r\n", "B\r\n"}},
      {"the unfinished line and the end mark together at the close", {"A\r\n", "par"},
       "\x1a", {"A\r\n", "par\x1a"}},
      {"only the end mark", {}, "\x1a", {"\x1a"}},
      {"nothing at all", {}, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(writes_of(c.pieces, c.tail), c.writes) << c.what;
}

TEST(LineBuffer, ALineWithoutEndGoesOutPastTheLimit) {
  const std::string big(lk::LineBuffer::kMaxHeld + 1, 'x');
  // The first piece is one byte over the limit and must go out by itself. Were it still held, "y"
  // would join it and a single longer write would appear.
  EXPECT_EQ(writes_of({big, "y"}), (Writes{big, "y"}));
}

TEST(LineBuffer, ClearForgetsTheUnfinishedLine) {
  lk::LineBuffer b;
  Writes w;
  auto out = [&](std::string_view s) { w.emplace_back(s); };
  b.add("lost", out);
  b.clear();
  // There is no drain here, so only a finished line can show up. Without the clear the write would
  // be "lostkept\r\n".
  b.add("kept\r\n", out);
  EXPECT_EQ(w, Writes{"kept\r\n"});
}

}  // namespace
