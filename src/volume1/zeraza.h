// Rectangular waveguide, air filled, copper walls, dominant TE10 mode.
// Lengths in cm, frequencies in GHz.
#pragma once

#include "common/arith.h"
#include "volume1/guide_rows.h"

namespace lk::volume1 {

// The TE10 cutoff is 15 / a.
F rectangular_fc01(F b);       // 15 / b
F rectangular_fc11(F a, F b);  // (sqrt(a^2 + b^2) / (a * b)) * 15

// Row i of a sweep from the TE10 cutoff fc10 in steps of step * fc10.
GuideRow rectangular_row(F a, F b, F fc10, F step, int i);

}  // namespace lk::volume1
