/*
 * Traces matching networks across a Smith chart, plots their frequency scan and draws the feedback
 * circles. matching_paths carries one reflection through element, line and element, each helper
 * returning its points and moving the reflection on to its end. It also leaves the module's name
 * in g_module for the headings of the scan, so it has to run before scan_point. Scan points and
 * entered impedances gather in file-level state, from which whole pictures are written again.
 * Nothing here calls begin, so the letter in the file names is that of the last begin.
 */
#include "pictures/matching.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "pictures/maths.h"
#include "pictures/pictures.h"
#include "pictures/plot.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

using C = std::complex<double>;

C reflection_of_impedance(C z) { return (z - 1.0) / (z + 1.0); }
Cpx to_cpx(C g) { return {g.real(), g.imag()}; }

// The steps of adding j*w to the impedance (series) or the admittance
// (shunt) of the reflection g: the points along the constant resistance or
// conductance circle.
std::vector<Cpx> add_element(C& g, bool series, double w) {
  // The shunt case swaps numerator and denominator to get the admittance, and the results below
  // are negated to return to the reflection. With a load of z = 0.5, a series w of 0.5 moves g
  // from -1/3 to -0.2 + j0.4; there the admittance is 1 - j, so a shunt w of 1 ends at the centre.
  const C start = series ? (1.0 + g) / (1.0 - g) : (1.0 - g) / (1.0 + g);
  std::vector<Cpx> out;
  for (int i = 0; i <= 40; ++i) {
    const C v = start + C(0, w * i / 40.0);
    const C r = series ? reflection_of_impedance(v) : -reflection_of_impedance(v);
    out.push_back(to_cpx(r));
  }
  // g moves on to the end of this element, which is where the next one starts.
  g = series ? reflection_of_impedance(start + C(0, w)) : -reflection_of_impedance(start + C(0, w));
  return out;
}

// The turn of the line section toward the source: clockwise by 2 theta.
// e^(j angle), as a multiplier that turns a reflection by `angle` radians.
C turned(double angle) { return {maths::cos(angle), maths::sin(angle)}; }

std::vector<Cpx> add_line(C& g, double theta) {
  std::vector<Cpx> out;
  // The reflection turns by twice theta, so 120 steps per radian of theta are 1/60 radian each on
  // the chart, about one degree.
  const int steps = clamped_count(std::abs(theta) * 120, 8, 2000);
  for (int i = 0; i <= steps; ++i) out.push_back(to_cpx(g * turned(-2 * theta * i / steps)));
  // Turned in one multiplication from the start, so the number of points drawn has no effect on
  // the result.
  g *= turned(-2 * theta);
  return out;
}

std::string g_module = "VUZUVAVA";  // the module of the latest chart, whose scan follows

std::string element(int n, bool series) {
  return "element " + std::to_string(n) + (series ? " (series)" : " (shunt)");
}

}  // namespace

void matching_paths(const char* heading, F rn, F xn, bool series1, bool series2, F theta,
                    std::array<F, 2> w1, std::array<F, 2> w2) {
  if (!enabled()) return;
  // Series elements move along the impedance grid and shunt elements along the admittance grid; a
  // mixed network needs both.
  const SmithChart::Grid grid = series1 && series2   ? SmithChart::Grid::Impedance
                                : !series1 && !series2 ? SmithChart::Grid::Admittance
                                                       : SmithChart::Grid::Both;
  SmithChart chart(heading, grid);
  const C load = reflection_of_impedance(C(value(rn), value(xn)));
  const bool line = value(theta) != 0;
  chart.legend_heading("From the load to the centre");
  chart.legend_text("load  z = " + shown(Cpx{value(rn), value(xn)}));
  for (int s = 0; s < 2; ++s) {
    const std::string name = "solution " + std::to_string(s + 1);
    const Family f = s == 0 ? Family::Design : Family::Second;
    // A fresh copy for each solution, as the helpers change g and both paths start at the load.
    C g = load;
    std::vector<Cpx> path = add_element(g, series1, value(w1[s]));
    const Cpx after1 = to_cpx(g);
    Cpx after_line = after1;
    if (line) {
      const std::vector<Cpx> turn = add_line(g, value(theta));
      // The first point of each later piece repeats the last point of the piece before, so it is
      // left out. Two elements without a line give 41 + 40 = 81 points.
      path.insert(path.end(), turn.begin() + 1, turn.end());
      after_line = to_cpx(g);
    }
    const std::vector<Cpx> last = add_element(g, series2, value(w2[s]));
    path.insert(path.end(), last.begin() + 1, last.end());
    chart.path(path, name, f, true);
    chart.point(after1, name + ": after element 1", f, s == 0 ? "1" : "1'");
    if (line) chart.point(after_line, name + ": after the line section", f, s == 0 ? "d" : "d'");
    chart.legend(f, name + ": " + element(1, series1) + " " + shown(value(w1[s])) + ",");
    chart.legend_text(std::string("      ") + (line ? "line section, " : "") + element(2, series2) + " " +
                      shown(value(w2[s])));
  }
  chart.point(to_cpx(load), "load", Family::Design, "load");
  chart.legend_text(std::string("1, 1'  after element 1") + (line ? "; d, d'  after the line section" : ""));
  chart.legend_text(grid == SmithChart::Grid::Impedance    ? "grid: impedance (grey)"
                    : grid == SmithChart::Grid::Admittance ? "grid: admittance (blue-grey)"
                                                           : "grid: impedance (grey), admittance (blue-grey, dashed)");
  // The heading up to its colon; without a colon the whole heading is kept.
  g_module = std::string(heading).substr(0, std::string(heading).find(':'));
  write("chart", chart.svg());
}

