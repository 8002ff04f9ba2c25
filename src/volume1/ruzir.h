// Edge-coupled microstrip lines on an isotropic substrate: the even- and
// odd-mode capacitances split into parallel-plate, fringing and gap parts,
// each with the substrate and in air, normalized to the free-space
// permittivity.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct CoupledMicrostrip {
  F u;    // W/H
  F g;    // S/H
  F Kee;  // even-mode effective dielectric constant
  F Keo;  // odd-mode effective dielectric constant
  F Zce;  // even-mode impedance, ohms
  F Zco;  // odd-mode impedance, ohms
};

// W strip width, S spacing, H substrate thickness (mm), kappa the substrate's
// dielectric constant.
CoupledMicrostrip coupled_microstrip(F W, F S, F H, F kappa);

// (Zce - Zco) / (Zce + Zco).
F coupling_coefficient(const CoupledMicrostrip& c);

}  // namespace lk::volume1
