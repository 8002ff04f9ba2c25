/*
 * Gathers the circles and designs of the current device in the global g and redraws the source and
 * load charts from all of it after each change. The exported functions update g and then reach
 * draw(), directly or through add(). varidizi_device() has to come first because it clears g, and
 * the noise circles have to be stored before a search with m > 0, whose path is computed from
 * them.
 */
#include "pictures/varidizi.h"

#include <cmath>
#include <vector>

#include "pictures/maths.h"
#include "pictures/pictures.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

using volume3::Circle;
using volume3::Device;
using volume3::GainCircle;
using volume3::NoiseCircle;

constexpr double kNoiseStep = 0.05;  // the noise walk's angular step
constexpr size_t kLegendDesigns = 10;  // the latest designs the legend lists

// The factor 10 is for power ratios: 100 gives 20 dB. The ratio must be positive for a finite
// result.
double db(double ratio) { return 10 * maths::log10(ratio); }

// A design's reflections, with the label beside them and the legend line.
struct Design {
  // Designs are built by position in braces, so swapping these two fields would still compile but
  // exchange the planes.
  Cpx gamma_s, gamma_l;
  std::string name, label;
  std::vector<Cpx> path;  // a search's steps along its noise circle
};

struct State {
  Device d{};
  bool gain = false, noise = false;
  // Indexed by circle number. Gain and conjugate circles use 1 to 5 and leave entry 0 unused;
  // noise circles use 0 to 5.
  GainCircle gain_circle[6]{};
  Circle conjugate[6]{};
  NoiseCircle noise_circle[6]{};
  std::vector<Design> designs;
  int searches = 0, own = 0;
};
State g;

Cpx point(volume3::Cx z) { return cpx(z); }

// The unstable side of a stability circle: its inside unless the stability
// flag of its own port (|S11| or |S22| below |Delta|) holds.
void stability(SmithChart& chart, F xc, F yc, F r, bool below_delta, const char* title) {
  // The shading and the crossing test below need the size of the radius without its sign.
  const double x = value(xc), y = value(yc), radius = std::abs(value(r));
  chart.unstable_side({x, y}, radius, !below_delta);
  chart.locus({x, y}, value(r), title, Family::Stability, "stability");
  chart.legend(Family::Stability, title);
  // A circle that does not cross the unit circle is not seen on the chart.
  const double distance = maths::hypot(x, y);
  // True when the circle lies outside the unit circle (distance 2.5, radius 1: 1.5 >= 1) or
  // surrounds it (distance 0.5, radius 2: 1.5 >= 1). A circle wholly within the unit circle meets
  // neither test and gets no remark.
  if (distance - radius >= 1 || radius - distance >= 1) {
    chart.legend_text("    (it does not cross the chart)");
  }
  chart.legend_text(!below_delta ? "    shaded: its inside, unstable" : "    shaded: its outside, unstable");
}

void designs(SmithChart& chart, bool source) {
  for (const Design& d : g.designs) {
    // The steps are Gamma-s values, so they belong on the source plane only.
    if (source && !d.path.empty()) chart.path(d.path, d.name + ": steps", Family::Design);
  }
  for (const Design& d : g.designs) {
    chart.point(source ? d.gamma_s : d.gamma_l, std::string(source ? "Gamma-s: " : "Gamma-L: ") + d.name,
                Family::Design, d.label);
  }
  if (g.designs.empty()) return;
  chart.legend_heading(source ? "Gamma-s of the designs" : "Gamma-L of the designs");
  // Only the legend is shortened; every point is still drawn. With 13 designs it starts at index
  // 3. The comparison keeps the unsigned subtraction from wrapping round when there are fewer than
  // ten.
  const size_t first = g.designs.size() > kLegendDesigns ? g.designs.size() - kLegendDesigns : 0;
  for (size_t i = first; i < g.designs.size(); ++i) {
    const Design& d = g.designs[i];
    chart.legend_text(d.label + "  " + d.name + ": " + shown(source ? d.gamma_s : d.gamma_l));
  }
}

