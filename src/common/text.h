// Stored strings made of several box rows: each row is followed by the
// blanks that finish its 80-column screen row and indent the next one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lk {

inline std::string joined(std::initializer_list<std::string_view> rows, int gap) {
  std::string s;
  bool first = true;
  for (std::string_view r : rows) {
    if (!first) s.append(static_cast<size_t>(gap), ' ');
    s.append(r);
    first = false;
  }
  return s;
}

// A text centred in a field of the given width (the extra blank to the right).
inline std::string centred(std::string_view text, size_t width) {
  const size_t left = (width - text.size()) / 2;
  std::string s(left, ' ');
  s.append(text);
  s.append(width - left - text.size(), ' ');
  return s;
}

}  // namespace lk