namespace {

// Indexed by solution, 0 or 1. Each pair is the normalized frequency and the value there.
struct Scan {
  std::vector<XY> vswr[2], return_loss[2];
};
Scan g_scan;

// The lowest return loss a plot shows; lower values run off its bottom.
constexpr double kLowestShown = -60;
constexpr double kHighestVswr = 10;

void write_scan() {
  Plot vswr(g_module + " frequency scan: VSWR", "normalized frequency Fn", "VSWR");
  Plot rl(g_module + " frequency scan: return loss", "normalized frequency Fn", "return loss (dB)");
  // Each value is held to its limit before it can widen the axis: VSWRs of 1.2, 3 and 40 give a
  // highest of 10.
  double highest = 1, lowest = 0;
  for (int s = 0; s < 2; ++s) {
    for (const XY& p : g_scan.vswr[s]) highest = std::max(highest, std::min(p.second, kHighestVswr));
    for (const XY& p : g_scan.return_loss[s]) {
      // Values of -500 and below are skipped, not held to -60, so that a perfect match does not
      // stretch the axis: -12, -35 and -500 give a lowest of -35.
      if (p.second > -500) lowest = std::min(lowest, std::max(p.second, kLowestShown));
    }
  }
  vswr.y_range(1, std::max(highest, 1.5));
  rl.y_range(std::min(lowest, -10.0), 0);
  for (int s = 0; s < 2; ++s) {
    // The first writing comes when solution 1 is complete and solution 2 still has no points.
    if (g_scan.vswr[s].empty()) continue;
    const std::string n = std::to_string(s + 1);
    const Family f = s == 0 ? Family::Design : Family::Second;
    vswr.curve(g_scan.vswr[s], "VSWR, solution " + n, f, 0, n);
    rl.curve(g_scan.return_loss[s], "return loss, solution " + n, f, 0, n);
    vswr.legend(f, "solution " + n);
    rl.legend(f, "solution " + n);
  }
  for (Plot* p : {&vswr, &rl}) {
    p->mark_x(1, "matching frequency", "matching frequency");
  }
  vswr.legend_text("VSWR above " + shown(kHighestVswr) + " runs off the top");
  // What runs off the bottom, by its printed values (the module's -500 dB
  // stands for a perfect match).
  for (int s = 0; s < 2; ++s) {
    double least = 0;
    for (const XY& p : g_scan.return_loss[s]) least = std::min(least, p.second);
    // Only a solution that falls below the requested bottom of the axis gets a note.
    if (least >= std::min(lowest, -10.0)) continue;
    rl.legend_text("solution " + std::to_string(s + 1) + " runs off the bottom, down to " +
                   (least <= -500 ? std::string("a perfect match") : shown(least) + " dB"));
  }
  write("scan", vswr.svg());
  write("return-loss", rl.svg());
}

}  // namespace

void scan_point(int solution, int k, int points, F fn, F vswr, F return_loss) {
  if (!enabled()) return;
  // Only the very first point clears the old scan, so solution 0 has to come before solution 1 and
  // start at k = 0.
  if (solution == 0 && k == 0) g_scan = Scan{};
  g_scan.vswr[solution].push_back({value(fn), value(vswr)});
  g_scan.return_loss[solution].push_back({value(fn), value(return_loss)});
  // Runs once for each solution; the second writing replaces the pictures of the first with both
  // curves.
  if (k == points - 1) write_scan();
}

namespace {

struct Feedback {
  Cpx c11, c22;
  double r11, r22;
  struct Entered {
    double R, X;
    Cpx s11, s22;
  };
  std::vector<Entered> entered;
};
Feedback g_feedback;

void write_feedback() {
  SmithChart chart("DEDUVOZ: S11 and S22 with feedback in the common lead");
  const Feedback& f = g_feedback;
  chart.locus(f.c11, f.r11, "S11 circle", Family::Gain, "S11");
  chart.locus(f.c22, f.r22, "S22 circle", Family::Noise, "S22");
  chart.legend_heading("For Z = jX in the common lead");
  chart.legend(Family::Gain, "S11 circle");
  chart.legend(Family::Noise, "S22 circle");
  if (!f.entered.empty()) chart.legend_heading("Impedances entered");
  int k = 0;
  for (const Feedback::Entered& e : f.entered) {
    const std::string z = "Z = " + shown(Cpx{e.R, e.X});
    // The same number marks both points of an impedance and its legend row, which ties the three
    // together.
    const std::string n = std::to_string(++k);
    chart.point(e.s11, "S11: " + z, Family::Gain, n);
    chart.point(e.s22, "S22: " + z, Family::Noise, n);
    chart.legend_text(n + "  " + z + ":  S11 = " + shown(e.s11));
    chart.legend_text("    S22 = " + shown(e.s22));
  }
  write("feedback", chart.svg());
}

}  // namespace

void deduvoz_circles(Cpx c11, double r11, Cpx c22, double r22) {
  // The struct holds both centres before both radii, unlike the parameter order. The empty list
  // drops the impedances entered for earlier circles.
  g_feedback = Feedback{c11, c22, r11, r22, {}};
  if (enabled()) write_feedback();
}

void deduvoz_impedance(double R, double X, Cpx s11, Cpx s22) {
  // Recorded even with pictures off; the number shown is the position in this list.
  g_feedback.entered.push_back({R, X, s11, s22});
  if (enabled()) write_feedback();
}

}  // namespace lk::pictures
