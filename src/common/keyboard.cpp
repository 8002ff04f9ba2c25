#include "common/keyboard.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/output.h"
#include "common/signals.h"
#include "common/terminal_io.h"

namespace lk {
namespace {

constexpr int kWidth = 80;

// The terminal's modes: as the program found them (`g_saved`) and the line
// editor's (`g_raw_modes`), in force while `g_raw` is set. A stop of the
// program reads them in its signal handler, so they change only with the
// stop signals held back.
volatile sig_atomic_t g_raw = 0;
termios g_saved{};
termios g_raw_modes{};

// Holds the stop and continue signals back for its scope.
class StopsHeld {
 public:
  StopsHeld() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTSTP);
    sigaddset(&s, SIGCONT);
    ::sigprocmask(SIG_BLOCK, &s, &old_);
  }
  ~StopsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
  StopsHeld(const StopsHeld&) = delete;
  StopsHeld& operator=(const StopsHeld&) = delete;

 private:
  sigset_t old_;
};

// Around a stop, inside the signal handler: the terminal as the shell wants
// it while the program is stopped, the editor's modes again once it goes on.
void terminal_before_stop() {
  if (g_raw) tio::set_mode(g_saved);
}
void terminal_after_continue() {
  if (g_raw) tio::set_mode(g_raw_modes);
}

// The line being edited is redrawn after the program was continued.
void (*g_redraw)(void*) = nullptr;
void* g_redraw_arg = nullptr;

// One byte of standard input; false at the end of input.
bool read_byte(char& c) {
  static const bool tty = tio::is_terminal(STDIN_FILENO);
  for (;;) {
    if (take_continued() && g_redraw != nullptr) g_redraw(g_redraw_arg);
    const long n = tty ? read_terminal_byte(c) : tio::read_byte(c);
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
  StopsHeld held;
  if (!tio::get_mode(g_saved)) return;
  g_raw_modes = g_saved;
  termios& t = g_raw_modes;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  t.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (tio::set_mode(t)) {
    g_raw = 1;
    set_suspend_hooks(terminal_before_stop, terminal_after_continue);
  }
}

// The text of the screen row the cursor stands on, `column` characters
// long: the row as it stood (`row`) with the screen bytes written since.
// Only the clearing of the screen writes an escape sequence there.
std::string screen_row(std::string row, std::string_view shown, int column) {
  bool escape = false;
  for (char ch : shown) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (escape) {
      escape = !(u >= 0x40 && u <= 0x7e && u != '[');
    } else if (u == 0x1b) {
      escape = true;
      row.clear();
    } else if (u == '\n' || u == '\r' || u == '\f') {
      row.clear();
    } else if (u >= 32) {
      row += ch;
    }
  }
  const size_t want = static_cast<size_t>(column);
  if (row.size() > want) return row.substr(row.size() - want);
  return std::string(want - row.size(), ' ') + row;
}

// The screen row the cursor stands on, as far as the keyboard has seen it.
std::string g_row;

void write_out(const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Answers typed earlier in this run, the most recent last. Kept in memory
// only: nothing is written to disk.
std::vector<std::string>& history() {
  static std::vector<std::string> h;
  return h;
}

// The keys the editor acts on.
enum class Key {
  None, Char, Enter, Backspace, Delete, Left, Right, Home, End, Up, Down,
  KillStart, KillEnd, Interrupt, EndOfInput, Suspend,
};

// The final letter of a cursor key's escape sequence.
Key cursor_key(char c) {
  switch (c) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'H': return Key::Home;
    case 'F': return Key::End;
    default: return Key::None;
  }
}

// Reads the rest of an escape sequence and names its key; an unknown
// sequence is read whole and ignored.
Key escape_key() {
  char c;
  if (!read_byte(c)) return Key::None;
  if (c == 'O') return read_byte(c) ? cursor_key(c) : Key::None;
  if (c != '[') return Key::None;
  std::string params;
  for (;;) {
    if (!read_byte(c)) return Key::None;
    const unsigned char f = static_cast<unsigned char>(c);
    if (f >= 0x40 && f <= 0x7e) break;
    params += c;
    if (params.size() > 16) return Key::None;  // not a key: give up on it
  }
  if (c == '~') {
    const std::string n = params.substr(0, params.find(';'));
    if (n == "1" || n == "7") return Key::Home;
    if (n == "4" || n == "8") return Key::End;
    if (n == "3") return Key::Delete;
    return Key::None;
  }
  if (params.find_first_not_of("0123456789;") != std::string::npos) return Key::None;
  return cursor_key(c);
}

