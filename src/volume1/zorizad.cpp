// ZORIZAD: the normalized cutoff wavelength of a single-ridge waveguide, for
// one ridge or for a table of nine spacings by nine widths.
#include "volume1/zorizad.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/cutoff_wavelengths.h"
#include "pictures/pictures.h"
#include "volume1/modules.h"
#include "volume1/rootsearch.h"

namespace lk::volume1 {

RidgeResonance::RidgeResonance(const Ridge& r) : r_(r) {
  delta_ = r.s / r.b;
  a_coeff_ = ((((1 - log(4 * delta_)) + sqr(delta_) / 3) * 2) * r.b) / r.a;
  b_coeff_ = (((1 - sqr(delta_)) * sqr(r.b)) / ((r.a * r.a) * r.a)) * r.b;
  // Formed here, not at every trial x: the same values; where one is beyond
  // float, the first trial x would have stopped with the same Overflow.
  gap_angle_ = (1 - r.w / r.a) * PI;
  ridge_angle_ = PI * r.w;
}

F RidgeResonance::operator()(F x) const {
  // The cotangent is formed as 1 over the tangent.
  return a_coeff_ / x - 1 / tan(gap_angle_ / x) + b_coeff_ / ((x * x) * x) +
         tan(ridge_angle_ / (r_.a * x)) / delta_;
}

F table_spacing(F b, int n) { return ((n - 1) * b) * 0.05 + b * 0.1; }
F table_width(F a, int m) { return (m * a) * 0.1; }

F ridge_cutoff(const Ridge& r) { return cutoff_root(RidgeResonance(r)); }

namespace {

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program ZORIZAD evaluates the normalized cutoff wavelength   *",
       "*  of a ridge waveguide for your specified ridge parameters.    *"},
      {"*  Data for 9 different values of W/a and S/b can also be       *",
       "*  found. W is the ridge width. S is the ridge spacing.         *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

// The ridge width of the single mode, asked again while it is wider than the
// guide (such a ridge has no cutoff for the search to find).
F ask_ridge_width(F a) {
  for (;;) {
    const F w = ask_number("Ridge width W in cm.");
    if (w <= a) return w;
    print(Dest::Screen, {"Ridge width must not exceed the waveguide width a."});
  }
}

}  // namespace

void zorizad() {
  Module scope("ZORIZAD");
  pictures::begin('I');
  opening_box();
  const F a = ask_number("Waveguide width a in cm.");
  const F b = ask_number("Waveguide height b in cm.");
  open_report('I');
  print(Dest::File, {"RIDGE WAVEGUIDE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a)."});
  print(Dest::File, {" "});
  print(Dest::File, {"Normalized cutoff wavelength = Cutoff wavelenght/Guide width"});
  print(Dest::File, {"Waveguide width a =", a, "cm.   Waveguide height b =", b, "cm."});
  print(Dest::Screen, {"Normalized cutoff wavelength = Cutoff wavelength/Guide width"});
  print(Dest::Screen, {"Waveguide width a =", a, "cm.   Waveguide height b =", b, "cm."});

  const bool table = ask_nine_sets();
  int rows = 1;
  int columns = 1;
  F w = 0;
  F s = 0;
  if (table) {
    rows = columns = 9;
    print(Dest::File, Dest::Screen, {"Ridge width = 0.1n*a in 9 steps"});
  } else {
    w = ask_ridge_width(a);
    s = ask_number("Ridge spacing S in cm.");
    print(Dest::File, Dest::Screen,
          {"Ridge width W=", w, "cm.    Ridge spacing S=", s, "cm."});
  }

  for (int n = 1; n <= rows; ++n) {
    if (table) s = table_spacing(b, n);
    const F delta = s / b;
    print(Dest::File, Dest::Screen, {"S/b =", delta});
    for (int m = 1; m <= columns; ++m) {
      if (table) w = table_width(a, m);
      const F x = ridge_cutoff({a, b, w, s});
      print(Dest::File, Dest::Screen, {x, comma});
      pictures::ridge_value(table, n, m, a, b, w, s, x);
    }
    print(Dest::File, Dest::Screen, {" "});
  }
  closing_sequence();
}

}  // namespace lk::volume1
