#include "common/arith.h"

#include "common/float_math.h"
#include "common/fatal.h"

namespace lk {

F checked(float result) {
  if (std::isinf(result) || std::isnan(result)) fatal(msg::overflow);
  return F::raw(result);
}

F operator+(F a, F b) { return checked(a.v_ + b.v_); }
F operator-(F a, F b) { return checked(a.v_ - b.v_); }
F operator*(F a, F b) { return checked(a.v_ * b.v_); }
F operator/(F a, F b) {
  if (b.v_ == 0.0f) fatal(msg::division_by_zero);
  return checked(a.v_ / b.v_);
}

F sqrt(F x) {
  if (x.value() < 0.0f) fatal(msg::illegal_function_call);
  return F::raw(std::sqrt(x.value()));
}

F log(F x) {
  if (x.value() <= 0.0f) fatal(msg::illegal_function_call);
  return F::raw(std::log(x.value()));
}

// The functions of float_math.cpp: the same bits in every build.
F exp(F x) { return checked(fmath::exp(x.value())); }
F sin(F x) { return checked(fmath::sin(x.value())); }
F cos(F x) { return checked(fmath::cos(x.value())); }
F tan(F x) { return checked(fmath::tan(x.value())); }
F atan(F x) { return F::raw(fmath::atan(x.value())); }
F abs(F x) { return F::raw(std::fabs(x.value())); }

F pow(F x, F y) {
  const float b = x.value();
  const float e = y.value();
  if (b < 0.0f && std::trunc(e) != e) fatal(msg::illegal_function_call);
  if (b == 0.0f && e < 0.0f) fatal(msg::division_by_zero);
  return checked(std::pow(b, e));
}

F sqr(F x) { return x * x; }
F int_part(F x) { return F::raw(std::floor(x.value())); }
F fix(F x) { return F::raw(std::trunc(x.value())); }
int sgn(F x) { return x.value() > 0.0f ? 1 : (x.value() < 0.0f ? -1 : 0); }

}  // namespace lk
