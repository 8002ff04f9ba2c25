// DIZIZ: a lossless line of given characteristic impedance and electrical
// length, terminated in a load given as admittance, impedance or reflection
// coefficient; optionally one series impedance or one shunt admittance added
// at the input. Results to the screen and to "KDATA".
#include "volume1/diziz.h"

#include <string>
#include <tuple>
#include <vector>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/lines.h"
#include "pictures/values.h"
#include "volume1/modules.h"

namespace lk::terminated_line {

// Turns a typed load into the input quantities of a lossless line, prints them, and repeats the
// end of the calculation after an optional addition at the input. The load becomes YL and ZL, YL
// is carried through the line to Yin, the inverse of Yin gives Zin, and Zin gives the reflection
// coefficient and from it the VSWR. The formulas keep no state, so diziz passes each result to the
// next in that order. A series impedance or shunt admittance changes Zin or Yin, and the dependent
// values are then computed again from the new Zin.
bool given(F a, F b) { return !(a == 0 && b == 0); }

// At least one form must be nonzero: with all six numbers zero the first branch would invert a
// zero impedance. The prompt loop in diziz ensures this.
Load load_used(F GL, F BL, F RL, F XL, F Gr, F Gi, F Y0) {
  if (!given(GL, BL) && !given(Gr, Gi)) {
    const Pair Y = inverse({RL, XL});
    return {Y.re, Y.im, RL, XL};
  }
  if (!given(RL, XL) && !given(Gr, Gi)) {
    const Pair Z = inverse({GL, BL});
    return {GL, BL, Z.re, Z.im};
  }
  // D is |1 + Gamma|^2, from multiplying Y0 (1 - Gamma)/(1 + Gamma) by the conjugate of its
  // denominator; Gamma = -1, a short circuit, makes it zero. With Gamma = 0.5 and Y0 = 0.02, D is
  // 2.25, G is 0.00667 and the load comes out as 150 ohms.
  const F D = (Gr + 1) * (Gr + 1) + Gi * Gi;
  const F G = ((1 - Gr * Gr) - Gi * Gi) / D * Y0;
  const F B = (-2 * Y0 / D) * Gi;
  const Pair Z = inverse({G, B});
  return {G, B, Z.re, Z.im};
}

Pair input_admittance(F GL, F BL, F Y0, F t) {
  // D is the squared magnitude of Y0 + jYL t, whose real part is Y0 - BL t and imaginary part GL
  // t. For GL = 0.04, BL = 0, Y0 = 0.02 and t = 1, D is 0.002 and the result is 0.016 - j0.012.
  const F D = (Y0 - BL * t) * (Y0 - BL * t) + GL * GL * (t * t);
  const F Gin = ((Y0 - BL * t) * GL + (Y0 * t + BL) * GL * t) * Y0 / D;
  const F Bin = ((Y0 * t + BL) * (Y0 - BL * t) - GL * GL * t) * Y0 / D;
  return {Gin, Bin};
}

Pair reflection(Pair Z, F Z0) {
  // D is |Z + Z0|^2. Z = 100 on a 50 ohm line gives 50 * 150 / 22500, or 1/3, with no imaginary
  // part.
  const F D = (Z.re + Z0) * (Z.re + Z0) + Z.im * Z.im;
  return {((Z.re - Z0) * (Z.re + Z0) + Z.im * Z.im) / D, (2 * Z0 / D) * Z.im};
}

F vswr(Pair gamma) {
  const F magnitude = sqrt(gamma.re * gamma.re + gamma.im * gamma.im);
  // A magnitude of 1/3 gives 2. Total reflection, magnitude 1, makes the divisor zero.
  return (magnitude + 1) / (1 - magnitude);
}

Pair load_reflection(F GL, F BL, F Y0) {
  // Working from the admittance keeps an open circuit finite: YL = 0 gives +1.
  const F D = (GL + Y0) * (GL + Y0) + BL * BL;
  return {((Y0 - GL) * (Y0 + GL) - BL * BL) / D, (-2 * Y0 / D) * BL};
}

}  // namespace lk::terminated_line

