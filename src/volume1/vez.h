// Coplanar waveguide physics: a centre strip between two ground planes on a
// substrate of finite thickness, by conformal mapping. Lengths in mm,
// frequency in GHz, attenuation in dB/cm.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct Coplanar {
  F k;     // S / (S + 2 W)
  F kc;    // sqrt(1 - k^2)
  F k1;    // modulus of the finite substrate
  F k1c;   // sqrt(1 - k1^2)
  F q;     // filling factor
  F keff;  // effective dielectric constant
  F Zc;    // characteristic impedance, ohms
};

// W slot width, S centre strip width, H substrate thickness.
Coplanar coplanar_waveguide(F W, F S, F H, F kappa);

// Dielectric loss, dB/cm.
F coplanar_dielectric_loss(const Coplanar& line, F kappa, F f, F tand);

// Conductor loss of strips of thickness T, dB/cm.
F coplanar_conductor_loss(const Coplanar& line, F W, F S, F T, F f);

}  // namespace lk::volume1
