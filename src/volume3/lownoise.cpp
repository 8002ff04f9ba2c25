// Low-noise single-stage design: the user picks a noise circle, a gain
// circle and two weights; Gamma-s walks along the noise circle and, for each
// Gamma-s, Gamma-L climbs along the gain circle toward the largest
// OF = W1*M1 + W2*M2. Every search is reported; the final stage is built from
// the latest result or from a Gamma-s of the user's own.
#include "volume3/lownoise.h"

#include <cmath>
#include <string>

#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/text.h"
#include "pictures/values.h"
#include "pictures/varidizi.h"

namespace lk::volume3 {

// ---------------------------------------------------------------- physics

Cx on_circle(Cx c, F r, F angle) { return {c.re + r * lk::cos(angle), c.im + r * lk::sin(angle)}; }

// The sign of rho puts angle 0 on the side of the circle that faces the origin along the real
// axis: a center at 0.6 with radius 0.3 gives rho = -0.3 and a start at 0.3. The finer angle step
// on large circles keeps the arc per step small: 0.4 * 0.05 and 0.8 * 0.025 are both 0.02.
GainWalk low_noise_gain_walk(const GainCircle& g) {
  const F rho = g.center.re < 0 ? g.r : -g.r;
  const F step = g.r < 0.5 ? F(0.05) : F(0.025);
  return {g.center, rho, step};
}

// The two ends are coupled through the device: Gamma-L changes M1 by way of Gamma-in, and Gamma-s
// changes M2 by way of Gamma-out. That is why a new Gamma-s needs a new search for Gamma-L.
LoadCandidate evaluate_load(const Device& d, Cx gs, Cx gl, F w1, F w2) {
  const Cx gin = gamma_in(d, gl);
  const F m1 = mismatch_factor(gs, gin);
  const Cx gout = gamma_out(d, gs);
  const F m2 = mismatch_factor(gl, gout);
  return {gl, m1, m2, w1 * m1 + w2 * m2};
}

// Only the angle phi varies; Gamma-s, the circle and the weights stay fixed during the climb. The
// angle returned with the best candidate lets the caller start its next climb there.
Climbed<LoadCandidate> climb_gain_circle(const Device& d, const GainWalk& walk, Cx gs, F w1, F w2,
                                         F phi0) {
  return hill_climb<LoadCandidate>(phi0, walk.step, NeighbourOrder::MinusFirst, [&](F phi) {
    return evaluate_load(d, gs, on_circle(walk.center, walk.rho, phi), w1, w2);
  });
}

// The arctangent of a quotient gives only angles between -pi/2 and pi/2, which point to the right.
// That suits a noise circle lying left of the conjugate circle; otherwise half a turn is added so
// that the walk starts on the side facing it. With u = 1 + j1 the start is 0.785, or 3.927 for a
// noise circle on the right.
F noise_start_angle(const NoiseCircle& noise, const Circle& gamma_in_conjugate, Cx u) {
  const F psi_c = lk::atan(u.im / u.re);
  return noise.center.re < gamma_in_conjugate.center.re ? psi_c : psi_c + 3.14159;
}

NoiseSearch search_noise_circle(const Device& d, const NoiseCircle& noise, F psi0, bool single_point,
                                const GainWalk& walk, F w1, F w2, F phi0) {
  // Each point of the noise circle gets its own climb, which starts where
  // the previous climb ended.
  auto point = [&](F psi) {
    // The lambda changes the function's own copy of phi0, so the order in which the walk visits
    // its points affects where each climb begins. The phi0 handed back belongs to the last point
    // evaluated, which need not be the best one.
    const Cx gs = on_circle(noise.center, noise.r, psi);
    const Climbed<LoadCandidate> c = climb_gain_circle(d, walk, gs, w1, w2, phi0);
    phi0 = c.angle;
    return NoisePoint{gs, c.best};
  };
  const NoisePoint best = noise_walk<NoisePoint>(psi0, single_point, point,
                                                 [](const NoisePoint& p) { return p.load.of; });
  return {best, phi0};
}

// Both VSWRs come from the mismatch factors and the admittances from the reflection coefficients,
// so the whole stage follows from one pair Gamma-s, Gamma-L. The pair must be final before this is
// called.
LowNoiseStage low_noise_stage(const Device& d, Cx gs, Cx gl) {
  LowNoiseStage s;
  s.ys = admittance(gs);
  s.yl = admittance(gl);
  s.f = noise_figure(d, gs);
  s.gamma_in = gamma_in(d, gl);
  s.m1 = mismatch_factor(s.gamma_in, gs);
  s.vswr_in = vswr(s.m1);
  s.gamma_out = gamma_out(d, gs);
  s.m2 = mismatch_factor(s.gamma_out, gl);
  s.vswr_out = vswr(s.m2);
  s.yout = admittance(s.gamma_out);
  s.yin = admittance(s.gamma_in);
  return s;
}

// Rounding comes before the range test, so for the range 1 to 5 an entry of 5.4 gives circle 5,
// while 0.4 becomes 0 and is refused. The limits are compared as floats so that a huge entry is
// rejected before the conversion to int.
std::optional<int> circle_index(F typed, int lowest, int highest) {
  const float r = fmath::round(typed.value());
  if (r < static_cast<float>(lowest) || r > static_cast<float>(highest)) return std::nullopt;
  return static_cast<int>(r);
}

// The number is returned both as typed and as an index: 2.4 selects circle 2, yet the report
// prints 2.4.
CircleNumber ask_circle_number(std::string_view prompt, int lowest, int highest) {
  for (;;) {
    const F typed = lk::ask_number(prompt, lk::Form::Plain);
    if (const std::optional<int> index = circle_index(typed, lowest, highest)) return {typed, *index};
    lk::print(lk::Dest::Screen, {">>>>>>>>>>INVALID RESPONSE<<<<<<<<<<"});
  }
}

// ---------------------------------------------------------------- dialogue

namespace {

using lk::Dest;

const char* const kNoiseCirclePrompt =
    "Enter the number for your choice for the constant noise figure                  "
    "circle to be searched for the optimum value of Gamma-s. (Enter as                "
    "0,1,2,3,4 or 5).   ";
const char* const kUnstableGammaMPrompt =
    "Gamma-s = Gamma-m is an Unstable Value. Enter Another Choice for                "
    "the number of the constant noise figure circle to be searched. ";
const char* const kGainCirclePrompt = "Select number of gp=Constant circle to search (1,2,3,4,or 5). ";
const char* const kAnotherCircleQuestion =
    "Do you wish to search another gp=Const. circle or F=Const.                      circle, y or n";
const char* const kOwnGammaSPrompt =
    "Your choice for Gamma-s (From earlier search or use an                          "
    "interpolated value). Enter as real and imag. parts (Re.,Imag.) ";

bool yes(std::string_view question) { return lk::ask_text(question) == "y"; }

// The state of the searches, kept across the other-weights repetitions.
struct Search {
  CircleNumber m{};  // noise circle
  CircleNumber n{};  // gain circle
  GainWalk walk{};
  F w1, w2;
  // In a search along a noise circle each new set of weights starts its first climb at this angle,
  // where the last climb ended. It has a meaning only for the present gain circle.
  F phi0;           // angle of the gain-circle walk
  NoisePoint latest{};  // the latest result
};

// The walk is derived from the chosen circle, so number and walk are replaced together. The report
// and the final design look up gp by this number and would otherwise quote a gain that does not
// belong to Gamma-L.
void ask_gain_circle(const Run& run, Search& s) {
  s.n = ask_circle_number(kGainCirclePrompt, 1, 5);
  s.walk = low_noise_gain_walk(run.gain_circle[s.n.index]);
}

void ask_weights(Search& s) {
  const auto [w1, w2] = lk::ask_two("Select weights for M1 and M2 (W1,W2). ", lk::Form::Plain);
  s.w1 = w1;
  s.w2 = w2;
}

// The report of a search on the printer, then on the screen.
void report(const Run& run, const Search& s) {
  // Everything printed is worked out again from s.latest and the circle numbers, so the caller
  // must store its result there before calling.
  const Device& d = run.device;
  const Cx gs = s.latest.gamma_s;
  const Cx gl = s.latest.load.gamma_l;
  const F vswr1 = vswr_without_abs(s.latest.load.m1);
  const F vswr2 = vswr_without_abs(s.latest.load.m2);
  const F f = noise_figure(d, gs);
  const F gp = run.gain_circle[s.n.index].gp;
  const F gain = power_gain(d, gp);
  lk::print(Dest::Printer,
            {"Gamma-s =", gs.re, "+j", gs.im, "       Gamma-L =", gl.re, "+j", gl.im});
  lk::print(Dest::Printer, {"VSWR1=", vswr1, "     VSWR2=", vswr2, "      Gp=", gain, "    n=", s.n.typed,
                            "   gp=", gp, "           m=", s.m.typed, "    F=", f, "   w1=", s.w1,
                            "    w2=", s.w2});
  lk::print(Dest::Printer, {"        **************************************************"});
  lk::print(Dest::Screen, {"VSWR1=", vswr1, "   VSWR2=", vswr2, "     Gp=", gain, "   n=", s.n.typed,
                           "   gp=", gp, "         m=", s.m.typed, "   F=", f, "     w1=", s.w1,
                           "    w2=", s.w2, "    Gamma-s =", gs.re, "+j", gs.im});
  // The searches score points by OF alone, which has no stability term, so the stability of the
  // Gamma-s found is tested here, after the numbers are printed.
  if (source_unstable(d, gs)) {
    lk::print(Dest::Screen,
              {"Gamma-s is an unstable value. Using different weights may help.                 "
               "If not, then choose another constant noise figure circle to search."});
    lk::print(Dest::Printer, {"                 Gamma-s is an unstable value."});
    lk::print(Dest::Printer, {" "});
  }
}

// The search with a fixed Gamma-s (Gamma-m for noise circle 0, or the
// user's own): only Gamma-L climbs, from angle 0, and the start stays put.
void search_fixed(const Run& run, Search& s, Cx gs, bool own) {
  // The own-value path comes through here too, so it asks for a gain circle and weights of its own
  // and replaces those of the last search.
  ask_gain_circle(run, s);
  ask_weights(s);
  // The climb gets this angle by value and its end angle is not stored. After noise circle 0, a
  // repeat with other weights therefore begins at 0 again.
  s.phi0 = 0;
  const Climbed<LoadCandidate> c =
      climb_gain_circle(run.device, s.walk, gs, s.w1, s.w2, s.phi0);
  s.latest = {gs, c.best};
  report(run, s);
  if (own) pictures::varidizi_own_choice(s.n.index, pictures::cpx(gs), pictures::cpx(c.best.gamma_l));
  else pictures::varidizi_search(0, s.n.index, 0, pictures::cpx(gs), pictures::cpx(c.best.gamma_l));
}

// The search along noise circle m from the weights on (the other-weights
// path keeps the circles and the gain-circle angle of the last search).
void search_noise_from_weights(const Run& run, Search& s) {
  ask_weights(s);
  const int m = s.m.index;
  const int n = s.n.index;
  // Tables are indexed by noise circle first and gain circle second. Noise numbers run from 0 to
  // 5, but gain numbers from 1 to 5, so gain entry 0 is not reached from here.
  const F psi0 = noise_start_angle(run.noise_circle[m], run.gamma_in_conjugate_circle[n],
                                   run.best_vswr[m][n].u);
  // With m = 0 the search is held to a single point, so that a repeat with other weights after
  // circle 0 moves only Gamma-L, as the first search did.
  const NoiseSearch r = search_noise_circle(run.device, run.noise_circle[m], psi0, m == 0, s.walk,
                                            s.w1, s.w2, s.phi0);
  s.phi0 = r.phi0;
  s.latest = r.best;
  report(run, s);
  pictures::varidizi_search(m, n, pictures::value(psi0), pictures::cpx(r.best.gamma_s),
                            pictures::cpx(r.best.load.gamma_l));
}

// A new noise circle, then a new gain circle and new weights.
void choose_circles_and_search(const Run& run, Search& s) {
  s.m = ask_circle_number(kNoiseCirclePrompt, 0, 5);
  // Gamma-m is the fixed source of circle 0, so it can be tested before any search. The question
  // repeats until Gamma-m is stable or another circle is chosen; a Gamma-s on circles 1 to 5 is
  // known only after its search.
  while (s.m.index == 0 && source_unstable(run.device, run.device.gm.z)) {
    s.m = ask_circle_number(kUnstableGammaMPrompt, 0, 5);
  }
  if (s.m.index == 0) {
    search_fixed(run, s, run.device.gm.z, false);
    return;
  }
  ask_gain_circle(run, s);
  // An angle left from an earlier gain circle does not carry over to the new one, so the climb
  // starts again at the side facing the origin.
  s.phi0 = 0;
  search_noise_from_weights(run, s);
}

void opening_screen() {
  const char* const stars = "*****************************************************************";
  lk::clear_screen();
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {"*                                                               *"});
  lk::print(Dest::Screen,
            {lk::joined({"* A search will be carried out for the best value of Gamma-L on *",
                         "* chosen gp=Const. circle and for the best value of Gamma-s on  *",
                         "* chosen F=Const. circle  to optimize the objective function.   *"},
                        15)});
  lk::print(Dest::Screen, {"*                   OF=W1*M1+W2*M2                              *"});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {"PLEASE WAIT FOR THE OPTIMIZATION ROUTINE TO BE COMPLETED AFTER YOU HAVE         "
                           "SELECTED YOUR DATA."});
  lk::print(Dest::Screen, {""});
}

