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
//
// Below |m| = 1/8 the difference 1 - sqrt(m') is formed without cancelling
// (see the code): from 1/8 to 0.7 the literal form's rounding error, over
// every float m, stays below 1.9e-6 of the ratio, less than the formulas
// themselves are off the true ratio near their switch (2.8e-6 with
// pi = 3.14159), so it is kept there; below 1/8 that error grows as 1/m^2
// (6e-6 at 1/16, 8% at 2^-12, a division by zero below 1.7e-4), while the
// other form stays within 2e-7 for every m.
F elliptic_ratio(F m);

// K(m) given m and its complement mc: up to m = 0.7 it is pi / (mc + 1);
// above it the logarithmic series in mc,
// (mc^2/4 + 9 mc^4/64 + 1) ln(4/mc) - mc^2/4 - mc^4/8.
F elliptic_k(F m, F mc);

// The complementary modulus sqrt(1 - m^2).
F complement(F m);

}  // namespace lk::volume1
