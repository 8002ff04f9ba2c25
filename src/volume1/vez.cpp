// VEZ: effective dielectric constant, impedance and attenuation of an
// unshielded coplanar waveguide.
#include "volume1/vez.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/pictures.h"
#include "pictures/sections.h"
#include "volume1/attenuation.h"
#include "volume1/elliptic.h"
#include "volume1/modules.h"

namespace lk::volume1 {

// k1 is sinh(PI S / 4H) over sinh(PI (2W + S) / 4H), the factor 2 of both cancelling. As H grows
// k1 tends to k, so q tends to 0.5 and keff to (kappa + 1) / 2: kappa = 9 gives 5. H must not be
// zero.
Coplanar coplanar_waveguide(F W, F S, F H, F kappa) {
  Coplanar c;
  c.k = S / (2 * W + S);
  const F e1 = lk::exp(((PI * S) * 0.25) / H);
  const F e2 = lk::exp((((2 * W + S) * PI) * 0.25) / H);
  c.k1 = (e1 - 1 / e1) / (e2 - 1 / e2);
  c.k1c = complement(c.k1);
  c.kc = complement(c.k);
  const F r = elliptic_ratio(c.k);
  const F r1 = elliptic_ratio(c.k1);
  c.q = (r1 * 0.5) / r;
  c.keff = (kappa - 1) * c.q + 1;
  c.Zc = (PI / (lk::sqrt(c.keff) * r)) * 30;
  return c;
}

// f / 30 is the reciprocal of the free-space wavelength in cm, and 8.686 turns nepers into dB.
// With keff 5, kappa 9, q 0.5, f 10 and tand 0.001 the result is about 0.0183 dB/cm.
F coplanar_dielectric_loss(const Coplanar& line, F kappa, F f, F tand) {
  return (((((PI / (lk::sqrt(line.keff) * 30)) * f) * kappa) * line.q) * tand) * 8.686;
}

// The line must come from the same W and S, since k and Zc are read from it. T must be positive
// because it divides inside two logarithms, and W must be positive to keep k below 1, where 1 - k
// is a divisor.
F coplanar_conductor_loss(const Coplanar& line, F W, F S, F T, F f) {
  const F k = line.k;
  // The constant is 0.00822 * 8.686, the surface resistance factor noted in rectangular_row with
  // the dB per neper folded in.
  const F rs = lk::sqrt(f) * 0.07139892;
  const F Kc = elliptic_k(k, line.kc);  // K(k), switched on k
  const F Nc = (k + 1) * PI + lk::log(((4 * PI) * S) / T) - (k + 1) * lk::log((k + 1) / (1 - k)) +
               k * lk::log(((4 * (2 * W + S)) * PI) / T);
  return ((((Nc / (((1 - lk::sqr(k)) * lk::sqr(Kc)) * S)) * rs) * 0.25) * 5) / line.Zc;
}

namespace {

lk::Row input_line(const char* s_label, F W, F S, F T, F H, F kappa) {
  return {"W =", W, "mm.", lk::comma, s_label, S, "mm.", lk::comma, "T =", T, "mm.", lk::comma,
          "H =", H, "mm.", lk::comma, "Kappa =", kappa};
}

}  // namespace

void vez() {
  lk::Module scope("VEZ");
  pictures::begin('F');
  lk::clear_screen();
  lk::print_box({
      {"*  Program VEZ evaluates the parameters of an unshielded     *",
       "*  coplanar transmission line or waveguide (dielectric       *",
       "*  constant, characteristic impedance, attenuation).         *"},
  });
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});

  const F W = lk::ask_number("Slot width in mm.");
  const F S = lk::ask_number("Strip width in mm.");
  F T = lk::ask_number("Strip thickness in mm.");
  // A zero thickness would divide by zero in the conductor loss; S = 2 gives T = 0.002, which is
  // also the value printed and drawn.
  if (T == 0) T = S * 0.001;
  const F H = lk::ask_number("Substrate thickness in mm.");
  const F kappa = lk::ask_number("Dielectric constant Kappa ");

  // Done before open_report, so a failing formula here stops the run with no new report begun.
  const Coplanar line = coplanar_waveguide(W, S, H, kappa);

  lk::open_report('F');
  lk::print(Dest::File, {"COPLANAR WAVEGUIDE PARAMETERS"});
  lk::print(Dest::File, {" "});
  // The screen's strip-width label carries one more blank.
  lk::print(Dest::File, input_line("S =", W, S, T, H, kappa));
  lk::print(Dest::Screen, input_line("S = ", W, S, T, H, kappa));
  lk::print(Dest::File, {"Kappa Eff.=", line.keff, "   q =", line.q,
                         "    Characteristic impedance Zc =", line.Zc});
  lk::print(Dest::Screen, {"Kappa Eff.=", line.keff, lk::comma, "q=", line.q, lk::comma,
                           "Characteristic impedance Zc=", line.Zc});
  pictures::coplanar_waveguide(W, S, T, H, kappa, line.keff, line.q, line.Zc);

  if (lk::ask_text("Do you want to evaluate the attenuation (y or n)") == "y") {
    const LossData data = ask_loss_data();
    const F ad = coplanar_dielectric_loss(line, kappa, data.f, data.tand);
    const F ac = coplanar_conductor_loss(line, W, S, T, data.f);
    print_attenuation(data, ad, ac, false);
    pictures::section_loss(data.f, data.tand, ad, ac);
  }
  lk::closing_sequence();
}

}  // namespace lk::volume1