// The text is shown before the question about the latest values because the user answers it from
// the printed reports. The rows are 66 characters with a gap of 14, 80 in all.
void final_design_screen() {
  const char* const stars = "******************************************************************";
  lk::clear_screen();
  lk::print(Dest::Screen, {"Final Design of Low Noise Single Stage Amplifier"});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen,
            {lk::joined({"* At this point examine the printed out values of Gamma-s,       *",
                         "* Gamma-L, VSWR1, VSWR2, n and m. You will be given a choice of  *",
                         "* using the latest values or a set of values printed out earlier.*"},
                        14)});
  lk::print(Dest::Screen,
            {lk::joined({"* You will also have the option to choose your own value for     *",
                         "* Gamma-s. The program then finds the best value for Gamma-L on  *",
                         "* the chosen gp=Const. circle. For example, you could use the    *"},
                        14)});
  lk::print(Dest::Screen,
            {lk::joined({"* average of two adjacent printed out values. Since the computer *",
                         "* search is carried out in discrete steps this will allow you    *",
                         "* to interpolate between computer generated results.             *"},
                        14)});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {" "});
  lk::print(Dest::Screen, {""});
}

// A Gamma-s of the user's own, asked until it passes the stability test.
Cx ask_own_gamma_s(const Device& d) {
  for (;;) {
    const auto [re, im] = lk::ask_two(kOwnGammaSPrompt, lk::Form::Plain);
    const Cx gs{re, im};
    if (!source_unstable(d, gs)) return gs;
    lk::print(Dest::Screen, {"Gamma-s is an unstable value. Choose another value."});
  }
}

