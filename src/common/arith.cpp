/*
 * Refuses bad arguments before computing the power; checked() then catches overflow.
 */
#include "common/arith.h"

#include "common/fatal.h"

namespace lk {

F pow(F x, F y) {
  const float b = x.value();
  const float e = y.value();
  if (b < 0.0f && std::trunc(e) != e) fatal(msg::illegal_function_call);
  // Otherwise 0 ^ -1, being infinite, would report Overflow.
  if (b == 0.0f && e < 0.0f) fatal(msg::division_by_zero);
  return checked(fmath::pow(b, e));
}

}  // namespace lk
