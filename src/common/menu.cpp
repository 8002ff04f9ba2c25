/*
 * Turns a typed answer into an index into the caller's list, looping on bad input; R and X leave
 * through start_program and end_program.
 */
#include "common/menu.h"

#include <cctype>
#include <string>

#include "common/input.h"
#include "common/output.h"
#include "common/program.h"

namespace lk {

size_t choose(std::string_view prompt, std::string_view letters, std::string_view invalid) {
  for (;;) {
    const std::string a = ask_text(prompt, Form::Plain);
    if (a.size() == 1) {
      const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(a[0])));
      // Only the letters themselves: an upper-case letter or its lower case.
      if (std::isalpha(static_cast<unsigned char>(a[0])) != 0) {
        // The list must be in upper case: with "MNO", the answer n gives 1. It is searched first,
        // so a listed R or X would win.
        const size_t at = letters.find(up);
        if (at != std::string_view::npos) return at;
        if (up == 'R') start_program("linekit");
        if (up == 'X') end_program();
      }
    }
    print(Dest::Screen, {std::string(invalid)});
  }
}

}  // namespace lk
