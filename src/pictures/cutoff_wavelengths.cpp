/*
 * Draws the cutoff wavelength plots of two waveguide shapes, and for a single result also a scale
 * cross-section. Each call builds a fresh plot from its arguments plus the table points kept in
 * file-level state, then hands the whole SVG to write. Tables therefore rely on calls arriving in
 * printed order, since the first entry clears what an earlier table left. When pictures are not
 * enabled, the entry points return before touching that state.
 */
#include "pictures/cutoff_wavelengths.h"

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/pictures.h"
#include "pictures/plot.h"
#include "pictures/printed.h"
#include "pictures/section.h"

namespace lk::pictures {
namespace {

constexpr int kTableSize = 9;

// Widens to double before dividing, so the plotted position is not rounded to single precision.
double ratio(F x, F y) { return static_cast<double>(x.value()) / y.value(); }

Plot cutoff_plot(const std::string& heading, const std::string& x_title, const std::string& guide, F a, F b) {
  Plot plot(heading + ": normalized cutoff wavelength", x_title, "normalized cutoff wavelength \u03bbc/a");
  plot.x_range(0, 1);
  plot.legend_heading(guide);
  plot.legend_text(labelled("a", a, "cm") + ", " + labelled("b", b, "cm"));
  plot.legend_text("");
  return plot;
}

// The single ridge guide to scale: the walls, the ridge of width W hanging
// from the top wall, the spacing S under it.
void ridge_section(F a, F b, F w, F s, F x) {
  const double A = a.value(), B = b.value(), W = w.value(), S = s.value();
  // Written as a negated conjunction so that a NaN fails it too. W may equal A, but S must be
  // below B, or the ridge would have no height.
  if (!(A > 0 && B > 0 && W > 0 && S > 0 && S < B && W <= A)) return;
  const double wall = 0.03 * B;
  CrossSection c("ZORIZAD ridge waveguide: cross-section");
  c.metal(-wall, -wall, A + 2 * wall, wall);
  c.metal(-wall, B, A + 2 * wall, wall);
  c.metal(-wall, 0, wall, B);
  c.metal(A, 0, wall, B);
  // With A = 2, B = 1, W = 1 and S = 0.4, the ridge spans x from 0.5 to 1.5 and y from 0.4 to 1.
  c.metal((A - W) / 2, S, W, B - S);
  c.dimension_h(0, A, -wall, labelled("a", a, "cm"), -18);
  c.dimension_v(0, B, A + wall, labelled("b", b, "cm"), 18);
  c.dimension_h((A - W) / 2, (A + W) / 2, B + wall, labelled("W", w, "cm"), 18);
  c.dimension_v(0, S, (A - W) / 2, labelled("S", s, "cm"), -18);
  c.caption(labelled("Normalized cutoff wavelength \u03bbc/a", x));
  write("section", c.svg());
}

// The fin line to scale: the walls, the thin fins in the centre plane that
// leave the gap S between them.
void fin_section(F a, F b, F s, F x) {
  const double A = a.value(), B = b.value(), S = s.value();
  if (!(A > 0 && B > 0 && S > 0 && S < B)) return;
  const double wall = 0.03 * B, fin = 0.015 * A;
  CrossSection c("ROVAVEV fin line: cross-section");
  c.metal(-wall, -wall, A + 2 * wall, wall);
  c.metal(-wall, B, A + 2 * wall, wall);
  c.metal(-wall, 0, wall, B);
  c.metal(A, 0, wall, B);
  // The two fins mirror each other about mid-height: B = 1 and S = 0.2 give fins from 0.6 to 1 and
  // from 0 to 0.4, leaving the gap of 0.2.
  c.metal((A - fin) / 2, (B + S) / 2, fin, (B - S) / 2);
  c.metal((A - fin) / 2, 0, fin, (B - S) / 2);
  c.dimension_h(0, A, -wall, labelled("a", a, "cm"), -18);
  c.dimension_v(0, B, A + wall, labelled("b", b, "cm"), 18);
  c.dimension_v((B - S) / 2, (B + S) / 2, (A + fin) / 2, labelled("S", s, "cm"), 18);
  c.caption(labelled("Normalized cutoff wavelength \u03bbc/a", x));
  write("section", c.svg());
}

// ZORIZAD's table so far: the S/b of each row and its values against W/a.
struct RidgeTable {
  std::vector<F> delta;
  std::vector<std::vector<XY>> rows;
};
RidgeTable g_ridges;

}  // namespace

// A single ridge is drawn and written at once, leaving the stored table alone. In a table, m must
// run from 1 to 9 within each n: m = 1 opens the row that later columns append to, and m = 9
// redraws all rows so far.
void ridge_value(bool table, int n, int m, F a, F b, F w, F s, F x) {
  if (!enabled()) return;
  const F delta = F::raw(s.value() / b.value());  // as the module forms and prints it
  Plot plot = cutoff_plot("ZORIZAD: ridge waveguide", "ridge width W/a", "Ridge waveguide", a, b);
  if (!table) {
    const std::string name = labelled("S/b", delta);
    plot.point({ratio(w, a), x.value()}, name, Family::Design, labelled("\u03bbc/a", x));
    plot.legend_text(labelled("Ridge width W", w, "cm"));
    plot.legend_text(labelled("Ridge spacing S", s, "cm"));
    plot.legend_text(labelled("W/a", F::raw(static_cast<float>(ratio(w, a)))) + ", " + name);
    plot.legend_text("");
    plot.legend_text(labelled("\u03bbc/a", x));
    write("cutoff-wavelength", plot.svg());
    ridge_section(a, b, w, s, x);
    return;
  }
  if (n == 1 && m == 1) g_ridges = {};
  if (m == 1) {
    g_ridges.delta.push_back(delta);
    g_ridges.rows.emplace_back();
  }
  // Needs the row opened at m = 1; without it, back() would act on an empty vector.
  g_ridges.rows.back().push_back({ratio(w, a), x.value()});
  if (m != kTableSize) return;
  plot.legend_text("Ridge width W = 0.1n*a");
  plot.legend_text("");
  // Room below the lowest curve, where its neighbours' labels at W/a = 0.9
  // crowd together.
  double lo = 1e30, hi = -1e30;
  for (const auto& row : g_ridges.rows) {
    for (const XY& p : row) lo = std::min(lo, p.second), hi = std::max(hi, p.second);
  }
  // Values from 2 to 4 give an axis from 1.7 to 4. When all are equal there is no span to scale
  // by, so no range is set here.
  if (hi > lo) plot.y_range(lo - 0.15 * (hi - lo), hi);
  for (size_t k = 0; k < g_ridges.rows.size(); ++k) {
    const std::string name = labelled("S/b", g_ridges.delta[k]);
    plot.curve(g_ridges.rows[k], name, Family::Gain, 0, printed(g_ridges.delta[k]));
    plot.colour_last_curve(table_colour(static_cast<int>(k)), name);
  }
  write("cutoff-wavelength", plot.svg());
}

namespace {

struct FinTable {
  std::vector<XY> rows;
};
FinTable g_fins;

}  // namespace

void fin_value(bool nine, int n, F a, F b, F s, F x) {
  if (!enabled()) return;
  const F gap = F::raw(s.value() / b.value());  // S/b as printed
  Plot plot = cutoff_plot("ROVAVEV: fin line", "fin spacing S/b", "Fin line", a, b);
  plot.mark_y(2, "empty guide: \u03bbc/a = 2");
  if (!nine) {
    // Emptied for a single gap as well, because the range loop below reads these rows in both
    // cases.
    g_fins = {};
    plot.point({gap.value(), x.value()}, labelled("S/b", gap), Family::Design, labelled("\u03bbc/a", x));
    plot.legend_text(labelled("Fin spacing S", s, "cm"));
    plot.legend_text(labelled("S/b", gap));
    plot.legend_text("");
    plot.legend_text(labelled("\u03bbc/a", x));
    fin_section(a, b, s, x);
  } else {
    if (n == 1) g_fins = {};
    g_fins.rows.push_back({gap.value(), x.value()});
    plot.curve(g_fins.rows, "normalized cutoff wavelength", Family::Gain);
    plot.legend(Family::Gain, "\u03bbc/a at S/b = 0.1 ... 0.9");
  }
  // The empty guide's line clear of the frame, below every value.
  double lo = 2, hi = 2;
  for (const XY& p : g_fins.rows) lo = std::min(lo, p.second), hi = std::max(hi, p.second);
  if (!nine) lo = std::min(lo, static_cast<double>(x.value())), hi = std::max(hi, static_cast<double>(x.value()));
  // The floor of 0.5 keeps a margin when the values hardly differ from 2: a span of 0 gives 1.95
  // to 2.025, while values reaching 3 give 1.9 to 3.05.
  plot.y_range(lo - 0.1 * std::max(hi - lo, 0.5), hi + 0.05 * std::max(hi - lo, 0.5));
  plot.legend(Family::Guide, "empty guide, \u03bbc = 2a");
  write("cutoff-wavelength", plot.svg());
}

}  // namespace lk::pictures
