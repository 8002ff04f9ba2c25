// The textbook device of the VARIDIZI unit tests: S11 = 0.72 /-116,
// S12 = 0.03 /57, S21 = 2.60 /76, S22 = 0.73 /-54, Fm = 2.5,
// Gamma-m = 0.5 /130, RN = 0.4; and the same device in double precision.
#pragma once

#include <complex>

#include "volume3/device.h"
#include "volume3/varidizi.h"

namespace textbook {

using cd = std::complex<double>;

inline cd polar_deg(double m, double deg) { return std::polar(m, deg * 3.14159 / 180); }
inline cd c(lk::volume3::Cx z) { return {z.re.value(), z.im.value()}; }

inline const cd s11 = polar_deg(0.72, -116), s12 = polar_deg(0.03, 57), s21 = polar_deg(2.6, 76),
                s22 = polar_deg(0.73, -54), gm = polar_deg(0.5, 130);

inline lk::volume3::DeviceEntry entry() {
  lk::volume3::DeviceEntry e;
  e.s11 = 0.72, e.s11_deg = -116, e.s12 = 0.03, e.s12_deg = 57;
  e.s21 = 2.6, e.s21_deg = 76, e.s22 = 0.73, e.s22_deg = -54;
  e.fm = 2.5, e.gm = 0.5, e.gm_deg = 130, e.gi = 0, e.rn = 0.4;
  return e;
}

inline lk::volume3::Device device() { return lk::volume3::analyse_device(entry()); }

}  // namespace textbook
