// The text of a number, as every output statement writes it: a sign
// position, at most seven significant digits, fixed or exponent notation.
#pragma once

#include <cstddef>
#include <string>

namespace lk {

// The number's text without the trailing blank that an output statement adds.
std::string number_text(float value);

// The same text written to `out`, which holds kNumberTextSize characters;
// returns its length. The longest text is 13 characters (-1.234567E-38).
inline constexpr size_t kNumberTextSize = 16;
size_t number_text(float value, char* out);

}  // namespace lk
