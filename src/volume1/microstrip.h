// The quasi-static effective dielectric constant of a single microstrip on an
// isotropic substrate, shared by the dispersion table and the coupled lines.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

// u is the width ratio W/H, kappa the substrate's dielectric constant. Narrow
// strips (u <= 1) get the extra (1 - u)^2 term.
F static_effective_constant(F u, F kappa);

// The wide-strip width function (ln(x + 1.444) * 0.667 + x) + 1.393, the
// denominator of the impedance of a strip of width ratio x > 1.
F wide_width_function(F x);

}  // namespace lk::volume1
