// Coupled strip line physics: two strips between two ground planes, side by
// side (edge coupled across the gap S) or stacked (broadside coupled with the
// vertical separation S). Lengths in mm, impedances in ohms.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct CoupledModes {
  F Zce;  // even-mode impedance
  F Zco;  // odd-mode impedance
  F C;    // coupling coefficient
};

// H is half the ground-plane spacing.
CoupledModes coplanar_strips(F W, F T, F S, F H, F kappa);

// The stacked strips fit when 2H - 2T is not below S (equality passes).
bool broadside_fits(F T, F S, F H);
CoupledModes broadside_strips(F W, F T, F S, F H, F kappa);

}  // namespace lk::volume1
