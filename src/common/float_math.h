// sin, cos, tan, atan and exp in single precision, the same bits in every
// build (see float_math.cpp).
#pragma once

namespace lk::fmath {

float sin(float x);
float cos(float x);
float tan(float x);
float atan(float x);
float exp(float x);

}  // namespace lk::fmath
