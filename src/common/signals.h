// Ctrl-C: the fatal error "Break". The signal only sets a flag; the flag is
// acted on at the next keyboard read or output statement, where the program
// can end cleanly.
#pragma once

namespace lk {

void install_signal_handlers();
bool break_pending();
void check_break();  // fatal "Break" when Ctrl-C was pressed

}  // namespace lk
