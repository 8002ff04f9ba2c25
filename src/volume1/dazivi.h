// Circular waveguide, air filled, copper walls, dominant TE11 mode.
// Diameter D in cm, frequencies in GHz. Each cutoff is a constant over D.
#pragma once

#include "common/arith.h"
#include "volume1/guide_rows.h"

namespace lk::volume1 {

inline constexpr double kTe11 = 17.58;
inline constexpr double kTe01 = 36.593;
inline constexpr double kTe21 = 29.163;
inline constexpr double kTm01 = 22.966;
inline constexpr double kTm11 = 36.593;
inline constexpr double kTm21 = 49.036;

// Row i of a sweep from the TE11 cutoff fc in steps of step * fc.
GuideRow circular_row(F d, F fc, F step, int i);

}  // namespace lk::volume1
