// Ctrl-C: the fatal error "Break". The signal only sets a flag; the flag is
// acted on at the next keyboard read or output statement, where the program
// can end cleanly.
//
// Ctrl-Z (SIGTSTP): the program stops as any program of a shell does; the
// terminal is given back as it was before the program stops and taken again
// when the program continues.
#pragma once

namespace lk {

void install_signal_handlers();
bool break_pending();
void check_break();  // fatal "Break" when Ctrl-C was pressed

// The keyboard's two steps around a stop: `before_stop` puts the terminal
// back, `after_continue` takes it again. Both run inside a signal handler
// and call only what a handler may.
void set_suspend_hooks(void (*before_stop)(), void (*after_continue)());
// Stops the program as Ctrl-Z does (not when the program was started with
// stops ignored); returns once it is continued.
void suspend();
// True once after the program was continued from a stop.
bool take_continued();

// One byte of the terminal, as tio::read_byte reads it, with no moment in
// which the signals acted on at a read (Ctrl-C's Break, a stop and its
// continuation) could come unnoticed: they are held back but for the wait
// for the byte, so one that came just before the read ends it at once. -1
// with errno EINTR when one came.
long read_terminal_byte(char& c);

}  // namespace lk