// The final stage on the screen and the printer; it becomes stage 1.
void final_design(Run& run, const Search& s, Cx gs, Cx gl) {
  const Device& d = run.device;
  const LowNoiseStage st = low_noise_stage(d, gs, gl);
  // The gain is taken from the circle number in s, not from gl, so gl must come from the last
  // search made on that circle. Both ways through low_noise_design keep to this.
  const F gain = power_gain(d, run.gain_circle[s.n.index].gp);
  const lk::Row gain_line{"Gp=", gain, "        Noise figure F=", st.f};
  const lk::Row vswr_line{"Input VSWR=", st.vswr_in, "     Output VSWR=", st.vswr_out};
  lk::clear_screen();
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {"SINGLE STAGE LOW NOISE DESIGN"});
  lk::print(Dest::Screen, {" "});
  lk::print(Dest::Screen, gain_line);
  lk::print(Dest::Screen, vswr_line);
  const lk::Row lines[] = {
      {"Normalized source admittance YS=", st.ys.re, "+j", st.ys.im},
      {"Normalized input admittance Yin=", st.yin.re, " +j", st.yin.im},
      {"Normalized load admittance YL=", st.yl.re, "+j", st.yl.im},
      {"Normalized output admittance Yout=", st.yout.re, "+j", st.yout.im},
      {"Gamma-s = ", gs.re, "+j", gs.im, "       Gamma-L = ", gl.re, "+j", gl.im},
  };
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {"FINAL DESIGN OF LOW NOISE SINGLE STAGE AMPLIFIER"});
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, gain_line);
  lk::print(Dest::Printer, vswr_line);
  for (const lk::Row& line : lines) lk::print(Dest::Printer, line);

  // The values are matched to the fields by position, so a change in the order of StageOne's
  // fields has to be repeated here. The gain goes in as a ratio; the two-stage figures multiply
  // and divide by it.
  run.stage1 = {gain, st.f, st.vswr_in, st.m1, st.m2, st.yl, st.yout};

  // Ys and YL are the admittances the stage is designed to see, so these two sections form its
  // input and output matching networks.
  const StubSection input_stub = single_stub_section(st.ys);
  const StubSection output_stub = single_stub_section(st.yl);
  const lk::Row stubs[] = {
      {"Input stub position in wavelengths L1=", input_stub.position},
      {"Input stub lenght in wavelengths D1=", input_stub.length},
      {"Output stub position in wavelengths L2=", output_stub.position},
      {"Output stub lenght in wavelengths D2=", output_stub.length},
  };
  for (const lk::Row& line : stubs) lk::print(Dest::Printer, line);
  for (const lk::Row& line : lines) lk::print(Dest::Screen, line);
  for (const lk::Row& line : stubs) lk::print(Dest::Screen, line);
  pictures::varidizi_design("low-noise design", pictures::cpx(gs), pictures::cpx(gl));
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});
}

}  // namespace

