// Device data of VARIDIZI: the defaults of the noise data, the derived
// quantities, the stability flags, the reference gp and the two stability
// circles.
#pragma once

#include "volume3/varidizi.h"

namespace lk::volume3 {

// The device data as typed: magnitudes and angles in degrees.
struct DeviceEntry {
  F s11, s11_deg, s12, s12_deg, s21, s21_deg, s22, s22_deg;
  F fm;
  F gm, gm_deg;
  F gi, rn;
};

// The stability flags of a device from its stability factor K, |Delta| and
// the four magnitudes |S11|, |S12|, |S21|, |S22|.
struct StabilityFlags {
  bool s11BelowDelta = false;
  bool s22BelowDelta = false;
  bool absolutelyStable = false;
  bool loadCircleInside = false;
  bool sourceCircleInside = false;
};
StabilityFlags stability_flags(F k, F delta_mag, F s11, F s12, F s21, F s22);

// Defaults of RN, GI and Fm, radians and rectangular forms, Delta, K, the
// conversion of GI into RN and the stability flags; the reference gp is 0.
Device device_data(const DeviceEntry& e);
// The reference gp of a device with K > 1: gpmax when it is absolutely
// stable, gpmin otherwise. 0 when K <= 1.
F reference_gp(const Device& d);
// Both: the device data with its reference gp.
Device analyse_device(const DeviceEntry& e);

// The load and source stability circles: center and radius.
struct StabilityCircle {
  F xc, yc, r;
};
StabilityCircle load_stability_circle(const Device& d);
StabilityCircle source_stability_circle(const Device& d);

// An angle in radians as the degrees printed.
F degrees(F radians);

// The dialogue: prompts, device data and stability circles on the printer.
void device_analysis(Run& run);

}  // namespace lk::volume3
