// ZERAZA: the TE10 parameters of a rectangular waveguide at one frequency or
// at a sweep of frequencies, with the TE01 and TE11 cutoffs.
#include "volume1/zeraza.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/pictures.h"
#include "pictures/waveguides.h"
#include "volume1/modules.h"

namespace lk::volume1 {

F rectangular_fc01(F b) { return 15 / b; }
F rectangular_fc11(F a, F b) { return (sqrt(sqr(a) + sqr(b)) / (a * b)) * 15; }

GuideRow rectangular_row(F a, F b, F fc10, F step, int i) {
  GuideRow r;
  r.frequency = row_frequency(fc10, step, i);
  r.lambda0 = 30 / r.frequency;
  r.lambda_g = r.lambda0 / sqrt(1 - (sqr(r.lambda0) / sqr(a)) * 0.25);
  r.zw = (r.lambda_g / r.lambda0) * 376.9908;
  // Conductor loss: Rs / (2 * 376.9908) with Rs = 0.00822 * sqrt(f) ohm,
  // 8.686 dB per neper and 100 cm per metre folded into one constant.
  r.attenuation = ((r.lambda0 * r.lambda_g) * sqrt(r.frequency)) *
                  ((1 / ((a * a) * a)) + (2 / (sqr(r.lambda0) * b))) * 0.009469584;
  return r;
}

namespace {

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program ZERAZA evaluates the dominant TE10 mode           *",
       "*  parameters of a rectangular waveguide at a single         *",
       "*  frequency or at a number of frequencies. Higher mode      *"},
      {"*  cutoff frequencies are also evaluated.                    *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

}  // namespace

void zeraza() {
  Module scope("ZERAZA");
  pictures::begin('G');
  opening_box();
  // The working values start afresh here: each one below is set before use.
  const F a = ask_number("Waveguide width a in cm.");
  const F b = ask_number("Waveguide height b in cm.");
  const Sweep sweep = ask_sweep(15, a);
  const F fc10 = sweep.fc;
  const F fc01 = rectangular_fc01(b);
  const F fc11 = rectangular_fc11(a, b);
  const GuideRows rows = compute_rows(
      sweep.n, [&](int i) { return rectangular_row(a, b, fc10, sweep.step, i); });

  open_report('G');
  print(Dest::File, {"RECTANGULAR WAVEGUIDE PARAMETERS"});
  print(Dest::File, {" "});
  print(Dest::File, {"Width a =", a, "cm.", comma, "Height b =", b, "cm."});
  print(Dest::Screen, {"Width a =", a, "cm.", comma, " Height b =", b, "cm."});
  print(Dest::File, Dest::Screen,
        {"Fc10=", fc10, "GHz.", "     Fc01=", fc01, "GHz.", "     Fc11=", fc11, "GHz."});
  write_rows(rows, "F =", "Ohms");
  pictures::rectangular_guide(a, b, fc10, fc01, fc11, rows);
  closing_sequence();
}

}  // namespace lk::volume1
