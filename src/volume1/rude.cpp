// RUDE: the microstrip line calculator, report file "ADATA".
#include "volume1/rude.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/pictures.h"
#include "pictures/sections.h"
#include "volume1/microstrip.h"
#include "volume1/modules.h"

namespace lk::volume1 {

// A zero thickness is replaced by a thousandth of the width, 0.002 mm for W = 2 mm, because
// microstrip and microstrip_loss divide by T / W inside logarithms. Neither makes this
// substitution itself.
F strip_thickness(F W, F T) { return T == 0 ? W * 0.001 : T; }

F width_function(F x) {
  if (x > 1) return wide_width_function(x);
  return (PI * 2) / log(8 / x + x * 0.25);
}

// The anisotropic substrate is replaced by an isotropic one of constant keq and height Heq: kappa
// = 9 and kappa Y = 4 give keq = 6 and Heq = 1.5 H. With equal constants Heq is H and the two
// width functions cancel. T must not be zero.
Microstrip microstrip(F W, F T, F H, F kappa, F kappaY) {
  F u = W / H;
  const F r = T / W;
  const F Heq = sqrt(kappa / kappaY) * H;
  const F keq = sqrt(kappa * kappaY);
  // Effective width of a strip of thickness T: ln(2H/T) for wide strips,
  // ln(4 pi W/T) for narrow ones.
  if (0.5 / PI < u) {
    // The u on the right is still the physical W/H, so r * u is T/H. At the switch, u = 1 / (2
    // pi), both logarithms have the argument 4 pi / r, so the corrected width has no jump.
    u = ((log(2 / (r * u)) + 1) * r * 0.398 + 1) * u;
  } else {
    u = ((log(PI * 4 / r) + 1) * r * 0.398 + 1) * u;
  }
  const F ueq = u * H / Heq;
  const F Fu = width_function(u);
  const F Fe = width_function(ueq);
  // The thickness term uses kappa itself, not keq.
  const F A = keq * 0.5 - (kappa * 0.217 - 0.217) * sqrt(u) * r;
  const F B = keq * 0.5 - 0.5;
  F Ke;
  if (ueq > 1) {
    Ke = A + B / sqrt(12 / ueq + 1) + 0.5;
  } else {
    Ke = A + B * (1 / sqrt(12 / ueq + 1) + sqr(1 - ueq) * 0.04) + 0.5;
  }
  // The constant was found for the equivalent substrate; the ratio of width functions carries it
  // back to the real height, and must be applied before Zc is taken from Ke.
  Ke = Ke * Fe / Fu;
  const F Zc = PI / (sqrt(Ke) * Fu) * 120;
  return {r, Ke, Zc};
}

// Both results are in nepers per cm, which rude multiplies by 8.686 to print dB. W is in mm, hence
// the factors 10 / W. kappa must differ from 1, or the dielectric term divides by zero.
MicrostripLoss microstrip_loss(F W, F H, F kappa, const Microstrip& line, F tand, F f) {
  const F Ke = line.Ke;
  const F ad = (Ke - 1) / ((kappa * 30 - 30) * sqrt(Ke)) * PI * f * kappa * tand;
  const F u = W / H;  // the physical width ratio
  // The wide-strip polynomial is about 1.004 at u = 0.5, so it joins the constant 1 almost without
  // a step.
  const F factor = u <= 0.5 ? F(1) : (0.94 - sqr(u) * 0.0062) + u * 0.132;
  const F Rs = sqrt(f) * 0.00822;
  const F a1 = (1 / PI + log(PI * 4 / line.r) / (PI * PI)) * Rs * factor * 10 / W;
  const F g = u / (0.03 / u + u + 5.8);
  const F a2 = g * Rs * 10 / W;
  const F ac = (a1 + a2) * 0.5 / line.Zc;
  return {ad, ac};
}

void rude() {
  Module scope("RUDE");
  pictures::begin('A');
  clear_screen();
  print_box({
      {"*  Program RUDE evaluates the quasi-TEM parameters of a     *",
       "*  microstrip line (effective dielectric constant,          *",
       "*  characteristic impedance, attenuation.)                  *"},
      {"*  The dielectric constant along the substrate is called    *",
       "*  Kappa and that perpendicular to the substrate is called  *",
       "*  Kappa Y. Ke is the effective dielectric constant.        *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});

  const F W = ask_number("Strip width in mm.");
  F T = ask_number("Strip thickness in mm.");
  const F H = ask_number("Substrate thickness in mm.");
  const auto [kappa, kappaY] = ask_two("Kappa and kappa Y");
  // The replacement is made before anything is printed, so the report shows the thickness actually
  // used.
  T = strip_thickness(W, T);

  open_report('A');
  print(Dest::File, {"MICROSTRIP LINE PARAMETERS"});
  print(Dest::File, {" "});
  print(Dest::File, {"W =", W, "mm.", comma, "T =", T, "mm.", comma, "H =", H, "mm.", comma,
                     "Kappa =", kappa, comma, "Kappa Y =", kappaY});
  print(Dest::Screen, {"W =", W, comma, "T =", T, comma, "H =", H, comma, "Kappa =", kappa, comma,
                       "Kappa Y =", kappaY});

  const Microstrip line = microstrip(W, T, H, kappa, kappaY);
  pictures::microstrip(W, T, H, kappa, kappaY, line.Ke, line.Zc);

  if (ask_text("Do you want to evaluate the attenuation (y or n)") == "y") {
    const F tand = ask_number("Loss tangent");
    const F f = ask_number("Frequency in GHz. ");
    const MicrostripLoss loss = microstrip_loss(W, H, kappa, line, tand, f);
    print(Dest::File, {"Freq.=", f, "GHz.", comma, "Loss tangent =", tand});
    print(Dest::Screen, {"Freq.=", f, comma, "Loss tangent =", tand});
    const Row dielectric{"Dielectric attenuation =", 8.686 * loss.ad, "dB./cm."};
    print(Dest::File, Dest::Screen, dielectric);
    const Row conductor{"Conductor attenuation =", 8.686 * loss.ac, "dB./cm."};
    print(Dest::File, Dest::Screen, conductor);
    const Row total{"Total attenuation =", 8.686 * (loss.ad + loss.ac), "dB./cm."};
    print(Dest::File, Dest::Screen, total);
    pictures::microstrip_loss(f, tand, loss.ad, loss.ac);
  }

  const Row result{"Ke=", line.Ke, comma, "Zc=", line.Zc};
  print(Dest::File, Dest::Screen, result);
  closing_sequence();
}

}  // namespace lk::volume1
