#include "common/output.h"

#include <unistd.h>

#include <cerrno>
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
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\r') {
      st.column = 0;
    } else if (c >= 32) {
      ++st.column;
    }
    if (st.width > 0 && st.column >= st.width) {
      emit(d, s.substr(start, i + 1 - start));
      start = i + 1;
      put_line_end(d);
    }
  }
  if (start < s.size()) emit(d, s.substr(start));
}

void print(Dest d, const Row& items) {
  check_break();
  DestState& st = state(d);
  bool open_end = false;
  for (const Item& item : items) {
    if (item.kind() == Item::Kind::Separator) {
      open_end = true;
      if (item.sep() == Sep::Comma) {
        const int c = st.column;
        const int z = c + (kZone - c % kZone);
        if (st.width > 0 && z + kZone > st.width) {
          put_line_end(d);
        } else {
          put_text(d, std::string(static_cast<size_t>(z - c), ' '));
        }
      }
      continue;
    }
    open_end = false;
    const std::string text =
        item.kind() == Item::Kind::Number ? number_text(item.number()) + " " : item.text();
    if (st.width > 0 && st.column != 0 &&
        static_cast<int>(text.size()) > st.width - st.column) {
      put_line_end(d);
    }
    put_text(d, text);
  }
  if (!open_end) put_line_end(d);
}

void print(Dest d, std::initializer_list<Item> items) { print(d, Row(items)); }

void print(Dest first, Dest second, const Row& items) {
  print(first, items);
  print(second, items);
}

void clear_screen() {
  check_break();
  static const bool tty = tio::is_terminal(STDOUT_FILENO);
  emit(Dest::Screen, tty ? "\x1b[H\x1b[2J" : "\f");
  state(Dest::Screen).column = 0;
}

}  // namespace lk