// The outer loop picks new circles, the inner one only new weights, and both leave their result in
// the same Search. The first pass always makes a search, so s.latest is filled before the final
// design reads it. run.stage1 is written only at the end, by final_design.
void low_noise_design(Run& run) {
  lk::Module scope("VARIDIZI");
  opening_screen();
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {"DESIGN WITH LOW NOISE FIGURE."});
  lk::print(Dest::Printer, {"DESIGN DATA"});
  lk::print(Dest::Printer, {""});

  Search s;
  do {
    choose_circles_and_search(run, s);
    while (yes("Do you want to use other weights (y or n)")) search_noise_from_weights(run, s);
  } while (yes(kAnotherCircleQuestion));

  final_design_screen();
  Cx gs = s.latest.gamma_s;
  Cx gl = s.latest.load.gamma_l;
  if (!yes("Do you want to use the latest values of Gamma-s, Gamma-L and gp (y or n)")) {
    do {
      gs = ask_own_gamma_s(run.device);
      search_fixed(run, s, gs, true);
      // The search has just overwritten s.latest, so the Gamma-L read here belongs to the Gamma-s
      // entered in this pass. When the loop repeats, only the last pair reaches the final design.
      gl = s.latest.load.gamma_l;
    } while (yes("Do you want to use another value for Gamma-s (y or n)"));
  }
  final_design(run, s, gs, gl);
}

}  // namespace lk::volume3
