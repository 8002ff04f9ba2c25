/*
 * Keeps the run's circles and designs in the shared state g and draws the source and load charts
 * from it. Each entry point stores its values and then calls draw(), directly or through add(),
 * which builds both charts anew from what is stored. varidizi_device has to come first, since it
 * clears g; a search with m above 0 also needs the noise circles already stored, because its path
 * is computed from them. With pictures disabled the state is still updated.
 */
#include "pictures/varidizi.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "pictures/maths.h"
#include "pictures/pictures.h"
#include "pictures/printed.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

constexpr double kNoiseStep = 0.05;  // the noise walk's angular step
constexpr size_t kLegendDesigns = 10;  // the latest designs the legend lists

// A power ratio in dB, in brackets; none for a ratio that is not positive.
std::string in_db(F ratio) {
  const double r = value(ratio);
  // The test is false for NaN too, so the logarithm sees positive ratios only; a ratio of 100
  // gives " (20 dB)".
  return r > 0 ? " (" + shown(10 * maths::log10(r)) + " dB)" : "";
}

// A reflection as the printer writes it: "0.1234567 +j-0.2345678".
std::string printed_reflection(Cpx z) { return printed(F(z.re)) + " +j" + printed(F(z.im)); }

Cpx centre(F xc, F yc) { return {value(xc), value(yc)}; }

// A design's reflections, with the label beside them and the legend line.
struct Design {
  Cpx gamma_s, gamma_l;
  std::string name, label;
  std::vector<Cpx> path;  // a search's steps along its noise circle
};

// The flags tell whether the circle arrays have been filled; until then the charts leave those
// circles out. searches and own number the designs from 1 within a run.
struct State {
  VaridiziStability source{}, load{};
  bool gain = false, noise = false;
  VaridiziGainCircle gain_circle[5]{};
  VaridiziCircle conjugate[5]{};
  VaridiziNoiseCircle noise_circle[6]{};
  std::vector<Design> designs;
  int searches = 0, own = 0;
};
State g;

// The unstable side of a stability circle shaded.
void stability(SmithChart& chart, const VaridiziStability& c, const char* title) {
  const double x = value(c.xc), y = value(c.yc), radius = std::abs(value(c.r));
  chart.unstable_side({x, y}, radius, c.unstable_inside);
  chart.locus({x, y}, value(c.r), title, Family::Stability, "stability");
  chart.legend(Family::Stability, title);
  // A circle that does not cross the unit circle is not seen on the chart.
  const double distance = maths::hypot(x, y);
  // The first test finds a circle outside the unit circle, the second one that encloses it;
  // touching counts as not crossing. With the centre at distance 2.5 and radius 1.2, the
  // difference 1.3 brings the note. A circle wholly inside the unit circle meets neither test and
  // gets no note.
  if (distance - radius >= 1 || radius - distance >= 1) {
    chart.legend_text("    (it does not cross the chart)");
  }
  chart.legend_text(c.unstable_inside ? "    shaded: its inside, unstable" : "    shaded: its outside, unstable");
}

void designs(SmithChart& chart, bool source) {
  for (const Design& d : g.designs) {
    if (source && !d.path.empty()) chart.path(d.path, d.name + ": steps", Family::Design);
  }
  for (const Design& d : g.designs) {
    chart.point(source ? d.gamma_s : d.gamma_l, std::string(source ? "Gamma-s: " : "Gamma-L: ") + d.name,
                Family::Design, d.label);
  }
  if (g.designs.empty()) return;
  chart.legend_heading(source ? "Gamma-s of the designs" : "Gamma-L of the designs");
  if (source && std::any_of(g.designs.begin(), g.designs.end(), [](const Design& d) { return !d.path.empty(); })) {
    chart.legend(Family::Design, "a search's steps along its noise circle");
  }
  // Only this list is shortened; the points above are added for every design. With 13 designs
  // first is 3, so entries 3 to 12 are listed.
  const size_t first = g.designs.size() > kLegendDesigns ? g.designs.size() - kLegendDesigns : 0;
  for (size_t i = first; i < g.designs.size(); ++i) {
    const Design& d = g.designs[i];
    chart.legend_text(d.label + "  " + d.name + ": " + printed_reflection(source ? d.gamma_s : d.gamma_l));
  }
}

