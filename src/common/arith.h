// Checked single-precision arithmetic. Every working quantity of a module is
// an F: a float whose every operation rounds to single precision and raises
// the suite's fatal error at the operation that fails ("Division by zero",
// "Overflow", "Illegal function call"), so nothing after it is computed or
// written.
#pragma once

#include <cmath>

#include "common/fatal.h"
#include "common/float_math.h"

namespace lk {

class F;
// A float result checked against the single-precision range: infinity or NaN
// is an overflow.
inline F checked(float result);

class F {
 public:
  constexpr F() = default;
  // Literals and integers enter as the nearest float, as typed constants do.
  constexpr F(double d) : v_(static_cast<float>(d)) {}  // NOLINT: implicit on purpose
  static constexpr F raw(float f) {
    F r;
    r.v_ = f;
    return r;
  }
  constexpr float value() const { return v_; }

  // Defined here so that each operation compiles to the float operation and
  // its range check; only a failure leaves the line for the fatal error.
  friend F operator+(F a, F b) { return checked(a.v_ + b.v_); }
  friend F operator-(F a, F b) { return checked(a.v_ - b.v_); }
  friend F operator*(F a, F b) { return checked(a.v_ * b.v_); }
  friend F operator/(F a, F b) {
    if (__builtin_expect(b.v_ == 0.0f, 0)) fatal(msg::division_by_zero);
    return checked(a.v_ / b.v_);
  }
  friend constexpr F operator-(F a) { return raw(-a.v_); }
  friend constexpr F operator+(F a) { return a; }
  F& operator+=(F b) { return *this = *this + b; }
  F& operator-=(F b) { return *this = *this - b; }
  F& operator*=(F b) { return *this = *this * b; }
  F& operator/=(F b) { return *this = *this / b; }

  friend constexpr bool operator==(F a, F b) { return a.v_ == b.v_; }
  friend constexpr bool operator!=(F a, F b) { return a.v_ != b.v_; }
  friend constexpr bool operator<(F a, F b) { return a.v_ < b.v_; }
  friend constexpr bool operator>(F a, F b) { return a.v_ > b.v_; }
  friend constexpr bool operator<=(F a, F b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>=(F a, F b) { return a.v_ >= b.v_; }

 private:
  float v_ = 0.0f;
};

// The constant pi of the suite: the stored value 3.14159, not a closer one.
inline constexpr F PI = F(3.14159);

inline F checked(float result) {
  if (__builtin_expect(!std::isfinite(result), 0)) fatal(msg::overflow);
  return F::raw(result);
}

// Checked functions, inline like the operators: the square root is the
// processor's; the others are those of float_math.cpp, the same bits in every
// build.
// x < 0: Illegal function call.
inline F sqrt(F x) {
  if (__builtin_expect(x.value() < 0.0f, 0)) fatal(msg::illegal_function_call);
  return F::raw(std::sqrt(x.value()));
}
// The natural logarithm; x <= 0: Illegal function call.
inline F log(F x) {
  if (__builtin_expect(x.value() <= 0.0f, 0)) fatal(msg::illegal_function_call);
  return F::raw(fmath::log(x.value()));
}
inline F exp(F x) { return checked(fmath::exp(x.value())); }  // beyond float: Overflow
inline F sin(F x) { return checked(fmath::sin(x.value())); }
inline F cos(F x) { return checked(fmath::cos(x.value())); }
inline F tan(F x) { return checked(fmath::tan(x.value())); }
inline F atan(F x) { return F::raw(fmath::atan(x.value())); }
inline F abs(F x) { return F::raw(std::fabs(x.value())); }
F pow(F x, F y);  // x < 0 with y not whole: Illegal function call; 0 ^ negative: Division by zero
inline F sqr(F x) { return x * x; }  // checked like every product
inline F int_part(F x) { return F::raw(std::floor(x.value())); }  // the largest whole number <= x
inline F fix(F x) { return F::raw(std::trunc(x.value())); }  // the fraction cut off (towards zero)
inline int sgn(F x) { return x.value() > 0.0f ? 1 : (x.value() < 0.0f ? -1 : 0); }

}  // namespace lk
