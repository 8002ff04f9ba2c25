// Single-stage design with simultaneous conjugate matching (K > 1).
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

struct ConjugateDesign {
  Cx gamma_s, gamma_l;  // simultaneous conjugate-match reflections
  Cx ys, yl;            // their normalized admittances
  F f;                  // noise figure at Gamma-s
  F gp;                 // power gain of the reference gp
  StubSection input, output;
};

// The conjugate-match source or load reflection of one port: b is B1 or
// B2, c is C1 or C2.
Cx conjugate_match(F b, Cx c);
ConjugateDesign conjugate_design(const Device& d);

// The dialogue: printer first, then the screen; records the stage-1 values.
void conjugate_matching(Run& run);

}  // namespace lk::volume3
