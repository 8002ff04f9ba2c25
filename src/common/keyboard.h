// The keyboard: the terminal's line editor in raw mode, or one line of piped
// input read byte by byte (never ahead of the line asked for, so that a
// program started in place of this one receives the rest of a script).
#pragma once

#include <string>

namespace lk {

inline constexpr size_t kLineMax = 255;

// One line, echoed to the screen through the screen destination.
std::string keyboard_read_line();
// Puts the terminal back in the mode it had before the line editor ran.
void keyboard_restore();

}  // namespace lk
