// Numbers in the pictures' labels and captions as the dialogue prints them
// (seven significant digits), so that a student finds in the picture the
// very figures on the screen, written with a leading zero (0.635, not .635).
#pragma once

#include <string>

#include "common/arith.h"

namespace lk::pictures {

std::string printed(F x);
// "name = value unit": a dimension's or a result's label ("W = 0.6 mm").
std::string labelled(const std::string& name, F x, const std::string& unit = "");

}  // namespace lk::pictures
