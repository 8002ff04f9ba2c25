#include "common/keyboard.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "common/fatal.h"
#include "common/output.h"
#include "common/signals.h"

namespace lk {
namespace {

bool g_raw = false;
termios g_saved{};

// One byte of standard input; false at the end of input.
bool read_byte(char& c) {
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1) return true;
    if (n == 0) return false;
    if (errno == EINTR) {
      check_break();
      continue;
    }
    return false;
  }
}

void raw_mode() {
  if (g_raw) return;
  if (::tcgetattr(STDIN_FILENO, &g_saved) != 0) return;
  termios t = g_saved;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  t.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSADRAIN, &t) == 0) g_raw = true;
}

void echo(std::string_view s) {
  put_text(Dest::Screen, s);
  flush_screen();
}

// The line editor of the terminal.
std::string edit_line() {
  raw_mode();
  std::string line;
  for (;;) {
    char c;
    if (!read_byte(c)) {
      keyboard_restore();
      fatal(msg::input_past_end);
    }
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') break;
    if (u == 3) {
      keyboard_restore();
      fatal(msg::break_key);
    }
    if (u == 4) {
      if (line.empty()) {
        keyboard_restore();
        fatal(msg::input_past_end);
      }
      continue;
    }
    if (u == 127 || u == 8) {
      if (!line.empty()) {
        line.pop_back();
        const int col = column(Dest::Screen);
        if (col > 0) {
          flush_screen();
          [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, "\b \b", 3);
          set_column(Dest::Screen, col - 1);
        }
      }
      continue;
    }
    if (u == 27) {
      // An escape sequence: CSI or SS3 followed by its parameters and final byte.
      char k;
      if (!read_byte(k)) continue;
      if (k == '[' || k == 'O') {
        while (read_byte(k)) {
          const unsigned char f = static_cast<unsigned char>(k);
          if (f >= 0x40 && f <= 0x7e) break;
        }
      }
      continue;
    }
    if (u < 32) continue;
    if (line.size() >= kLineMax) {
      echo("\a");
      continue;
    }
    line += c;
    echo(std::string_view(&c, 1));
  }
  keyboard_restore();
  return line;
}

// One line of piped input.
std::string pipe_line() {
  std::string line;
  bool any = false;
  char c;
  while (read_byte(c)) {
    any = true;
    if (c == '\n') break;
    line += c;
  }
  if (!any) fatal(msg::input_past_end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kLineMax) line.resize(kLineMax);
  put_text(Dest::Screen, line);
  return line;
}

}  // namespace

std::string keyboard_read_line() {
  static const bool tty = ::isatty(STDIN_FILENO) == 1;
  return tty ? edit_line() : pipe_line();
}

void keyboard_restore() {
  if (!g_raw) return;
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved);
  g_raw = false;
}

}  // namespace lk
