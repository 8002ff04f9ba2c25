// ROVAVEV: the normalized cutoff wavelength of a fin line, for one gap or for
// nine gaps S/b = 0.1 ... 0.9.
#include "volume1/rovavev.h"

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

namespace {

// x^n by repeated multiplication, left to right.
F power(F x, int n) {
  // The loop does not run for n = 1 or less, so x itself is returned; the calls here use 2 to 4.
  F p = x;
  for (int k = 2; k <= n; ++k) p = p * x;
  return p;
}

}  // namespace

FinWindow fin_window(const FinLine& f) {
  FinWindow w;
  // The gap must be above zero, since v = 0 would break the ln(1/v) of the resonance function. S =
  // b/2 gives v = 0.5. For S = b, v is 1 and u, p2, p3 and p4 all vanish up to rounding, which
  // leaves a plain waveguide with its root near x = 2.
  w.v = sqr(sin(((PI * f.s) * 0.5) / f.b));
  w.u = 1 - w.v;
  const F u = w.u;
  const F v = w.v;
  w.p2 = 2 * power(u, 2) + power(v, 2) - 1;
  w.p3 = 4 * power(u, 3) - 3 * u + (6 * u) * power(v, 2);
  w.p4 = 8 * power(u, 4) + 3 * power(v, 4) - 4 * power(v, 2) - 8 * power(u, 2) +
         (24 * power(u, 2)) * power(v, 2) + 1;
  return w;
}

// The window depends only on the gap, so it is computed once here and reused for every trial x of
// the root search.
FinResonance::FinResonance(const FinLine& f) : f_(f), w_(fin_window(f)) {}

// n must stay within 1 to 4, the size of the table. The radicand must be positive, so x has to
// exceed 2b/a, the n = 1 case being the strictest. With a = 2, b = 1 and x = 2, G1 is 1 /
// sqrt(0.75) - 1 = 0.155.
F FinResonance::g(int n, F x) const {
  static const F kInverse[] = {1, 0.5, 0.3333333, 0.25};
  return 1 / sqrt(n * n - (4 * sqr(f_.b)) / (sqr(f_.a) * sqr(x))) - kInverse[n - 1];
}

F FinResonance::operator()(F x) const {
  // G1 to G4 first, in order, then the series that starts with ln(1/v).
  const F g1 = g(1, x);
  const F g2 = g(2, x);
  const F g3 = g(3, x);
  const F g4 = g(4, x);
  F sum = log(1 / w_.v) + g1 * sqr(w_.u) + g2 * sqr(w_.p2) + g3 * sqr(w_.p3) + g4 * sqr(w_.p4);
  // The window term: G1 enters a second time.
  sum = sum + (g1 / (g1 * sqr(w_.v) + 1)) * sqr(w_.u);
  // The cotangent is zero at x = 2 and grows with x while the series part shrinks, so the function
  // finally turns negative and ends the coarse walk of cutoff_root.
  return (sum / (f_.a * x)) * f_.b - 1 / tan(PI / x);
}

F nine_gap_spacing(F b, int n) { return ((n - 1) * b) * 0.1 + b * 0.1; }

F fin_cutoff(const FinLine& f) { return cutoff_root(FinResonance(f)); }

namespace {

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program ROVAVEV evaluates the normalized cutoff        *",
       "*  wavelength of a fin line for a given fin spacing S/b.  *"},
      {"*  You can also choose to have the normalized cutoff      *",
       "*  wavelength evaluated for 9 different values of S/b.    *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

}  // namespace

void rovavev() {
  Module scope("ROVAVEV");
  pictures::begin('J');
  opening_box();
  const F a = ask_number("Waveguide width a in cm.");
  const F b = ask_number("Waveguide height b in cm.");
  open_report('J');
  print(Dest::File, {"FIN LINE NORMALIZED CUTOFF WAVELENGTHS (Lamda-c/a)."});
  print(Dest::File, {" "});
  print(Dest::File, {"Normalized cutoff wavelength = Cutoff wavelength/Guide width."});

  const bool nine = ask_nine_sets();
  int rows = 1;
  F s = 0;
  if (nine) {
    rows = 9;
  } else {
    s = ask_number("Fin spacing S in cm.");
  }
  print(Dest::Screen, {"Fin Line Normalized Cutoff Wavelenghts."});
  print(Dest::File, {"Waveguide width = ", a, "cm."});
  print(Dest::Screen, {"Waveguide width = ", a, "cm.", comma});
  print(Dest::File, Dest::Screen, {"Waveguide height =", b, "cm."});

  for (int n = 1; n <= rows; ++n) {
    if (nine) s = nine_gap_spacing(b, n);
    // The ratio is written before the search, so the row is already labelled if cutoff_root stops
    // with its fatal error.
    print(Dest::File, Dest::Screen, {"S/b =", s / b, comma});
    const F x = fin_cutoff({a, b, s});
    print(Dest::File, Dest::Screen, {x});
    pictures::fin_value(nine, n, a, b, s, x);
  }
  closing_sequence();
}

}  // namespace lk::volume1