Key read_key(char& ch) {
  if (!read_byte(ch)) return Key::EndOfInput;
  const unsigned char u = static_cast<unsigned char>(ch);
  switch (u) {
    case '\r':
    case '\n': return Key::Enter;
    case 1: return Key::Home;         // Ctrl-A
    case 2: return Key::Left;         // Ctrl-B
    case 3: return Key::Interrupt;    // Ctrl-C
    case 4: return Key::Delete;       // Ctrl-D (end of input on an empty line)
    case 5: return Key::End;          // Ctrl-E
    case 6: return Key::Right;        // Ctrl-F
    case 8:
    case 127: return Key::Backspace;
    case 11: return Key::KillEnd;     // Ctrl-K
    case 14: return Key::Down;        // Ctrl-N
    case 16: return Key::Up;          // Ctrl-P
    case 21: return Key::KillStart;   // Ctrl-U
    case 26: return Key::Suspend;     // Ctrl-Z
    case 27: return escape_key();
    default: return u < 32 ? Key::None : Key::Char;
  }
}

// The line being edited on the screen. It starts where the prompt left the
// cursor (column `start` of the screen row) and is laid out as the screen
// destination lays out any text: a row is ended after its 80th column, so
// position i of the line stands at row (start + i) / 80, column
// (start + i) % 80 below the prompt's row.
// A fatal error while editing leaves the terminal to the program's fatal
// ending, which restores its mode.
class Editor {
 public:
  // `row` is the text before the cursor on the prompt's row (`start`
  // characters), kept for a redraw after a stop.
  Editor(int start, std::string row) : start_(start), row_(std::move(row)) {
    g_redraw = [](void* editor) { static_cast<Editor*>(editor)->redraw_all(); };
    g_redraw_arg = this;
  }
  ~Editor() {
    g_redraw = nullptr;
    g_redraw_arg = nullptr;
  }
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // The prompt's row and the line, written again where the cursor stands
  // (after a stop the shell has written there), the cursor where it was.
  void redraw_all() {
    std::string s = "\r\x1b[J" + row_;
    for (size_t i = 0; i < line_.size(); ++i) {
      s += line_[i];
      if (col_of(i) == kWidth - 1) s += "\n";
    }
    write_out(s);
    const size_t at = cur_;
    cur_ = line_.size();
    move_to(at);
  }

  // The row the cursor stands on once the line is ended.
  std::string last_row() const {
    const std::string all = row_ + line_;
    return all.substr(static_cast<size_t>(row_of(line_.size()) * kWidth));
  }

  std::string run() {
    char ch;
    for (;;) {
      const Key k = read_key(ch);
      switch (k) {
        case Key::EndOfInput:
          end_at_line_end();
          fatal(msg::input_past_end);
        case Key::Interrupt:
          end_at_line_end();
          fatal(msg::break_key);
        case Key::Enter:
          end_at_line_end();
          if (!line_.empty() && (history().empty() || history().back() != line_)) {
            history().push_back(line_);
          }
          return line_;
        case Key::Char:
          if (line_.size() >= kLineMax) {
            write_out("\a");
          } else {
            line_.insert(cur_, 1, ch);
            if (cur_ + 1 == line_.size()) {
              // Typing at the end: the key is simply echoed.
              std::string echo(1, ch);
              if (col_of(cur_) == kWidth - 1) echo += "\n";
              write_out(echo);
              ++cur_;
            } else {
              redraw_from(cur_, cur_ + 1);
            }
          }
          break;
        case Key::Backspace:
          if (cur_ > 0) {
            line_.erase(cur_ - 1, 1);
            redraw_from(cur_ - 1, cur_ - 1);
          }
          break;
        case Key::Delete:
          if (line_.empty() && static_cast<unsigned char>(ch) == 4) {
            fatal(msg::input_past_end);
          }
          if (cur_ < line_.size()) {
            line_.erase(cur_, 1);
            redraw_from(cur_, cur_);
          }
          break;
        case Key::Left:
          if (cur_ > 0) move_to(cur_ - 1);
          break;
        case Key::Right:
          if (cur_ < line_.size()) move_to(cur_ + 1);
          break;
        case Key::Home: move_to(0); break;
        case Key::End: move_to(line_.size()); break;
        case Key::KillStart:
          line_.erase(0, cur_);
          redraw_from(0, 0);
          break;
        case Key::KillEnd:
          line_.erase(cur_);
          redraw_from(cur_, cur_);
          break;
        case Key::Up:
          if (recall_ < history().size()) {
            if (recall_ == 0) draft_ = line_;
            ++recall_;
            replace(history()[history().size() - recall_]);
          }
          break;
        case Key::Down:
          if (recall_ > 0) {
            --recall_;
            replace(recall_ == 0 ? draft_ : history()[history().size() - recall_]);
          }
          break;
        case Key::Suspend:
          // As in any program of a shell: the program stops, and the line
          // is redrawn when it goes on.
          suspend();
          break;
        case Key::None: break;
      }
    }
  }

