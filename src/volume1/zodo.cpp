// ZODO: characteristic impedance and attenuation of a strip line.
#include "volume1/zodo.h"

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

// k is sech(x), near 1 for a narrow strip and near 0 for a wide one. With W = H, x is about 0.785,
// k about 0.755 and kc about 0.656. The substrate enters through 1 / sqrt(kappa) alone, so the
// moduli are pure geometry.
StripLine strip_line(F W, F H, F kappa) {
  const F x = ((PI * W) * 0.25) / H;
  StripLine s;
  s.k = 2 / (lk::exp(x) + 1 / lk::exp(x));
  s.kc = complement(s.k);
  const F ratio = elliptic_ratio(s.k);
  s.Zc = ((PI / lk::sqrt(kappa)) * ratio) * 30;
  return s;
}

F strip_dielectric_loss(F kappa, F f, F tand) {
  return ((((lk::sqrt(kappa) * PI) * f) * tand) * 8.686) / 30;
}

// T and W must be positive, since d is built from their product and divides inside the logarithm.
// H is the half spacing that strip_line was given. The strip and ground terms both come out per
// mm, and the final factor 10 makes them per cm.
F strip_conductor_loss(const StripLine& line, F W, F T, F H, F f) {
  const F k = line.k;
  const F kc = line.kc;
  const F Zc = line.Zc;
  const F d = lk::sqrt(((4 * W) * T) / PI) / lk::exp(PI * 0.5);
  const F rs = lk::sqrt(f) * 0.07139892;
  const F kp2 = lk::sqr(elliptic_k(kc, k));  // K(k'), switched on k'
  const F strip = lk::log(((16 * H) / ((k * PI) * d)) * kc) / (((kp2 * Zc) * H) * kc);
  const F ground = lk::sqr(PI) / (((lk::sqr(H) * kp2) * Zc) * kc);
  return 10 * (((strip * PI) * rs) * 0.0625 + ((ground * rs) * W) * 0.015625);
}

void zodo() {
  lk::Module scope("ZODO");
  pictures::begin('D');
  lk::clear_screen();
  lk::print_box({
      {"*  Program ZODO evaluates the parameters of a strip line      *",
       "*  (characteristic impedance, attenuation).                   *"},
  });
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});

  const F W = lk::ask_number("Strip width in mm.");
  F T = lk::ask_number("Strip thickness in mm.");
  // This keeps d in strip_conductor_loss above zero: W = 2 gives T = 0.002.
  if (T == 0) T = W * 0.001;
  const F spacing = lk::ask_number("Ground plane spacing in mm.");
  const F kappa = lk::ask_number("Dielectric constant Kappa ");

  // The user enters the full plane-to-plane distance, but the formulas take half of it. The report
  // and the picture keep the full value, labelled 2H, so the two must not be swapped.
  const F H = spacing * 0.5;
  const StripLine line = strip_line(W, H, kappa);

  lk::open_report('D');
  lk::print(Dest::File, {"STRIP LINE PARAMETERS"});
  lk::print(Dest::File, {" "});
  lk::print(Dest::File, Dest::Screen,
            {"W =", W, "mm.", lk::comma, "T =", T, "mm.", lk::comma, "2H =", spacing, "mm.",
             lk::comma, "Kappa =", kappa});
  lk::print(Dest::File, Dest::Screen, {"Characteristic impedance Zc =", line.Zc});
  pictures::strip_line(W, T, spacing, kappa, line.Zc);

  if (lk::ask_text("Do you want to evaluate the attenuation (y or n)") == "y") {
    // The loss data is asked for after the impedance has been printed and filed, so declining
    // still leaves a report with the impedance.
    const LossData data = ask_loss_data();
    const F ad = strip_dielectric_loss(kappa, data.f, data.tand);
    const F ac = strip_conductor_loss(line, W, T, H, data.f);
    // The strip line shows its total before filing it.
    print_attenuation(data, ad, ac, true);
    pictures::section_loss(data.f, data.tand, ad, ac);
  }
  lk::closing_sequence();
}

}  // namespace lk::volume1
