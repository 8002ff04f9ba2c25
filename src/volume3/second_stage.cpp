// Second-stage design: the user picks a gain circle and two weights; the
// two-level search is reported, repeated with other weights or circles, and
// the final second stage is printed from the latest result or from a
// silent search with the user's final choice.
#include "volume3/second_stage.h"

#include <string>

#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "pictures/values.h"
#include "pictures/varidizi.h"
#include "common/text.h"
#include "volume3/lownoise.h"

namespace lk::volume3 {

// ---------------------------------------------------------------- physics

F stage_one_mismatch(FirstStageKind kind, const StageOne& stage1) {
  // A conjugate first stage leaves m_out unset, so it must not be read in that case. With 0.9999
  // the circle's center falls almost exactly on conj(Gamma-in).
  return kind == FirstStageKind::Conjugate ? F(0.9999) : stage1.m_out;
}

// Scores one trial Gamma-s for both climbs. With Fm = 1.5, F2 = 2, M3 = 0.8 and both weights 1, OF
// = 0.8 + (1/2)*1.5 = 1.55. Fm is divided by F2, so a lower noise figure raises the objective.
SourceCandidate evaluate_source(const Device& d, Cx gs, Cx gl, F w1, F w2) {
  const Cx gm = d.gm.z;
  const F dr = gs.re - gm.re;
  const F di = gs.im - gm.im;
  const F pr = 1 + gm.re;
  // Same relation as noise_figure, but grouped differently, so the last digits of the two
  // single-precision results can differ.
  const F f2 = (dr * dr + di * di) / (1 - (gs.re * gs.re + gs.im * gs.im)) *
                   (4 * d.rn / (pr * pr + gm.im * gm.im)) +
               d.fm;
  const Cx gout = gamma_out(d, gs);
  const F m3 = mismatch_factor(gout, gl);
  return {gs, f2, m3, w1 * m3 + (w2 / f2) * d.fm};
}

// The circle holds the Gamma-s values whose mismatch factor against Gamma-in is mx. For Gamma-in =
// 0.5 and mx = 0.75, den = 0.9375, giving center 0.4 and radius 0.4; its point Gamma-s = 0.8 gives
// 0.75*0.36/0.36 = 0.75 again.
MismatchCircle constant_mismatch_circle(const Device& d, FirstStageKind kind, F mx, Cx gl) {
  const Cx gin = gamma_in(d, gl);
  const F mag2 = gin.re * gin.re + gin.im * gin.im;
  const F den = 1 - (1 - mx) * mag2;
  const Cx center{mx * gin.re / den, mx * -gin.im / den};
  // Radius and step 0 make each candidate of the climb the same point. The tie starts one move,
  // the next point is not strictly better, and the climb ends.
  if (kind == FirstStageKind::Conjugate) return {center, 0, 0};
  // The absolute value keeps the root real if mx comes out slightly above 1.
  const F radius = lk::sqrt(lk::abs(1 - mx)) * (1 - mag2) / den;
  return {center, radius, radius < 0.5 ? F(0.05) : F(0.025)};
}

namespace {

// The source reflection that makes Gamma-out equal conj(gl):
// (S22 - conj(gl)) / (Delta - S11*conj(gl)).
Cx conjugating_source(const Device& d, Cx gl) {
  // Follows from setting Gamma-out = conj(gl) in R2 and solving for the source reflection. The
  // conjugate is folded into the signs: nr, ni form the numerator and dr, di the denominator.
  const Cx s11 = d.s11.z;
  const Cx s22 = d.s22.z;
  const F nr = s22.re - gl.re;
  const F ni = s22.im + gl.im;
  const F dr = d.Delta.re - (s11.re * gl.re + s11.im * gl.im);
  const F di = d.Delta.im - (s11.im * gl.re - s11.re * gl.im);
  const F dd = dr * dr + di * di;
  return {(nr * dr + ni * di) / dd, (ni * dr - nr * di) / dd};
}

}  // namespace

// The inner level of the search: it runs a complete climb for one Gamma-L. Circle and start angle
// both depend on gl, so nothing is carried over from the previous Gamma-L.
SourceCandidate best_source(const Device& d, FirstStageKind kind, F mx, Cx gl, F w1, F w2) {
  const MismatchCircle mc = constant_mismatch_circle(d, kind, mx, gl);
  const Cx opt = conjugating_source(d, gl);
  const F psi0 = lk::atan((opt.im - mc.center.im) / (opt.re - mc.center.re));
  // The arctangent gives only the slope of the line, between -pi/2 and pi/2. A negative radius
  // turns the start to the other side when the target lies left of the center: from center (0.2,
  // 0) to (-0.1, 0.3) the slope is -1, psi0 = -pi/4, and -radius points up and left as needed.
  const F radius = mc.center.re > opt.re ? -mc.radius : mc.radius;
  return hill_climb<SourceCandidate>(psi0, mc.step, NeighbourOrder::MinusFirst, [&](F psi) {
           return evaluate_source(d, on_circle(mc.center, radius, psi), gl, w1, w2);
         }).best;
}

// The outer level: every Gamma-L tried costs a full best_source climb. Both climbs stop at the
// first point that brings no gain, so the result is a local maximum that depends on the start
// angles.
SecondStageSearch best_load(const Device& d, FirstStageKind kind, F mx, const GainCircle& g, F w1,
                            F w2) {
  const F theta0 = lk::atan(g.center.im / g.center.re);
  // The sign makes the start face the origin on either side of the imaginary axis. For center
  // (0.3, 0.3) and r = 0.2, theta0 = pi/4 and the start is about (0.159, 0.159).
  const F rho = g.center.re > 0 ? -g.r : g.r;
  // A radius of exactly 0.5 takes the coarser step here, but the finer one on the mismatch circle.
  const F step = g.r > 0.5 ? F(0.025) : F(0.05);
  return hill_climb<SecondStageSearch>(theta0, step, NeighbourOrder::PlusFirst, [&](F theta) {
           const Cx gl = on_circle(g.center, rho, theta);
           const SourceCandidate s = best_source(d, kind, mx, gl, w1, w2);
           // The objective is copied to the top level because hill_climb compares candidates
           // through their own `of`.
           return SecondStageSearch{gl, s, s.of};
         }).best;
}

// Recomputes everything from the two reflections instead of reusing the search's F2 and M3. l3 and
// d4 are not set here.
StageTwo second_stage(const Device& d, Cx gs, Cx gl, const GainCircle& g, int n) {
  StageTwo s;
  s.gamma_s = gs;
  s.gamma_l = gl;
  s.ys = admittance(gs);
  s.yl = admittance(gl);
  s.f = noise_figure(d, gs);
  const Cx gin = gamma_in(d, gl);
  s.mi = mismatch_factor(gin, gs);
  s.yin = admittance(gin);
  s.vswr2 = vswr(s.mi);
  const Cx gout = gamma_out(d, gs);
  s.vswr3 = vswr(mismatch_factor(gout, gl));
  s.gp = power_gain(d, g.gp);
  s.yout = admittance(gout);
  s.n = n;
  return s;
}

// ---------------------------------------------------------------- dialogue

std::vector<lk::Row> second_stage_lines(const StageTwo& s) {
  return {
      {"Gp=", s.gp, "        Noise Figure F=", s.f},
      {" VSWR2=", s.vswr2, "     Output VSWR3=", s.vswr3},
      {"Stage 2 normalized source admittance YS=", s.ys.re, "+j", s.ys.im},
      {"Stage 2 normalized input admittance Yin=", s.yin.re, "+j", s.yin.im},
      {"Stage 2 normalized output admittance Yout=", s.yout.re, " +j", s.yout.im},
      {"Stage 2 normalized load admittance YL=", s.yl.re, "+j", s.yl.im},
      {"Gamma-s = ", s.gamma_s.re, "+j", s.gamma_s.im, "       Gamma-L = ", s.gamma_l.re, "+j",
       s.gamma_l.im},
  };
}

// Needs l3 and d4, so call it only after the stub section has been stored.
std::vector<lk::Row> output_stub_lines(const StageTwo& s) {
  return {
      {"Output stub position in wavelengths L3=", s.l3},
      {"Output stub length in wavelengths D4=", s.d4},
  };
}

namespace {

using lk::Dest;

bool yes(std::string_view question) { return lk::ask_text(question) == "y"; }

void opening_screen() {
  const char* const stars = "******************************************************************";
  lk::clear_screen();
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen,
            {lk::joined({"* The routine to be implemented will find the best value of      *",
                         "* Gamma-L on your chosen gp circle and the best value of Gamma-s *",
                         "* on the input constant mismatch circle that will minimize the   *"},
                        14)});
  lk::print(Dest::Screen,
            {lk::joined({"* output VSWR and the noise figure for stage 2.The following     *",
                         "* objective function is maximized:                               *",
                         "*                OF = W1*M3 + W2*F2/Fm                           *"},
                        14)});
  lk::print(Dest::Screen, {stars});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {"PLEASE WAIT FOR THE OPTIMIZATION ROUTINE TO BE COMPLETED                        "
                           "AFTER YOU HAVE SELECTED YOUR INPUT DATA."});
  lk::print(Dest::Screen, {""});
}

