// sin, cos, tan, atan, exp, log and the power in single precision, each the
// correctly rounded float of its exact value (round to nearest, ties to
// even), so that every build and every C library prints the same digits.
// How each is computed, and why that is correct, is said in float_math.cpp.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

namespace lk::fmath {

float sin(float x);
float cos(float x);
float tan(float x);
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

// ---- what the functions above are built from, for their checks ----------

// The functions that have a table of hard arguments.
enum class Function { sin, cos, tan, atan, exp, log, pow_1_73 };

// An argument (its bits) whose exact result lies so close to a point halfway
// between two floats that a double result within one double unit of it could
// round either way, and the correctly rounded float (its bits).
struct HardCase {
  uint32_t x;
  uint32_t result;
};

// The table of a function, sorted by x.
std::span<const HardCase> hard_cases(Function f);

// How close, in double units, the exact value of a table's argument is to a
// halfway point (at most), and how close a double result must be for the
// table to be looked at: one unit more, the library's error.
inline constexpr double kHardWithin = 2.0;
inline constexpr double kLookWithin = 3.0;

// The distance of d from the nearest point halfway between two floats, in
// units of the last place of a double there (infinity where d is beyond the
// range in which a float rounding can change).
double halfway_distance(double d);

// The float nearest to m * 2^e (m an integer of up to 128 bits), rounded
// once, ties to even, subnormal and overflow as a float conversion does.
float round_scaled(unsigned __int128 m, int e, bool negative);

}  // namespace lk::fmath
