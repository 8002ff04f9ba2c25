// The calls the keyboard and the screen make on the terminal: POSIX on a
// native build (terminal_io.cpp), the page's terminal on the web build
// (web_host.cpp).
#pragma once

#include <termios.h>

namespace lk::tio {

// Whether the descriptor (standard input or output) is a terminal.
bool is_terminal(int fd);
// One byte of standard input: 1 with the byte, 0 at the end of input, -1
// with errno set on a failure (EINTR when a signal arrived).
long read_byte(char& c);
// The terminal's mode of standard input; false when it has none.
bool get_mode(termios& mode);
// Sets the mode of standard input once the output written so far is sent,
// keeping the keys typed ahead; false on a failure.
bool set_mode(const termios& mode);

#ifndef __EMSCRIPTEN__
// Standard input looked at before it is taken, where that can be done (a
// file, a pipe): up to `size` of the bytes that come next, left unread
// (waiting for them like a read); 0 at the end of input, -1 with errno set on
// a failure (EINTR when a signal arrived), -2 when standard input cannot be
// looked at so.
long peek(char* buf, long size);
// Takes `n` bytes that peek has shown; false on a failure.
bool take(long n);
#endif

}  // namespace lk::tio
