// DAZIVI: the TE11 parameters of a circular waveguide at one frequency or at
// a sweep of frequencies, with the cutoffs of the first TE and TM modes.
#include "volume1/dazivi.h"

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

GuideRow circular_row(F d, F fc, F step, int i) {
  GuideRow r;
  r.frequency = row_frequency(fc, step, i);
  r.lambda0 = 30 / r.frequency;
  // 0.3434066 is (17.58 / 30)^2: the bracket is 1 - (fc / f)^2.
  r.lambda_g = r.lambda0 / sqrt(1 - (sqr(r.lambda0) / sqr(d)) * 0.3434066);
  r.zw = (r.lambda_g / r.lambda0) * 376.9908;
  // Conductor loss of TE11 with Rs = 0.00822 * sqrt(f) ohm; 309.064 is
  // 17.58^2, and the other two constants fold the Bessel root, the wave
  // impedance, dB per neper and the radius in metres together.
  r.attenuation = ((11.70673 / (sqr(r.frequency) * sqr(d)) + 0.01585194) * sqrt(r.frequency)) /
                  (sqrt(1 - (309.064 / sqr(d)) / sqr(r.frequency)) * d);
  return r;
}

namespace {

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program DAZIVI evaluates the domonant TE11 mode         *",
       "*  parameters of a circular waveguide at a single          *",
       "*  frequency or at a number of frequencies.                *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

}  // namespace

void dazivi() {
  Module scope("DAZIVI");
  pictures::begin('H');
  opening_box();
  const F d = ask_number("Waveguide diameter 2a in cm.");
  const Sweep sweep = ask_sweep(kTe11, d);
  const F fc = sweep.fc;
  const GuideRows rows =
      compute_rows(sweep.n, [&](int i) { return circular_row(d, fc, sweep.step, i); });

  open_report('H');
  print(Dest::File, {"CIRCULAR WAVEGUIDE PARAMETERS"});
  print(Dest::File, {" "});
  print(Dest::File, Dest::Screen, {"Diameter =", d, "cm."});

  const F te11 = fc;
  const F te01 = kTe01 / d;
  const F te21 = kTe21 / d;
  print(Dest::File, Dest::Screen, {"For TE Modes "});
  print(Dest::File, {"Fc11=", te11, "GHz.", "     Fc01 =", te01, "GHz.", "     Fc21 =", te21, "GHz."});
  print(Dest::Screen, {"Fc11=", te11, "GHz.", "     Fc01 =", te01, "GHz.", "    Fc21 =", te21, "GHz."});

  const F tm01 = kTm01 / d;
  const F tm11 = kTm11 / d;
  const F tm21 = kTm21 / d;
  print(Dest::File, Dest::Screen, {"For TM Modes"});
  print(Dest::File, Dest::Screen,
        {"Fc01 =", tm01, "GHz.", "     Fc11 =", tm11, "GHz.", "     Fc21 =", tm21, "GHz."});

  write_rows(rows, "F=", "ohms");
  pictures::circular_guide(d, te11, te01, te21, tm01, tm11, tm21, rows);
  closing_sequence();
}

}  // namespace lk::volume1
