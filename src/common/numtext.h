// The text of a number, as every output statement writes it: a sign
// position, at most seven significant digits, fixed or exponent notation.
#pragma once

#include <string>

namespace lk {

// The number's text without the trailing blank that an output statement adds.
std::string number_text(float value);

}  // namespace lk
