// A complex quantity of the network calculators as a pair of reals, and the
// inverse that turns an impedance into an admittance and back.
#pragma once

#include "common/arith.h"

namespace lk::network {

struct Pair {
  F re;
  F im;
};

// 1/(a + jb) = a/(a² + b²) - j b/(a² + b²); exactly 0 + j0 stops with
// "Division by zero".
inline Pair inverse(Pair x) {
  const F D = x.re * x.re + x.im * x.im;
  return {x.re / D, -x.im / D};
}

}  // namespace lk::network
