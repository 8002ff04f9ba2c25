// DODUR: the microstrip dispersion table, report file "BDATA".
#include "volume1/dodur.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/dispersion.h"
#include "pictures/pictures.h"
#include "volume1/microstrip.h"
#include "volume1/modules.h"

namespace lk::volume1 {

// Tabulates the effective dielectric constant of a microstrip against frequency. dispersion()
// derives everything that depends only on the geometry and substrate, once per run, and
// dispersed_constant() applies the frequency to that result for each row. dodur() asks for the
// data, caps the row count, and sends each row to the screen, the report and the picture.
Dispersion dispersion(F W, F H, F kappa) {
  const F u = W / H;
  const F Ke0 = static_effective_constant(u, kappa);
  // Ke0 must be at least 1 and below kappa, or the roots and divisions here fail.
  const F fk = atan(sqrt(Ke0 - 1) / sqrt(kappa - Ke0) * kappa) / (sqrt(kappa - Ke0) * H) * 47.746;
  const F f50 = fk / ((0.75 - 0.332 / pow(kappa, 1.73)) * u + 0.75);
  const F s = sqrt(u) + 1;
  // For W/H = 1, s is 2 and m0 is 0.5 + 0.04 + 1 = 1.54.
  const F m0 = 1 / s + 0.32 / (s * s * s) + 1;
  return {u, Ke0, fk, f50, m0};
}

F dispersed_constant(const Dispersion& d, F kappa, F f) {
  F mc = 1;
  // Only narrow strips get a frequency factor. It is below 1 at low frequency, close to 1 at f50
  // and above 1 beyond it.
  if (d.u <= 0.7) mc = ((0.15 - 0.235 / exp(f / d.f50 * 0.45)) / (d.u + 1)) * 1.4 + 1;
  F m = d.m0 * mc;
  if (m > 2.32) m = 2.32;
  // Runs from Ke0 at f = 0 towards kappa at high frequency, halfway at f50: with kappa = 10 and
  // Ke0 = 6, f = f50 gives 8.
  return kappa - (kappa - d.Ke0) / (pow(f / d.f50, m) + 1);
}

F capped_steps(F N) { return N > kMaxSteps ? F(kMaxSteps) : N; }

void dodur() {
  Module scope("DODUR");
  pictures::begin('B');
  clear_screen();
  print_box({
      {"*  Program DODUR calculates the effective dielectric          *",
       "*  constant as a function of frequency for a microstrip line  *",
       "*  using Kobayashi's formula.Kappa is the dielectric constant *"},
      {"*  of the substrate and Ke(f) is the effective dielectric     *"},
      {"*  constant at the frequency f.                               *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});

  const F W = ask_number("Strip width in mm.");
  const F H = ask_number("Substrate thickness in mm.");
  const F kappa = ask_number("Substrate dielectric constant");
  const F df = ask_number("Frequency step in GHz.");
  const F N = capped_steps(ask_number("Number of frequency steps, less than 25"));

  open_report('B');
  print(Dest::File, {"MICROSTRIP EFFECTIVE DIELECTRIC CONSTANT vs. FREQUENCY"});
  print(Dest::File, {" "});
  print(Dest::File, {"W =", W, "mm.", comma, "H =", H, "mm.", comma, "Kappa =", kappa, comma,
                     "Freq. Step in GHz.=", df});

  const Dispersion d = dispersion(W, H, kappa);
  print(Dest::File, {"W/H =", d.u, comma, "Kappa =", kappa, comma, "Ke(0) =", d.Ke0});
  pictures::dispersion_static(d.u, kappa, d.Ke0);

  // N may be fractional: 4.5 gives four rows, and zero or less gives none. The first row is at df,
  // since Ke(0) is already in the report.
  for (int i = 1; i <= N; ++i) {
    const F f = df * i;
    const F Kef = dispersed_constant(d, kappa, f);
    print(Dest::Screen, {"Freq. =", f, "    Ke(f)=", Kef});
    print(Dest::File, {"Freq.=", f, "GHz.", comma, "Ke(f)=", Kef});
    pictures::dispersion_step(f, Kef);
  }
  closing_sequence();
}

}  // namespace lk::volume1
