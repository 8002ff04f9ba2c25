/*
 * Turns a value into label text: one leading blank of number_text is dropped and a bare point
 * gains a zero, so -.5 becomes -0.5.
 */
#include "pictures/printed.h"

#include "common/numtext.h"

namespace lk::pictures {

std::string printed(F x) {
  std::string t = number_text(x.value());
  if (t[0] == ' ') t.erase(0, 1);
  const size_t digits = t[0] == '-' ? 1 : 0;
  if (t.size() > digits && t[digits] == '.') t.insert(digits, "0");
  return t;
}

std::string labelled(const std::string& name, F x, const std::string& unit) {
  return name + " = " + printed(x) + (unit.empty() ? "" : " " + unit);
}

}  // namespace lk::pictures
