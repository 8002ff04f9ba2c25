/*
 * Draws Smith charts of reflection coefficients, building each chart from nothing and writing it
 * whole. terminated_line keeps its values in g_line, and terminated_line_addition draws that chart
 * again with one more move, so it does nothing until terminated_line has run. two_port_pass shares
 * none of that state: it keeps a pass counter for its picture names and leaves the call of begin
 * to its caller.
 */
#include "pictures/lines.h"

#include <cmath>
#include <optional>
#include <string>

#include "pictures/maths.h"
#include "pictures/pictures.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

double magnitude(Cpx z) { return maths::hypot(z.re, z.im); }

Cpx mul(Cpx a, Cpx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
// A zero divisor gives NaN or infinity, not a stop; move tests for this.
Cpx div(Cpx a, Cpx b) {
  const double d = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
// z = (1 + g)/(1 - g) and back; the admittance plane is the same with -g.
Cpx normalized(Cpx g) { return div({1 + g.re, g.im}, {1 - g.re, -g.im}); }
Cpx reflection(Cpx z) { return div({z.re - 1, z.im}, {z.re + 1, z.im}); }

// The points of the turn of a reflection by `angle` radians about the
// centre (negative: clockwise, toward the generator), a point per degree.
std::vector<Cpx> turn(Cpx from, double angle) {
  const int steps = clamped_count(std::abs(angle) * 180 / 3.14159265358979, 8, 3600);
  std::vector<Cpx> out;
  // Both ends are included: a theta of pi/4 is a turn of -pi/2, about 90 steps and one point more.
  // Each point is turned from the start, so rounding does not build up.
  for (int i = 0; i <= steps; ++i) {
    out.push_back(mul(from, {maths::cos(angle * i / steps), maths::sin(angle * i / steps)}));
  }
  return out;
}

// The move of the added element: the impedance (series) or admittance
// (shunt) changes along a straight line from before to after.
std::vector<Cpx> move(bool series, Cpx before, Cpx after) {
  // Negating a reflection swaps impedance and admittance, so one formula serves both cases if the
  // sign is applied before normalized and again after reflection. In series, z from 1 to 1 + j
  // moves the reflection from 0 to 0.2 + j0.4.
  const double sign = series ? 1 : -1;
  const Cpx a = normalized({sign * before.re, sign * before.im});
  const Cpx b = normalized({sign * after.re, sign * after.im});
  std::vector<Cpx> out;
  // A reflection of 1 (series) or -1 (shunt) has no finite value in this plane; the move is then a
  // plain chord.
  if (!std::isfinite(a.re + a.im + b.re + b.im)) return {before, after};
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    const Cpx g = reflection({a.re + t * (b.re - a.re), a.im + t * (b.im - a.im)});
    out.push_back({sign * g.re, sign * g.im});
  }
  // The given ends replace the computed ones, so that rounding leaves no gap to the plotted
  // points.
  out.front() = before;
  out.back() = after;
  return out;
}

// A magnitude of 0.5 gives 1.5/0.5 = 3. At 1 the ratio would divide by zero, so from there on the
// magnitude stands alone.
std::string vswr_text(double mag) {
  return "|Gamma| = " + shown(mag) + (mag < 1 ? ", VSWR = " + shown((1 + mag) / (1 - mag)) : "");
}

// The DIZIZ chart of the run, kept for the addition.
struct Line {
  Cpx load, input;
  double theta;
};
// An addition leaves this unchanged, so a further addition starts from the same input again.
std::optional<Line> g_line;

SmithChart line_chart(const Line& l, SmithChart::Grid grid) {
  SmithChart chart("DIZIZ: terminated line", grid);
  const double r = magnitude(l.load);
  chart.locus({0, 0}, r, "constant |Gamma| circle", Family::Line);
  chart.path(turn(l.load, -2 * l.theta), "line: 2 theta toward the generator", Family::Design, true);
  chart.point(l.load, "load", Family::Design, "load");
  chart.point(l.input, "input", Family::Design, "input");
  chart.legend_heading("Terminated line");
  chart.legend(Family::Line, vswr_text(r));
  chart.legend(Family::Design, "2 theta = " + shown(2 * l.theta) + " rad toward the generator");
  chart.legend_text("");
  chart.legend_text("load    Gamma-L = " + shown(l.load));
  chart.legend_text("input   Gamma-in = " + shown(l.input));
  return chart;
}

}  // namespace

void terminated_line(Cpx load, Cpx input, double theta) {
  begin('K');
  g_line = Line{load, input, theta};
  if (enabled()) write("chart", line_chart(*g_line, SmithChart::Grid::Impedance).svg());
}

void terminated_line_addition(bool series, Cpx new_input) {
  if (!g_line || !enabled()) return;
  SmithChart chart = line_chart(*g_line, series ? SmithChart::Grid::Impedance : SmithChart::Grid::Both);
  chart.path(move(series, g_line->input, new_input),
             series ? "series impedance added" : "shunt admittance added", Family::Second, true);
  chart.point(new_input, "new input", Family::Second, "new input");
  chart.legend(Family::Second, series ? "series impedance added" : "shunt admittance added");
  chart.legend_text("new input   Gamma-in = " + shown(new_input));
  chart.legend_text("new input " + vswr_text(magnitude(new_input)));
  if (!series) chart.legend(Family::Guide, "admittance grid (dashed)");
  write("chart", chart.svg());
}

void two_port_pass(bool first_pass, Cpx load, Cpx input, int input_port) {
  static int pass = 0;
  // Counted before the test of enabled, so the number follows the passes of the run and not the
  // pictures written.
  pass = first_pass ? 1 : pass + 1;
  if (!enabled()) return;
  SmithChart chart("RAVUDAD: terminated two-port, pass " + std::to_string(pass));
  chart.locus({0, 0}, magnitude(input), "constant |Gamma| circle", Family::Line);
  chart.path({load, input}, "two-port: load to input", Family::Design, true);
  chart.point(load, "load", Family::Design, "load");
  chart.point(input, "input", Family::Design, "input");
  chart.legend_heading("Terminated two-port");
  chart.legend_text("input port: port " + std::to_string(input_port));
  chart.legend_text("");
  chart.legend_text("load    Gamma-L = " + shown(load));
  chart.legend_text("input   Gamma-in = " + shown(input));
  chart.legend(Family::Line, "input " + vswr_text(magnitude(input)));
  write("pass-" + std::to_string(pass), chart.svg());
}

}  // namespace lk::pictures
