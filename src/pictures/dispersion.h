// DODUR's picture "B-dispersion.svg": the effective dielectric constant
// Ke(f) against frequency, one vertex per printed step, with the static
// value Ke(0) marked at f = 0 and the substrate's Kappa that Ke(f) rises
// towards. The module begins its pictures (pictures::begin) at the start of
// the run.
#pragma once

#include "common/arith.h"

namespace lk::pictures {

// After the static line: starts the plot with Ke(0) and writes it.
void dispersion_static(F u, F kappa, F Ke0);
// After each step's lines: adds Ke(f) at f and writes the plot again.
void dispersion_step(F f, F Kef);

}  // namespace lk::pictures
