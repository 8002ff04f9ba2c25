// sin, cos, tan and atan in single precision, the same bits in every build
// (see circular.cpp).
#pragma once

namespace lk::circular {

float sin(float x);
float cos(float x);
float tan(float x);
float atan(float x);

}  // namespace lk::circular
