// Four checked single-precision values computed at once, for a formula that a
// search evaluates at trial points it knows in advance (the cutoff searches'
// coarse walk).
//
// Each lane rounds exactly as F does: the same float operations, one at a
// time, no fused multiply-add. Where F would stop the program (a division by
// zero or a result beyond float, both of which leave a lane not finite), an
// F4 only marks the lane failed, and failure carries into every result the
// lane enters. The caller then evaluates the same points one F at a time, so
// that the program stops where, and with the message, F stops.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/arith.h"
#include "common/float_math.h"

namespace lk {

class F4 {
 public:
  using Lanes = fmath::Lanes;
  using Mask = fmath::Mask;

  explicit F4(F x) : v_{x.value(), x.value(), x.value(), x.value()} {}  // every lane the same
  static F4 of(Lanes v, Mask bad = Mask{}) {
    F4 r;
    r.v_ = v;
    r.bad_ = bad;
    return r;
  }

  float lane(int i) const { return v_[i]; }
  // True when a lane did what would stop the program in F.
  bool failed() const { return (bad_[0] | bad_[1] | bad_[2] | bad_[3]) != 0; }

  friend F4 operator+(F4 a, F4 b) { return checked(a.v_ + b.v_, a.bad_ | b.bad_); }
  friend F4 operator-(F4 a, F4 b) { return checked(a.v_ - b.v_, a.bad_ | b.bad_); }
  friend F4 operator*(F4 a, F4 b) { return checked(a.v_ * b.v_, a.bad_ | b.bad_); }
  // A zero divisor gives an infinite or undefined lane: failed.
  friend F4 operator/(F4 a, F4 b) { return checked(a.v_ / b.v_, a.bad_ | b.bad_); }
  friend F4 operator-(F4 a) { return of(-a.v_, a.bad_); }
  // With one F (or a literal, which enters as an F): the F in every lane.
  friend F4 operator+(F a, F4 b) { return F4(a) + b; }
  friend F4 operator-(F a, F4 b) { return F4(a) - b; }
  friend F4 operator*(F a, F4 b) { return F4(a) * b; }
  friend F4 operator/(F a, F4 b) { return F4(a) / b; }
  friend F4 operator+(F4 a, F b) { return a + F4(b); }
  friend F4 operator-(F4 a, F b) { return a - F4(b); }
  friend F4 operator*(F4 a, F b) { return a * F4(b); }
  friend F4 operator/(F4 a, F b) { return a / F4(b); }
  friend F4 tan(F4 x);

 private:
  F4() = default;

  // The result of an operation: failed where it is not finite (as F's
  // checked() stops), and where an operand had failed.
  static F4 checked(Lanes v, Mask bad) {
    Mask bits;
    std::memcpy(&bits, &v, sizeof bits);
    return of(v, bad | ((bits & 0x7f800000) == 0x7f800000));
  }

  Lanes v_;
  Mask bad_{};
};

// The tangent, lane by lane as F's: four at once where the arguments allow,
// a lane beyond pi/4 (or failed already) by F's own tangent.
inline F4 tan(F4 x) {
  F4::Mask outside;
  F4::Lanes t = fmath::tan4(x.v_, &outside);
  for (int i = 0; i < 4; ++i) {
    if (outside[i]) t[i] = fmath::tan(x.v_[i]);
  }
  return F4::checked(t, x.bad_);
}

}  // namespace lk