 private:
  int row_of(size_t i) const { return (start_ + static_cast<int>(i)) / kWidth; }
  int col_of(size_t i) const { return (start_ + static_cast<int>(i)) % kWidth; }

  // Moves the terminal's cursor from position cur_ to position i.
  void move_to(size_t i) {
    std::string s;
    const int dr = row_of(i) - row_of(cur_);
    if (dr < 0) s += "\x1b[" + std::to_string(-dr) + "A";
    if (dr > 0) s += "\x1b[" + std::to_string(dr) + "B";
    s += "\r";
    if (col_of(i) > 0) s += "\x1b[" + std::to_string(col_of(i)) + "C";
    write_out(s);
    cur_ = i;
  }

  // Rewrites the line from position `from` on, clears what the longer line
  // left behind, and puts the cursor at position `at`.
  void redraw_from(size_t from, size_t at) {
    move_to(from);
    std::string s;
    for (size_t i = from; i < line_.size(); ++i) {
      s += line_[i];
      if (col_of(i) == kWidth - 1) s += "\n";
    }
    s += "\x1b[J";
    write_out(s);
    cur_ = line_.size();
    move_to(at);
  }

  void replace(const std::string& text) {
    line_ = text.substr(0, kLineMax);
    redraw_from(0, line_.size());
  }

  // ENTER: the cursor goes to the end of the line, where the screen's
  // column then stands for the output statements that follow.
  void end_at_line_end() {
    move_to(line_.size());
    set_column(Dest::Screen, col_of(line_.size()));
  }

  int start_;
  std::string row_;
  std::string line_;
  size_t cur_ = 0;
  size_t recall_ = 0;  // 0: the line being typed; n: the n-th most recent answer
  std::string draft_;
};

// The rest of an over-long piped line, up to and including its line end
// (or the end of input) and never beyond it: taken in pieces where standard
// input can be looked at before it is taken, else a byte at a time. True
// when anything but the line end was passed over.
bool pass_over_rest_of_line() {
  bool passed = false;
#ifndef __EMSCRIPTEN__
  for (;;) {
    char buf[65536];
    const long n = tio::peek(buf, sizeof buf);
    if (n == -2) break;
    if (n < 0) {
      if (errno != EINTR) return passed;
      check_break();
      continue;
    }
    if (n == 0) return passed;
    const void* lf = ::memchr(buf, '\n', static_cast<size_t>(n));
    const long piece = lf != nullptr ? static_cast<const char*>(lf) - buf + 1 : n;
    if (!tio::take(piece)) return passed;
    passed = passed || piece > 1 || lf == nullptr;
    if (lf != nullptr) return passed;
  }
#endif
  char c;
  while (read_byte(c)) {
    if (c == '\n') break;
    passed = true;
  }
  return passed;
}

// One line of piped input. Only what can be used is kept: the first
// kLineMax characters and the one after them (a "\r" there, before the line
// end, is dropped); the rest of a longer line is passed over as it is read,
// so that a line without end takes neither memory nor much time.
std::string pipe_line() {
  std::string line;
  bool any = false;
  bool cut = false;
  char c;
  while (read_byte(c)) {
    any = true;
    if (c == '\n') break;
    line += c;
    if (line.size() > kLineMax) {
      cut = pass_over_rest_of_line();
      break;
    }
  }
  if (!any) fatal(msg::input_past_end);
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kLineMax) line.resize(kLineMax);
  put_text(Dest::Screen, line);
  return line;
}

}  // namespace

std::string keyboard_read_line() {
  static const bool tty = tio::is_terminal(STDIN_FILENO);
  if (!tty) {
    flush_screen();
    return pipe_line();
  }
  // Raw mode first, then the prompt: a key typed once the prompt shows is
  // read by the editor, never echoed by the terminal.
  raw_mode();
  const int start = column(Dest::Screen);
  g_row = screen_row(std::move(g_row), pending_screen(), start);
  flush_screen();
  take_continued();  // a stop before the prompt leaves nothing to redraw
  Editor editor(start, g_row);
  std::string line = editor.run();
  g_row = editor.last_row();
  keyboard_restore();
  return line;
}

void keyboard_restore() {
  if (!g_raw) return;
  StopsHeld held;
  tio::set_mode(g_saved);
  g_raw = 0;
}

}  // namespace lk
