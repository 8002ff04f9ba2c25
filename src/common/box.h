// The opening box of a module: a row of asterisks as wide as the box, its
// stored strings, and the asterisks again. A stored string holds one or more
// box rows joined by the blanks that fill each row to the 80 columns, so that
// every box row starts a screen row of its own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/output.h"
#include "common/text.h"

namespace lk {

inline void print_box(std::initializer_list<std::initializer_list<std::string_view>> stored_strings) {
  const size_t width = stored_strings.begin()->begin()->size();
  const std::string stars(width, '*');
  print(Dest::Screen, {stars});
  const int fill = 80 - static_cast<int>(width);
  for (const auto& rows : stored_strings) print(Dest::Screen, {joined(rows, fill)});
  print(Dest::Screen, {stars});
}

}  // namespace lk