void choice_screen() {
  lk::clear_screen();
  lk::print(Dest::Screen,
            {lk::joined({"*****************************************************************",
                         "* At this point examine the printed out second stage design     *",
                         "* data and make your choice of the number of the gp=Const. gain *"},
                        15)});
  lk::print(Dest::Screen,
            {lk::joined({"* circle and the weights W1 and W2 that you will use for your   *",
                         "* stage 2 design. At the next prompt press <ENTER> to continue  *",
                         "* with the input of your data.                                  *"},
                        15)});
  lk::print(Dest::Screen, {"*****************************************************************"});
  lk::print(Dest::Screen, {" "});
}

// The typed number is kept for printing, while the index selects the circle: 2.4 is reported as
// typed but uses circle 2.
struct Choice {
  CircleNumber n{};
  F w1, w2;
};

SecondStageSearch search(const Run& run, F mx, const Choice& c) {
  return best_load(run.device, run.first_stage_kind, mx, run.gain_circle[c.n.index], c.w1, c.w2);
}

// The two lines of a search result, on the screen and then the printer.
void report(const Run& run, const Choice& c, const SecondStageSearch& r) {
  const F gp = run.gain_circle[c.n.index].gp;
  const F vswr3 = vswr(r.source.m3);
  const Cx gs = r.source.gamma_s;
  const lk::Row first{"n=",  c.n.typed, "     gp=",    gp,    "     Gp=", power_gain(run.device, gp),
                      "     VSWR3=", vswr3, "    F2=", r.source.f2};
  const lk::Row second{"Gamma-s = ", gs.re, "+j", gs.im, "     Gamma-L = ", r.gamma_l.re, "+j",
                       r.gamma_l.im, "     W1=", c.w1, "     W2=", c.w2};
  lk::print(Dest::Screen, first);
  lk::print(Dest::Screen, second);
  lk::print(Dest::Printer, first);
  lk::print(Dest::Printer, second);
  lk::print(Dest::Printer, {"       **************************************************"});
}

