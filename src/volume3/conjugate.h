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

// Q1 or Q2 of one port: sqrt(b^2 - 4|c|^2), b is B1 or B2, c is C1 or C2.
F conjugate_root(F b, Cx c);
// The conjugate-match source or load reflection of one port from its b, c
// and root q.
Cx conjugate_match(F b, F q, Cx c);
ConjugateDesign conjugate_design(const Device& d);

// The dialogue: printer first, then the screen; records the stage-1 values.
void conjugate_matching(Run& run);

}  // namespace lk::volume3
