// The opening box of a Volume 2 module: 63 asterisks, stored strings of box
// rows 63 characters wide joined by the 17 blanks that finish each
// 80-column screen row, and the asterisks again.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/output.h"
#include "common/text.h"

namespace lk::volume2 {

inline void print_box(std::initializer_list<std::initializer_list<std::string_view>> stored_strings) {
  const char* stars = "***************************************************************";
  print(Dest::Screen, {stars});
  for (const auto& rows : stored_strings) print(Dest::Screen, {joined(rows, 17)});
  print(Dest::Screen, {stars});
}

}  // namespace lk::volume2
