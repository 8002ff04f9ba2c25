#include "common/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/fatal.h"
#include "common/numtext.h"
#include "common/signals.h"
#include "common/terminal_io.h"

namespace lk {
namespace {

constexpr int kZone = 14;

struct DestState {
  int column = 0;
  int width = 0;  // 0: unlimited
  Sink* sink = nullptr;
};

DestState g_state[3] = {{0, 80, nullptr}, {0, 80, nullptr}, {0, 0, nullptr}};
std::string g_screen;  // bytes not yet written to standard output

DestState& state(Dest d) { return g_state[static_cast<int>(d)]; }

std::string_view line_end_bytes(Dest d) { return d == Dest::Screen ? "\n" : "\r\n"; }

void emit(Dest d, std::string_view bytes) {
  if (d == Dest::Screen && state(d).sink == nullptr) {
    g_screen.append(bytes);
    if (g_screen.size() >= 4096) flush_screen();
    return;
  }
  DestState& st = state(d);
  if (st.sink != nullptr) st.sink->write(bytes);
}

// No control character (below 32) in s: eight bytes at a time, a byte being
// a control character when its top three bits are zero.
bool printable(std::string_view s) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    const uint64_t top = w & 0xE0E0E0E0E0E0E0E0ull;  // a zero byte: a control character
    if (((top - kOnes) & ~top & kHighs) != 0) return false;
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) < 32) return false;
  return true;
}

}  // namespace

void flush_screen() {
  size_t done = 0;
  while (done < g_screen.size()) {
    ssize_t n = ::write(STDOUT_FILENO, g_screen.data() + done, g_screen.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the screen is gone: nothing more can be shown
    done += static_cast<size_t>(n);
  }
  g_screen.clear();
}

void attach_sink(Dest d, Sink* sink) { state(d).sink = sink; }
void reset_column(Dest d) { state(d).column = 0; }
void set_column(Dest d, int column) { state(d).column = column; }
int column(Dest d) { return state(d).column; }

void put_line_end(Dest d) {
  emit(d, line_end_bytes(d));
  state(d).column = 0;
}

void put_text(Dest d, std::string_view s) {
  DestState& st = state(d);
  // Most texts are printable characters that end before the break column.
  if (st.width == 0 || st.column + static_cast<long>(s.size()) < st.width) {
    if (printable(s)) {
      st.column += static_cast<int>(s.size());
      if (!s.empty()) emit(d, s);
      return;
    }
  }
  // Otherwise: a printable character moves the column one on, a carriage
  // return back to 0, another control character not at all; at the break
  // column the text is cut by a line end. Runs of printable characters are
  // taken a piece at a time, each up to the break column.
  const size_t n = s.size();
  size_t start = 0;  // the first character not yet emitted
  size_t i = 0;
  const auto cut = [&] {
    emit(d, s.substr(start, i - start));
    start = i;
    put_line_end(d);
  };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 32) {
      if (c == '\r') st.column = 0;
      ++i;
      if (st.width > 0 && st.column >= st.width) cut();
      continue;
    }
    // The run of printable characters from i: up to the next control
    // character, found eight characters at a time.
    size_t end = i + 1;
    while (end + 8 <= n && printable(s.substr(end, 8))) end += 8;
    while (end < n && static_cast<unsigned char>(s[end]) >= 32) ++end;
    while (i < end) {
      // Characters until the break column (one, when the column is already
      // at or past it).
      const size_t room = st.width <= 0             ? end - i
                          : st.column < st.width ? static_cast<size_t>(st.width - st.column)
                                                 : 1;
      if (end - i < room || st.width <= 0) {
        st.column += static_cast<int>(end - i);
        i = end;
        break;
      }
      i += room;
      st.column += static_cast<int>(room);
      cut();
    }
  }
  if (start < n) emit(d, s.substr(start));
}

namespace {

// The texts of a statement's numbers, each with the blank that follows it:
// made once per statement, whatever the number of its destinations, in a
// slot of kNumberTextSize characters each (on the stack for most statements).
class NumberTexts {
 public:
  NumberTexts(const Item* begin, const Item* end) {
    size_t count = 0;
    for (const Item* item = begin; item != end; ++item) count += item->kind() == Item::Kind::Number;
    char* slots = small_;
    if (count > kSmall) {
      large_.resize(count * kNumberTextSize);
      slots = large_.data();
    }
    slots_ = slots;
    for (const Item* item = begin; item != end; ++item) {
      if (item->kind() != Item::Kind::Number) continue;
      const size_t n = number_text(item->number(), slots);
      slots[n] = ' ';
      slots[kNumberTextSize - 1] = static_cast<char>(n + 1);
      slots += kNumberTextSize;
    }
  }
  NumberTexts(const NumberTexts&) = delete;
  NumberTexts& operator=(const NumberTexts&) = delete;

  std::string_view operator[](size_t i) const {
    const char* slot = slots_ + i * kNumberTextSize;
    return {slot, static_cast<size_t>(slot[kNumberTextSize - 1])};
  }

 private:
  static constexpr size_t kSmall = 16;
  char small_[kSmall * kNumberTextSize];
  std::string large_;
  const char* slots_ = nullptr;
};

// One statement to one destination, its numbers' texts made beforehand.
void print_statement(Dest d, const Item* begin, const Item* end,
                     const NumberTexts& numbers) {
  DestState& st = state(d);
  bool open_end = false;
  size_t next_number = 0;
  for (const Item* item = begin; item != end; ++item) {
    if (item->kind() == Item::Kind::Separator) {
      open_end = true;
      if (item->sep() == Sep::Comma) {
        const int c = st.column;
        const int z = c + (kZone - c % kZone);
        if (st.width > 0 && z + kZone > st.width) {
          put_line_end(d);
        } else {
          static constexpr char kBlanks[kZone + 1] = "              ";
          put_text(d, std::string_view(kBlanks, static_cast<size_t>(z - c)));
        }
      }
      continue;
    }
    open_end = false;
    const std::string_view text =
        item->kind() == Item::Kind::Number ? numbers[next_number++] : std::string_view(item->text());
    if (st.width > 0 && st.column != 0 &&
        static_cast<int>(text.size()) > st.width - st.column) {
      put_line_end(d);
    }
    put_text(d, text);
  }
  if (!open_end) put_line_end(d);
}

}  // namespace

void print(Dest d, const Row& items) {
  check_break();
  const Item* begin = items.data();
  const Item* end = begin + items.size();
  print_statement(d, begin, end, NumberTexts(begin, end));
}

void print(Dest d, std::initializer_list<Item> items) {
  check_break();
  print_statement(d, items.begin(), items.end(), NumberTexts(items.begin(), items.end()));
}

void print(Dest first, Dest second, const Row& items) {
  check_break();
  const Item* begin = items.data();
  const Item* end = begin + items.size();
  const NumberTexts numbers(begin, end);
  print_statement(first, begin, end, numbers);
  check_break();
  print_statement(second, begin, end, numbers);
}

void clear_screen() {
  check_break();
  static const bool tty = tio::is_terminal(STDOUT_FILENO);
  emit(Dest::Screen, tty ? "\x1b[H\x1b[2J" : "\f");
  state(Dest::Screen).column = 0;
}

std::string_view pending_screen() { return g_screen; }

}  // namespace lk