void draw_source_plane() {
  SmithChart s("VARIDIZI: Gamma-s plane (source)");
  stability(s, g.source, "source stability circle");
  if (g.gain) {
    s.legend_heading("Gamma-in conjugate circles");
    for (int n = 1; n <= 5; ++n) {
      const VaridiziCircle& c = g.conjugate[n - 1];
      s.locus(centre(c.xc, c.yc), value(c.r), "Gamma-in conjugate circle " + std::to_string(n), Family::Conjugate,
              std::to_string(n));
      // The gp comes from the gain circle with the same n, so both arrays must keep the same
      // order.
      s.legend(Family::Conjugate, std::to_string(n) + "  for gp= " + printed(g.gain_circle[n - 1].gp));
    }
  }
  if (g.noise) {
    s.legend_heading("Noise circles");
    for (int m = 0; m <= 5; ++m) {
      const VaridiziNoiseCircle& c = g.noise_circle[m];
      // Circle 0 gets no label of its own, as the Gamma-m point added at its centre carries the 0.
      s.locus(centre(c.xc, c.yc), value(c.r), "noise circle " + std::to_string(m), Family::Noise,
              m == 0 ? "" : std::to_string(m));
      s.legend(Family::Noise, std::to_string(m) + "  F=Fm+ " + printed(c.above_fm_db) + " dB" +
                                  (c.f_known ? " = " + printed(c.f) + in_db(c.f) : ""));
    }
    s.point(centre(g.noise_circle[0].xc, g.noise_circle[0].yc), "Gamma-m", Family::Noise, "0 Gamma-m");
  }
  designs(s, true);
  write("source-plane", s.svg());
}

void draw_load_plane() {
  SmithChart l("VARIDIZI: Gamma-L plane (load)");
  stability(l, g.load, "load stability circle");
  if (g.gain) {
    l.legend_heading("Gain circles");
    for (int n = 1; n <= 5; ++n) {
      const VaridiziGainCircle& c = g.gain_circle[n - 1];
      l.locus(centre(c.xc, c.yc), value(c.r), "gain circle " + std::to_string(n), Family::Gain, std::to_string(n));
      l.legend(Family::Gain, "n= " + std::to_string(n) + "  Gp= " + printed(c.power_gain) +
                                 in_db(c.power_gain) + "  gp= " + printed(c.gp) + in_db(c.gp));
    }
  }
  designs(l, false);
  write("load-plane", l.svg());
}

void draw() {
  if (!enabled()) return;
  draw_source_plane();
  draw_load_plane();
}

void add(Design d) {
  g.designs.push_back(std::move(d));
  draw();
}

}  // namespace

void varidizi_device(const VaridiziStability& source, const VaridiziStability& load) {
  begin('P');
  // A fresh State drops the earlier circles, designs and counters together, so the first charts of
  // a run show the stability circles alone.
  g = State{};
  g.source = source;
  g.load = load;
  draw();
}

void varidizi_gain_circles(const VaridiziGainCircle (&gain)[5], const VaridiziCircle (&conjugate)[5]) {
  g.gain = true;
  std::copy(std::begin(gain), std::end(gain), g.gain_circle);
  std::copy(std::begin(conjugate), std::end(conjugate), g.conjugate);
  draw();
}

void varidizi_noise_circles(const VaridiziNoiseCircle (&noise)[6]) {
  g.noise = true;
  std::copy(std::begin(noise), std::end(noise), g.noise_circle);
  draw();
}

void varidizi_search(int m, int n, double psi0, Cpx gamma_s, Cpx gamma_l) {
  const int k = ++g.searches;
  Design d{gamma_s, gamma_l,
           "search " + std::to_string(k) + " (m=" + std::to_string(m) + ", n=" + std::to_string(n) + ")",
           "S" + std::to_string(k), {}};
  if (m > 0) {
    // The walk's steps along noise circle m, from psi0 to where it ended.
    const VaridiziNoiseCircle& c = g.noise_circle[m];
    const double cx = value(c.xc), cy = value(c.yc), r = value(c.r);
    const double end = maths::atan2(gamma_s.im - cy, gamma_s.re - cx);
    // remainder() brings the angle difference into -pi..pi, so the path takes the shorter way
    // round and the sign of steps gives its direction. From psi0 = 0 to end = 0.22, 0.22 / 0.05 =
    // 4.4 rounds to 4 steps, hence 5 points at angles 0 to 0.2.
    const long steps = maths::lround(maths::remainder(end - psi0, 2 * M_PI) / kNoiseStep);
    for (long i = 0; i <= std::labs(steps); ++i) {
      const double a = psi0 + (steps < 0 ? -kNoiseStep : kNoiseStep) * static_cast<double>(i);
      d.path.push_back({cx + r * maths::cos(a), cy + r * maths::sin(a)});
    }
    // Replacing the last computed point makes the path end exactly on the design's point despite
    // the rounding to whole steps. The loop runs at least for i = 0, so back() has an element;
    // with 0 steps the path is gamma_s alone.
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
  // Any text other than the two compared here gets "2nd".
  const std::string label = design == "conjugate design" ? "C" : design == "low-noise design" ? "LN" : "2nd";
  add({gamma_s, gamma_l, design, label, {}});
}

}  // namespace lk::pictures
