#include "volume3/varidizi_pictures.h"

#include <cmath>

#include "common/arith.h"
#include "pictures/pictures.h"
#include "pictures/varidizi.h"

namespace lk::volume3 {

void picture_device(const Run& run) {
  const Device& d = run.device;
  // A circle's inside is unstable unless the flag of its own port (|S11| or
  // |S22| below |Delta|) holds.
  pictures::varidizi_device({d.xc_source, d.yc_source, d.r_source, !d.s11BelowDelta},
                            {d.xc_load, d.yc_load, d.r_load, !d.s22BelowDelta});
}

void picture_gain_circles(const Run& run) {
  if (!pictures::enabled()) return;
  pictures::VaridiziGainCircle gain[5];
  pictures::VaridiziCircle conjugate[5];
  for (int n = 1; n <= 5; ++n) {
    const GainCircle& g = run.gain_circle[n];
    const Circle& c = run.gamma_in_conjugate_circle[n];
    // Gp as the printer gave it, just before.
    gain[n - 1] = {g.gp, power_gain(run.device, g.gp), g.center.re, g.center.im, g.r};
    conjugate[n - 1] = {c.center.re, c.center.im, c.r};
  }
  pictures::varidizi_gain_circles(gain, conjugate);
}

void picture_noise_circles(const Run& run) {
  if (!pictures::enabled()) return;
  const F fm = run.device.fm;
  // The printer's noise figure of circle m, 1.122^m Fm, printed with the best
  // VSWR table that follows; a picture never stops the run, so a product
  // beyond the float range is left out (1.122^5 < 1.8).
  const bool fits = std::abs(fm.value()) <= 1e38f;
  pictures::VaridiziNoiseCircle noise[6];
  for (int m = 0; m <= 5; ++m) {
    const NoiseCircle& c = run.noise_circle[m];
    noise[m] = {F(m) * 0.5, fits ? lk::pow(1.122, m) * fm : F(0), fits, c.center.re, c.center.im, c.r};
  }
  pictures::varidizi_noise_circles(noise);
}

}  // namespace lk::volume3
