#include "common/arith.h"

#include "common/fatal.h"

namespace lk {

F sqrt(F x) {
  if (x.value() < 0.0f) fatal(msg::illegal_function_call);
  return F::raw(std::sqrt(x.value()));
}

F log(F x) {
  if (x.value() <= 0.0f) fatal(msg::illegal_function_call);
  return F::raw(std::log(x.value()));
}

F exp(F x) { return checked(std::exp(x.value())); }
F sin(F x) { return checked(std::sin(x.value())); }
F cos(F x) { return checked(std::cos(x.value())); }
F tan(F x) { return checked(std::tan(x.value())); }
F atan(F x) { return F::raw(std::atan(x.value())); }

F pow(F x, F y) {
  const float b = x.value();
  const float e = y.value();
  if (b < 0.0f && std::trunc(e) != e) fatal(msg::illegal_function_call);
  if (b == 0.0f && e < 0.0f) fatal(msg::division_by_zero);
  return checked(std::pow(b, e));
}

F int_part(F x) { return F::raw(std::floor(x.value())); }
F fix(F x) { return F::raw(std::trunc(x.value())); }

}  // namespace lk
