// Microstrip dispersion: the effective dielectric constant Ke(f) of a
// microstrip on an isotropic substrate, by Kobayashi's dispersion law on top
// of the quasi-static value Ke(0).
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct Dispersion {
  F u;    // W/H
  F Ke0;  // quasi-static effective dielectric constant
  F fk;   // cutoff of the lowest surface-wave mode, GHz
  F f50;  // frequency of half the dispersion, GHz
  F m0;   // exponent of the dispersion law before its frequency factor
};

// W and H in mm, kappa the substrate's dielectric constant.
Dispersion dispersion(F W, F H, F kappa);

// Ke at f GHz.
F dispersed_constant(const Dispersion& d, F kappa, F f);

// The largest number of frequency steps of a table.
inline constexpr int kMaxSteps = 25;
F capped_steps(F N);

}  // namespace lk::volume1
