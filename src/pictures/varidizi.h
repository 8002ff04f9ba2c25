// The two Smith charts of a VARIDIZI run, "P-source-plane.svg" (Gamma-s)
// and "P-load-plane.svg" (Gamma-L), rewritten as the run goes: the
// stability circles with their unstable sides shaded right after the device
// analysis, the gain and Gamma-in conjugate circles and the noise circles
// right after they are printed (numbered as printed, so that the student
// can choose by the number), then each design's reflections as it is made.
#pragma once

#include <string>

#include "pictures/smith.h"
#include "volume3/varidizi.h"

namespace lk::pictures {

// After the device analysis: begins the module's pictures (a new run
// replaces the earlier ones) and draws the two stability circles.
void varidizi_device(const volume3::Device& d);
// After the gain and Gamma-in conjugate circles are printed.
void varidizi_gain_circles(const volume3::Run& run);
// After the noise circles are printed.
void varidizi_noise_circles(const volume3::Run& run);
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
