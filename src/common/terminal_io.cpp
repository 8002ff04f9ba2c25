#ifndef __EMSCRIPTEN__
#include "common/terminal_io.h"

#include <unistd.h>

namespace lk::tio {

bool is_terminal(int fd) { return ::isatty(fd) == 1; }

long read_byte(char& c) { return ::read(STDIN_FILENO, &c, 1); }

bool get_mode(termios& mode) { return ::tcgetattr(STDIN_FILENO, &mode) == 0; }

// TCSADRAIN, not TCSAFLUSH: keys typed ahead of the prompt are kept.
bool set_mode(const termios& mode) { return ::tcsetattr(STDIN_FILENO, TCSADRAIN, &mode) == 0; }

}  // namespace lk::tio
#endif
