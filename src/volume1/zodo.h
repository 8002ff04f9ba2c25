// Strip line physics: a strip centred between two ground planes in a
// homogeneous dielectric. Lengths in mm, frequency in GHz, attenuation in
// dB/cm.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct StripLine {
  F k;   // modulus sech(pi W / (4 H))
  F kc;  // complementary modulus sqrt(1 - k^2)
  F Zc;  // characteristic impedance, ohms
};

// W strip width, H half the ground-plane spacing, kappa dielectric constant.
StripLine strip_line(F W, F H, F kappa);

// Dielectric loss, dB/cm.
F strip_dielectric_loss(F kappa, F f, F tand);

// Conductor loss of a strip of thickness T, dB/cm.
F strip_conductor_loss(const StripLine& line, F W, F T, F H, F f);

}  // namespace lk::volume1
