#ifndef __EMSCRIPTEN__
#include "common/terminal_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lk::tio {

bool is_terminal(int fd) { return ::isatty(fd) == 1; }

long read_byte(char& c) { return ::read(STDIN_FILENO, &c, 1); }

bool get_mode(termios& mode) { return ::tcgetattr(STDIN_FILENO, &mode) == 0; }

// TCSADRAIN, not TCSAFLUSH: keys typed ahead of the prompt are kept.
bool set_mode(const termios& mode) { return ::tcsetattr(STDIN_FILENO, TCSADRAIN, &mode) == 0; }

namespace {

enum class Kind { Unknown, File, Pipe, Other };

Kind input_kind() {
  static Kind kind = Kind::Unknown;
  if (kind == Kind::Unknown) {
    struct stat st {};
    kind = ::fstat(STDIN_FILENO, &st) != 0 ? Kind::Other
           : S_ISREG(st.st_mode)          ? Kind::File
           : S_ISFIFO(st.st_mode)         ? Kind::Pipe
                                          : Kind::Other;
  }
  return kind;
}

// A pipe of the program's own into which a piped standard input's waiting
// bytes are copied (tee) to be looked at; -1 when it cannot be had.
int g_copy[2] = {-1, -1};
bool copy_pipe() {
  return g_copy[0] >= 0 || ::pipe2(g_copy, O_CLOEXEC) == 0;
}

}  // namespace

long peek(char* buf, long size) {
  switch (input_kind()) {
    case Kind::File: {
      // A file is read ahead from where it stands; take() moves on.
      const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
      if (at < 0) return -2;
      return ::pread(STDIN_FILENO, buf, static_cast<size_t>(size), at);
    }
    case Kind::Pipe: {
      if (!copy_pipe()) return -2;
      const ssize_t n = ::tee(STDIN_FILENO, g_copy[1], static_cast<size_t>(size), 0);
      if (n < 0 && errno == EINVAL) return -2;  // tee not supported here
      if (n <= 0) return n;
      ssize_t got = 0;
      while (got < n) {
        const ssize_t r = ::read(g_copy[0], buf + got, static_cast<size_t>(n - got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return -2;
        got += r;
      }
      return n;
    }
    default:
      return -2;
  }
}

bool take(long n) {
  if (input_kind() == Kind::File) return ::lseek(STDIN_FILENO, n, SEEK_CUR) >= 0;
  char sink[4096];
  while (n > 0) {
    const ssize_t r = ::read(STDIN_FILENO, sink, static_cast<size_t>(std::min<long>(n, sizeof sink)));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    n -= r;
  }
  return true;
}

}  // namespace lk::tio
#endif
