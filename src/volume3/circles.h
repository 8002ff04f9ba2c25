// Gain values, constant-gain circles, Gamma-in conjugate circles and
// constant noise-figure circles of VARIDIZI.
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

// The proposed gp of the first gain circle: the integer part of the
// reference value (the reference gp when K > 1, else 1/|S21*S12|), plus 1
// for a device with K > 1 that is not absolutely stable.
F proposed_gp(const Device& d);

// The constant-gain circle of a normalized gain gp (Gamma-L plane).
GainCircle gain_circle(const Device& d, F gp);
// The circle of conj(Gamma-in) for Gamma-L on a gain circle (Gamma-s plane).
Circle gamma_in_conjugate_circle(const Device& d, const GainCircle& g);
// Noise circle m = 0..5: m * 0.5 dB above Fm.
NoiseCircle noise_circle(const Device& d, int m);

// The dialogue of the gain values, then the gain and Gamma-in conjugate
// circles on the printer.
void gain_circles(Run& run);
// The six noise circles on the printer.
void noise_circles(Run& run);

}  // namespace lk::volume3
