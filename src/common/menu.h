// The choice at a volume menu: one letter per module, R for the launcher and
// X for the end, each accepted in upper and lower case.
#pragma once

#include <cstddef>
#include <string_view>

namespace lk {

// The prompt of the Volume 1, 2 and 4 menus.
inline constexpr std::string_view kMenuPrompt =
    "     TYPE THE LETTER OF A MODULE AND PRESS THE <ENTER> KEY. ";

// Asks `prompt` (plain form) until the answer is one of `letters`, R or X.
// Returns the position of the chosen letter in `letters`; R starts the
// launcher and X ends the program. Any other answer writes `invalid` on a
// line of its own and asks again, without redrawing the menu.
size_t choose(std::string_view prompt, std::string_view letters, std::string_view invalid);

}  // namespace lk
