/*
 * Plots the effective dielectric constant against frequency as the steps arrive. The static call
 * stores the line's constants and empties the step list; each later step appends one point, and
 * both redraw the complete picture from that shared run. The static call must come first, or steps
 * would join the previous run's curve.
 */
#include "pictures/dispersion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/pictures.h"
#include "pictures/plot.h"
#include "pictures/printed.h"

namespace lk::pictures {
namespace {

struct Run {
  F u, kappa, Ke0;
  std::vector<XY> steps;
};
Run g_run;

void write_plot() {
  Plot plot("DODUR: microstrip dispersion", "frequency f (GHz)", "effective dielectric constant");
  // From the lowest value up to Kappa and a little above it, so that the
  // limit's line and label stand clear of the frame.
  double lo = g_run.Ke0.value();
  for (const XY& p : g_run.steps) lo = std::min(lo, p.second);
  const double hi = g_run.kappa.value();
  // Ke(0) = 6 and Kappa = 10 give an axis from 6 to 10.32. Without finite limits in rising order,
  // no range is set here.
  if (std::isfinite(lo) && std::isfinite(hi) && hi > lo) plot.y_range(lo, hi + 0.08 * (hi - lo));
  plot.mark_y(hi, labelled("Kappa", g_run.kappa));
  // Right after the static call there are no steps yet, so only the marks and the Ke(0) point are
  // drawn.
  if (!g_run.steps.empty()) plot.curve(g_run.steps, "Ke(f)", Family::Gain, 0, "Ke(f)");
  plot.mark_y(g_run.Ke0.value(), labelled("Ke(0)", g_run.Ke0), "", Family::Second);
  plot.point({0, g_run.Ke0.value()}, "Ke(0)", Family::Design);
  plot.legend_heading("Microstrip line");
  plot.legend_text(labelled("W/H", g_run.u) + ", " + labelled("Kappa", g_run.kappa));
  plot.legend_text("");
  plot.legend(Family::Gain, "Ke(f), Kobayashi's formula");
  plot.legend(Family::Second, "Ke(0), the static value");
  plot.legend(Family::Guide, "Kappa, approached at high f");
  // Quotes the latest step only, so the legend's figures change with each redraw.
  if (!g_run.steps.empty()) {
    plot.legend_text("");
    plot.legend_text(labelled("at f", F::raw(static_cast<float>(g_run.steps.back().first)), "GHz") + ":");
    plot.legend_text("    " + labelled("Ke(f)", F::raw(static_cast<float>(g_run.steps.back().second))));
  }
  write("dispersion", plot.svg());
}

}  // namespace

void dispersion_static(F u, F kappa, F Ke0) {
  if (!enabled()) return;
  g_run = {u, kappa, Ke0, {}};
  write_plot();
}

void dispersion_step(F f, F Kef) {
  if (!enabled()) return;
  g_run.steps.push_back({f.value(), Kef.value()});
  write_plot();
}

}  // namespace lk::pictures
