// The attenuation dialogue shared by the strip line and the coplanar
// waveguide: the loss tangent and frequency prompts and the loss lines.
#pragma once

#include "common/arith.h"

namespace lk::volume1 {

struct LossData {
  F tand;  // loss tangent
  F f;     // frequency, GHz
};

// Asks "Loss tangent" and "Frequency in GHz. ".
LossData ask_loss_data();

// The frequency line, the dielectric and conductor loss lines and the total,
// each to the report file and then to the screen; the total goes to the screen
// first when `total_screen_first`.
void print_attenuation(const LossData& data, F ad, F ac, bool total_screen_first);

}  // namespace lk::volume1
