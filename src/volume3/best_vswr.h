// The table of best VSWR1 values and corresponding VSWR2 values: for each
// noise circle m and Gamma-in conjugate circle n, the Gamma-s of best input
// match at the noise figure of circle m, and the Gamma-L that goes with it.
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

BestVswrCell best_vswr_cell(const Device& d, const NoiseCircle& noise, const Circle& gin);

// The table on the printer (noise circle 0 is set to Gamma-m first).
void best_vswr_table(Run& run);

}  // namespace lk::volume3