namespace lk::volume1 {
namespace {

using terminated_line::Pair;

void opening_box() {
  clear_screen();
  print_box({
      {"*  Program DIZIZ finds the input admittance and impedance       *",
       "*  of a terminated transmission line of given electrical length.*",
       "*  It also finds the input reflection coefficient and VSWR.     *"},
      {"*  The load termination can be specified as a load impedance,   *",
       "*  load admittance, or in terms of the complex load reflection  *",
       "*  coefficient. A second series impedance or shunt admittance   *"},
      {"*  can be added. New values of Zin, Yin, Gamma-in and VSWR are  *",
       "*  then found.                                                  *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
}

// A line of a complex value: label, real part, "+j", imaginary part.
Row complex_row(const char* label, Pair x) { return {label, x.re, "+j", x.im}; }

void write_rows(Dest d, const std::vector<Row>& rows) {
  for (const Row& row : rows) print(d, row);
}

// The four lines of the input quantities after an addition (a series
// impedance or a shunt admittance): to the report file, then to the screen.
void write_new_input(bool series, Pair Zin, Pair Yin, Pair gamma_in, F vswr) {
  // The rows are built once so that the file and the screen show the same values.
  const std::vector<Row> rows = {complex_row("New Zin =", Zin),
                                 complex_row("New Yin =", Yin),
                                 complex_row("New Gamma-in =", gamma_in),
                                 {"New VSWR =", vswr}};
  write_rows(Dest::File, rows);
  write_rows(Dest::Screen, rows);
  pictures::terminated_line_addition(series, pictures::cpx(gamma_in));
}

}  // namespace

void diziz() {
  Module scope("DIZIZ");
  namespace tl = terminated_line;
  opening_box();

  F GL, BL, RL, XL, Gr, Gi;
  // Asks for all three forms again until one is nonzero. Since 0,0 means not given, a matched load
  // has to be entered as an impedance or admittance, not as a reflection coefficient of 0,0.
  for (;;) {
    std::tie(GL, BL) = ask_two("Load admittance GL,BL. If not given enter 0,0. ", Form::Plain);
    std::tie(RL, XL) = ask_two("Load impedance RL,XL. If not given enter 0,0. ", Form::Plain);
    std::tie(Gr, Gi) =
        ask_two(joined({"Load reflection coefficient. Enter as real part, imaginary part.",
                        "If not given enter 0,0. "},
                       16),
                Form::Plain);
    if (tl::given(GL, BL) || tl::given(RL, XL) || tl::given(Gr, Gi)) break;
    print(Dest::Screen, {">>>>>>>>>>INVALID RESONSE<<<<<<<<<<"});
  }
  const F Z0 = ask_number("Characteristic impedance");
  const F theta = ask_number("Electrical length of transmission line in radians");
  // Z0 must not be zero. Y0 and t are computed once and serve both the load conversion and the
  // transfer through the line.
  const F Y0 = 1 / Z0;
  const F t = tan(theta);

  const tl::Load load = tl::load_used(GL, BL, RL, XL, Gr, Gi, Y0);
  // These four are not const because an addition below replaces them; the reflection coefficient
  // at the load stays as it is.
  Pair Yin = tl::input_admittance(load.GL, load.BL, Y0, t);
  Pair Zin = tl::inverse(Yin);
  Pair gamma_in = tl::reflection(Zin, Z0);
  F vswr = tl::vswr(gamma_in);
  const Pair gamma_load = tl::load_reflection(load.GL, load.BL, Y0);

  open_report('K');
  print(Dest::File, {"TERMINATED TRANSMISSION LINE"});
  print(Dest::File, {" "});
  const std::vector<Row> results = {
      {"ZL =", load.RL, "+j", load.XL},
      {"YL =", load.GL, "+j", load.BL},
      complex_row("Gamma-L =", gamma_load),
      {"Electrical length of line =", theta, "rads."},
      complex_row("Zin =", Zin),
      complex_row("Yin =", Yin),
      complex_row("Gamma-in =", gamma_in),
      {"VSWR =", vswr},
  };
  write_rows(Dest::File, results);
  write_rows(Dest::Screen, results);
  pictures::terminated_line(pictures::cpx(gamma_load), pictures::cpx(gamma_in), pictures::value(theta));

  // Only the exact answer "y" counts. The shunt question is asked only after another answer here,
  // so at most one element is added.
  if (ask_text("Do you want to add a series impedance (y or n)") == "y") {
    const auto [R, X] =
        ask_two("Real and imaginary parts of series impedance (R,X). ", Form::Plain);
    print(Dest::File, {"Series impedance = ", R, "+j", X});
    // Impedances in series add, so Zin is changed directly. Zin = 100 plus 50 on a 50 ohm line
    // gives a reflection coefficient of 0.5 and a VSWR of 3.
    Zin = {Zin.re + R, Zin.im + X};
    gamma_in = tl::reflection(Zin, Z0);
    vswr = tl::vswr(gamma_in);
    Yin = tl::inverse(Zin);
    write_new_input(true, Zin, Yin, gamma_in, vswr);
  } else if (ask_text("Do you want to add a shunt admittance (y or n)") == "y") {
    const auto [G, B] =
        ask_two("Real and imaginary parts of shunt admittance (G,B). ", Form::Plain);
    print(Dest::File, {"Shunt admittance = ", G, "+j", B});
    // Admittances in parallel add, so the sum is formed on Yin and then inverted, because
    // reflection() takes an impedance. Yin = 0.02 plus 0.02 gives Zin = 25.
    Yin = {Yin.re + G, Yin.im + B};
    Zin = tl::inverse(Yin);
    gamma_in = tl::reflection(Zin, Z0);
    vswr = tl::vswr(gamma_in);
    // Yin is taken back from Zin, so the printed value has been through two inversions and can
    // differ from the sum in its last digits.
    Yin = tl::inverse(Zin);
    write_new_input(false, Zin, Yin, gamma_in, vswr);
  }

  closing_sequence();
}

}  // namespace lk::volume1