void ask_weights(Choice& c, std::string_view prompt) {
  const auto [w1, w2] = lk::ask_two(prompt, lk::Form::Plain);
  c.w1 = w1;
  c.w2 = w2;
}

}  // namespace

// mx is fixed for the whole dialogue. run.stage2 is written only after the final choice, so
// leaving at the pause keeps its earlier contents.
SecondStageEnd second_stage_design(Run& run) {
  lk::Module scope("VARIDIZI");
  const Device& d = run.device;
  const F mx = stage_one_mismatch(run.first_stage_kind, run.stage1);
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {"SECOND STAGE DESIGN DATA "});
  lk::print(Dest::Printer, {""});
  opening_screen();

  Choice c;
  SecondStageSearch latest{};
  // Both loops run at least once, so `latest` holds a real search result before the final
  // question.
  do {
    c.n = ask_circle_number("Select a gp constant gain circle number (n). ", 1, 5);
    do {
      ask_weights(c, "Select weights W1 and W2 for optimizing output VSWR3 and stage 2 noise          "
                     "figure (W1,W2). ");
      latest = search(run, mx, c);
      report(run, c, latest);
    } while (yes("Do you want to use different weights (y or n)"));
  } while (yes("Do you want to use another constant gain circle (y or n)"));

  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {"FINAL DESIGN OF SECOND STAGE"});
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {"FINAL DESIGN OF SECOND STAGE."});
  lk::print(Dest::Screen, {" "});

  if (!yes("Do you want to use the latest values of Gamma-s and Gamma-L (y or n)")) {
    choice_screen();
    if (lk::ask_text("PRESS <ENTER> TO CONTINUE.  ", lk::Form::Plain) == "KXVPD") {
      return SecondStageEnd::MenuShown;
    }
    c.n = ask_circle_number("Enter your choice for the gp=Const. circle number.  ", 1, 5);
    ask_weights(c, "Enter your choice for the weights W1,W2.   ");
    // The choice is replaced together with the result: c.n must name the circle on which `latest`
    // was found, because the final gain is taken from it.
    latest = search(run, mx, c);
  }

  const Cx gs = latest.source.gamma_s;
  const Cx gl = latest.gamma_l;
  StageTwo& s = run.stage2;
  // This assignment replaces the whole stage, stub values included, so it must come before l3 and
  // d4 are filled in.
  s = second_stage(d, gs, gl, run.gain_circle[c.n.index], c.n.index);
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {" "});
  for (const lk::Row& line : second_stage_lines(s)) lk::print(Dest::Printer, line);
  const StubSection stub = single_stub_section(s.yl);
  s.l3 = stub.position;
  s.d4 = stub.length;
  for (const lk::Row& line : output_stub_lines(s)) lk::print(Dest::Printer, line);
  pictures::varidizi_design("second stage", pictures::cpx(s.gamma_s), pictures::cpx(s.gamma_l));
  return SecondStageEnd::Designed;
}

}  // namespace lk::volume3
