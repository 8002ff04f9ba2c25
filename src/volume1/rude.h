// Microstrip line on a uniaxially anisotropic substrate: quasi-TEM effective
// dielectric constant, characteristic impedance and attenuation.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

// A thickness entered as 0 becomes a thousandth of the strip width.
F strip_thickness(F W, F T);

struct Microstrip {
  F r;   // T/W
  F Ke;  // effective dielectric constant
  F Zc;  // characteristic impedance, ohms
};

// W, T, H in mm; kappa along and kappaY perpendicular to the substrate. The
// anisotropic substrate is replaced by the isotropic one of constant
// sqrt(kappa * kappaY) and height H * sqrt(kappa / kappaY), and the result
// corrected by the ratio of the two width functions.
Microstrip microstrip(F W, F T, F H, F kappa, F kappaY);

// The width function of a width ratio x.
F width_function(F x);

struct MicrostripLoss {
  F ad;  // dielectric attenuation, nepers/cm
  F ac;  // conductor attenuation, nepers/cm
};

// The losses of the line at f GHz with loss tangent tand (copper walls).
MicrostripLoss microstrip_loss(F W, F H, F kappa, const Microstrip& line, F tand, F f);

}  // namespace lk::volume1
