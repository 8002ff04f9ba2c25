// The first number text of the suite, kept as the reference the fast one is
// compared with: it reads the float's exact decimal expansion from a
// 120-digit snprintf.
#pragma once

#include <string>

namespace lk_reference {

std::string number_text(float value);

}  // namespace lk_reference
