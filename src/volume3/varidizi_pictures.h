// VARIDIZI's pictures fed from the run: the values its Smith charts draw,
// taken as the printer gave them.
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

// After the device analysis: the stability circles.
void picture_device(const Run& run);
// After the gain and Gamma-in conjugate circles are printed.
void picture_gain_circles(const Run& run);
// After the noise circles are printed.
void picture_noise_circles(const Run& run);

}  // namespace lk::volume3
