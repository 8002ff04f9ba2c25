// sin, cos, tan, atan, exp, log, pow and round in single precision, the same
// bits in every build (see float_math.cpp).
#pragma once

#include <cmath>
#include <cstdint>

namespace lk::fmath {

float sin(float x);
float cos(float x);
float tan(float x);

// Four floats at once (the batches of common/arith_batch.h) and a lane mask
// (all ones where true).
typedef float Lanes __attribute__((vector_size(16)));
typedef int32_t Mask __attribute__((vector_size(16)));
// tan of each lane, the same bits as tan(); a lane outside [-pi/4, pi/4] (or
// not a number) is marked in *outside and its result is not to be used.
Lanes tan4(Lanes x, Mask* outside);
float atan(float x);
float exp(float x);
float log(float x);
float pow(float x, float y);
float round(float x);  // halfway cases away from zero

// Halfway cases away from zero, exact, for float or double.
template <typename T>
T round_half_away(T x) {
  constexpr T kNoFraction = sizeof(T) == sizeof(float) ? T(0x1p23) : T(0x1p52);
  const T a = std::fabs(x);
  if (!(a < kNoFraction)) return x;  // whole already, or inf or nan
  T whole = static_cast<T>(static_cast<int64_t>(a));
  if (a - whole >= T(0.5)) whole += 1;
  return std::copysign(whole, x);
}

// a * b + c rounded once, computed without the processor's fused
// multiply-add (what the functions above use where the processor has none).
double fused_in_software(double a, double b, double c);

}  // namespace lk::fmath
