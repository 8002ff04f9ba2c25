// Checked single-precision arithmetic. Every working quantity of a module is
// an F: a float whose every operation rounds to single precision and raises
// the suite's fatal error at the operation that fails ("Division by zero",
// "Overflow", "Illegal function call"), so nothing after it is computed or
// written.
#pragma once

#include <cmath>

namespace lk {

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

  friend F operator+(F a, F b);
  friend F operator-(F a, F b);
  friend F operator*(F a, F b);
  friend F operator/(F a, F b);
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

// Checked functions (float overloads of <cmath>).
F sqrt(F x);    // x < 0: Illegal function call
F log(F x);     // natural logarithm; x <= 0: Illegal function call
F exp(F x);     // result beyond float: Overflow
F sin(F x);
F cos(F x);
F tan(F x);
F atan(F x);
F abs(F x);
F pow(F x, F y);  // x < 0 with y not whole: Illegal function call; 0 ^ negative: Division by zero
F sqr(F x);       // x * x, checked
F int_part(F x);  // the largest whole number <= x (floor)
F fix(F x);       // x with its fraction cut off (towards zero)
int sgn(F x);

// A float result checked against the single-precision range.
F checked(float result);

}  // namespace lk
