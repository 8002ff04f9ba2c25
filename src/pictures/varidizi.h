// The two Smith charts of a VARIDIZI run, "P-source-plane.svg" (Gamma-s)
// and "P-load-plane.svg" (Gamma-L), rewritten as the run goes: the
// stability circles with their unstable sides shaded right after the device
// analysis, the gain and Gamma-in conjugate circles and the noise circles
// right after they are printed (numbered as printed, so that the student
// can choose by the number), then each design's reflections as it is made.
#pragma once

#include <string>

#include "common/arith.h"
#include "pictures/smith.h"

namespace lk::pictures {

// The values of a VARIDIZI run the pictures draw, as the module printed
// them (the legends quote the printer's numbers).
struct VaridiziStability {
  F xc, yc, r;           // the stability circle
  bool unstable_inside;  // its inside is the unstable side
};
struct VaridiziGainCircle {
  F gp, power_gain;  // the printer's gp(n) and Gp(n)
  F xc, yc, r;
};
struct VaridiziCircle {
  F xc, yc, r;
};
struct VaridiziNoiseCircle {
  F above_fm_db;  // the printer's "Fm+ m dB": 0.5 m
  F f;            // its noise figure, a power ratio, as the printer gives it
  bool f_known;   // false: f was beyond the float range, not printed here
  F xc, yc, r;    // circle 0 is Gamma-m itself
};

// After the device analysis: begins the module's pictures (a new run
// replaces the earlier ones) and draws the two stability circles.
void varidizi_device(const VaridiziStability& source, const VaridiziStability& load);
// After the gain and Gamma-in conjugate circles are printed (n = 1..5 at
// index n - 1).
void varidizi_gain_circles(const VaridiziGainCircle (&gain)[5], const VaridiziCircle (&conjugate)[5]);
// After the noise circles are printed (m = 0..5).
void varidizi_noise_circles(const VaridiziNoiseCircle (&noise)[6]);
// A low-noise search on noise circle m (1..5) and gain circle n from the
// start angle psi0: the path of its steps along the noise circle and its
// end point Gamma-s, and its Gamma-L. For m = 0, Gamma-s is Gamma-m itself.
void varidizi_search(int m, int n, double psi0, Cpx gamma_s, Cpx gamma_l);
// The search from a Gamma-s of the user's own on gain circle n.
void varidizi_own_choice(int n, Cpx gamma_s, Cpx gamma_l);
// A finished design ("conjugate design", "low-noise design", "second
// stage"): its Gamma-s and Gamma-L.
void varidizi_design(const std::string& design, Cpx gamma_s, Cpx gamma_l);

}  // namespace lk::pictures
