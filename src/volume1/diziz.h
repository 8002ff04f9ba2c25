// The terminated lossless line: the load in its three forms, the input
// admittance and impedance seen through the line, the input reflection
// coefficient and the VSWR. Each function keeps its own order of operations.
#pragma once

#include "common/arith.h"
#include "volume1/pair.h"

namespace lk::terminated_line {

using network::inverse;
using network::Pair;

// A load in admittance and impedance form: YL = GL + jBL, ZL = RL + jXL.
struct Load {
  F GL;
  F BL;
  F RL;
  F XL;
};

// A load form counts as not given when both its numbers are exactly zero.
bool given(F a, F b);

// The load that is used, from the three typed forms (admittance GL,BL,
// impedance RL,XL, reflection coefficient Gr,Gi) on a line of admittance Y0:
// the impedance when it is the only form given, the admittance when it is the
// only one, otherwise the reflection coefficient, even when it is 0,0.
Load load_used(F GL, F BL, F RL, F XL, F Gr, F Gi, F Y0);

// Yin = Y0 (YL + jY0 t) / (Y0 + jYL t), t = tan(theta).
Pair input_admittance(F GL, F BL, F Y0, F t);

// (Z - Z0)/(Z + Z0) of an impedance Z on a line of impedance Z0.
Pair reflection(Pair Z, F Z0);

// (1 + |Gamma|)/(1 - |Gamma|), unguarded: |Gamma| > 1 gives a negative VSWR.
F vswr(Pair gamma);

// (Y0 - YL)/(Y0 + YL) of the load admittance.
Pair load_reflection(F GL, F BL, F Y0);

}  // namespace lk::terminated_line
