/*
 * Evaluates closed-form microstrip width formulas.
 */
#include "volume1/microstrip.h"

namespace lk::volume1 {

F static_effective_constant(F u, F kappa) {
  const F half = kappa * 0.5;
  const F spread = (kappa * 0.5 - 0.5) / sqrt(12 / u + 1);
  // The branches meet at u = 1, where (1 - u)^2 is zero.
  if (u > 1) return half + spread + 0.5;
  return half + spread + (kappa * 0.02 - 0.02) * sqr(1 - u) + 0.5;
}

F wide_width_function(F x) { return (log(x + 1.444) * 0.667 + x) + 1.393; }

}  // namespace lk::volume1
