// Complete elliptic integrals by their logarithmic approximations, as the
// strip line and the coplanar waveguide use them: the ratio K(m)/K(m') and
// K(m) alone, m' = sqrt(1 - m^2) being the complementary modulus.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

// Up to m = 0.7 the ratio is pi / ln((2 sqrt(m') + 2) / (1 - sqrt(m'))); above
// it ln((2 sqrt(m) + 2) / (1 - sqrt(m))) / pi. The switch stays at 0.7 (not at
// 1/sqrt(2)), as the calculators have always done it. m = 0 and m = 1 are
// divisions by zero.
F elliptic_ratio(F m);

// K(m) given m and its complement mc: up to m = 0.7 it is pi / (mc + 1);
// above it the logarithmic series in mc,
// (mc^2/4 + 9 mc^4/64 + 1) ln(4/mc) - mc^2/4 - mc^4/8.
F elliptic_k(F m, F mc);

// The complementary modulus sqrt(1 - m^2).
F complement(F m);

}  // namespace lk::volume1