void draw() {
  if (!enabled()) return;
  const Device& d = g.d;
  SmithChart s("VARIDIZI: Gamma-s plane (source)");
  stability(s, d.xc_source, d.yc_source, d.r_source, d.s11BelowDelta, "source stability circle");
  if (g.gain) {
    s.legend_heading("Gamma-in conjugate circles");
    for (int n = 1; n <= 5; ++n) {
      const Circle& c = g.conjugate[n];
      s.locus(point(c.center), value(c.r), "Gamma-in conjugate circle " + std::to_string(n),
              Family::Conjugate, std::to_string(n));
      s.legend(Family::Conjugate, std::to_string(n) + "  for gain circle " + std::to_string(n));
    }
  }
  if (g.noise) {
    s.legend_heading("Noise circles");
    // The legend counts 0.5 dB per circle from here: with fm at 2 dB, circle 3 reads 3.5 dB.
    const double fm = db(value(d.fm));
    for (int m = 0; m <= 5; ++m) {
      const NoiseCircle& c = g.noise_circle[m];
      // Circle 0 has no label of its own because the point drawn at its centre already carries "0
      // Gamma-m".
      s.locus(point(c.center), value(c.r), "noise circle " + std::to_string(m), Family::Noise,
              m == 0 ? "" : std::to_string(m));
      s.legend(Family::Noise, std::to_string(m) + "  F = " + shown(fm + 0.5 * m) + " dB" +
                                  (m == 0 ? " (Fm)" : " (Fm + " + shown(0.5 * m) + " dB)"));
    }
    s.point(point(g.noise_circle[0].center), "Gamma-m", Family::Noise, "0 Gamma-m");
  }
  designs(s, true);
  write("source-plane", s.svg());

  SmithChart l("VARIDIZI: Gamma-L plane (load)");
  stability(l, d.xc_load, d.yc_load, d.r_load, d.s22BelowDelta, "load stability circle");
  if (g.gain) {
    l.legend_heading("Gain circles");
    const double s21 = value(d.s21.mag);
    for (int n = 1; n <= 5; ++n) {
      const GainCircle& c = g.gain_circle[n];
      l.locus(point(c.center), value(c.r), "gain circle " + std::to_string(n), Family::Gain,
              std::to_string(n));
      // A gp of zero or below has no logarithm and is shown as a plain number. Gp is gp times the
      // squared S21 magnitude: gp = 10 with magnitude 2 gives 40, shown as 16.02 dB.
      const double gp = value(c.gp);
      l.legend(Family::Gain, std::to_string(n) + "  gp = " + (gp > 0 ? shown(db(gp)) + " dB" : shown(gp)) +
                                 "   Gp = " + (gp > 0 ? shown(db(gp * s21 * s21)) + " dB" : shown(gp * s21 * s21)));
    }
  }
  designs(l, false);
  write("load-plane", l.svg());
}

void add(Design d) {
  g.designs.push_back(std::move(d));
  draw();
}

}  // namespace

void varidizi_device(const Device& d) {
  begin('P');
  // Drops the previous device's circles and designs and restarts the S and O numbering, so it must
  // precede storing d.
  g = State{};
  g.d = d;
  draw();
}

void varidizi_gain_circles(const volume3::Run& run) {
  g.gain = true;
  for (int n = 1; n <= 5; ++n) {
    g.gain_circle[n] = run.gain_circle[n];
    g.conjugate[n] = run.gamma_in_conjugate_circle[n];
  }
  draw();
}

// Designs already gathered stay. Their paths are stored as points, so new circles do not move
// them.
void varidizi_noise_circles(const volume3::Run& run) {
  g.noise = true;
  for (int m = 0; m <= 5; ++m) g.noise_circle[m] = run.noise_circle[m];
  draw();
}

void varidizi_search(int m, int n, double psi0, Cpx gamma_s, Cpx gamma_l) {
  const int k = ++g.searches;
  Design d{gamma_s, gamma_l,
           "search " + std::to_string(k) + " (m=" + std::to_string(m) + ", n=" + std::to_string(n) + ")",
           "S" + std::to_string(k), {}};
  // With m = 0 the path stays empty and only the end point is drawn.
  if (m > 0) {
    // The walk's steps along noise circle m, from psi0 to where it ended.
    const NoiseCircle& c = g.noise_circle[m];
    const double cx = value(c.center.re), cy = value(c.center.im), r = value(c.r);
    const double end = maths::atan2(gamma_s.im - cy, gamma_s.re - cx);
    // remainder() folds the angle difference into -pi to pi, so the path takes the shorter way
    // round and the sign of steps gives its direction. From psi0 = 3 to end = -3 the difference of
    // -6 becomes about 0.283, which rounds to 6 steps.
    const long steps = maths::lround(maths::remainder(end - psi0, 2 * M_PI) / kNoiseStep);
    // Both ends are included: 6 steps give 7 points, and 0 steps still give one, so back() below
    // is valid.
    for (long i = 0; i <= std::labs(steps); ++i) {
      const double a = psi0 + (steps < 0 ? -kNoiseStep : kNoiseStep) * static_cast<double>(i);
      d.path.push_back({cx + r * maths::cos(a), cy + r * maths::sin(a)});
    }
    // Rounding to whole steps can miss the end by up to half a step (0.3 against 0.283 above), so
    // the last point is replaced by the actual result.
    d.path.back() = gamma_s;
  }
  add(std::move(d));
}

void varidizi_own_choice(int n, Cpx gamma_s, Cpx gamma_l) {
  const int k = ++g.own;
  add({gamma_s, gamma_l, "own choice " + std::to_string(k) + " (n=" + std::to_string(n) + ")",
       "O" + std::to_string(k), {}});
}

void varidizi_design(const std::string& design, Cpx gamma_s, Cpx gamma_l) {
  // The match is on the exact text; any other name is labelled "2nd".
  const std::string label = design == "conjugate design" ? "C" : design == "low-noise design" ? "LN" : "2nd";
  add({gamma_s, gamma_l, design, label, {}});
}

}  // namespace lk::pictures
