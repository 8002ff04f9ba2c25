/*
 * Collects curves, points, marks and legend lines, and turns them into one SVG document when svg()
 * is called. The adding methods just store, so ranges and scales are settled at the end, when the
 * values to be shown are known. svg() first fixes the ranges and lets ticks() widen them to round
 * steps, then draws the axes, an invisible copy of the data in its own units, the visible drawing
 * in page units, and last the labels and the legend. Labels share one Placer, so those placed
 * earlier take the room first.
 */
#include "pictures/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/maths.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

// Page units: the plot area is 540 wide and 418 high, with the legend column to its right.
constexpr double kWidth = 900, kHeight = 560;
constexpr double kLeft = 90, kRight = 630, kTop = 62, kBottom = 480;
constexpr double kLegendX = 660, kLegendY = 80, kLegendStep = 17;

std::string tick_text(double v, double step) {
  char buf[32];
  // As many decimals as the step has: 0.025 gives three.
  int decimals = 0;
  // The step is scaled by ten until it is a whole number within a small tolerance, because 0.1 and
  // its like are not exact in binary. Nine decimals are the limit.
  while (decimals < 9) {
    const double scaled = step * maths::pow(10, decimals);
    if (std::abs(scaled - maths::round(scaled)) < 1e-6 * std::max(1.0, scaled)) break;
    ++decimals;
  }
  // A value that is zero but for rounding prints as plain 0, not as "-0.0".
  std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 9), std::abs(v) < step * 1e-6 ? 0.0 : v);
  return buf;
}

}  // namespace

// Both ends are changed for the caller: they move outward to whole steps, so the first and last
// ticks lie on the edges of the plot.
std::vector<double> ticks(double& lo, double& hi, int count) {
  // Equal ends would give a zero step: 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1.
  if (!(hi > lo)) {
    const double pad = lo == 0 ? 1 : std::abs(lo) * 0.1;
    lo -= pad;
    hi += pad;
  }
  // For 0.13 to 1.87 with a count of 6, raw is 0.29 and p is 0.1. The multiples 0.1, 0.2 and 0.25
  // are too small, so the step is 0.5 and the ticks run from 0 to 2.
  const double raw = (hi - lo) / count;
  const double p = maths::pow(10, std::floor(maths::log10(raw)));
  double step = p;
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * p >= raw * 0.999) {
      step = m * p;
      break;
    }
  }
  // The small allowance keeps an end that already lies on a step from being pushed a whole step
  // outward by rounding.
  lo = std::floor(lo / step + 1e-9) * step;
  hi = std::ceil(hi / step - 1e-9) * step;
  std::vector<double> out;
  // Adding steps gathers rounding errors: the slack at the top saves the last tick, and a sum next
  // to zero becomes exactly 0.
  for (double v = lo; v <= hi + step * 1e-6; v += step) out.push_back(std::abs(v) < step * 1e-9 ? 0 : v);
  return out;
}

Plot::Plot(std::string heading, std::string x_title, std::string y_title)
    : heading_(std::move(heading)), x_title_(std::move(x_title)), y_title_(std::move(y_title)) {}

// The points are copied, so the caller may change its vector afterwards. Curves are drawn in the
// order added, later ones on top.
void Plot::curve(const std::vector<XY>& points, std::string title, Family f, int variant,
                 std::string end_label, bool dots) {
  curves_.push_back({points, std::move(title), std::move(end_label), f, variant, dots});
}

void Plot::point(XY p, std::string title, Family f, std::string label) {
  points_.push_back({p, std::move(title), std::move(label), f});
}

// An empty label leaves out the text, and an empty title leaves the mark out of the data group;
// the line itself is drawn either way.
void Plot::mark_x(double x, std::string label, std::string title, Family f) {
  marks_.push_back({true, x, std::move(label), std::move(title), f});
}

void Plot::mark_y(double y, std::string label, std::string title, Family f) {
  marks_.push_back({false, y, std::move(label), std::move(title), f});
}

// The ends given here are not final: svg() still widens them to whole steps.
void Plot::x_range(double lo, double hi) {
  x_fixed_ = true;
  x_lo_ = lo;
  x_hi_ = hi;
}

void Plot::y_range(double lo, double hi) {
  y_fixed_ = true;
  y_lo_ = lo;
  y_hi_ = hi;
}

void Plot::legend(Family f, std::string text, int variant) {
  legend_.push_back({true, f, variant, std::move(text)});
}

void Plot::legend_text(std::string text) { legend_.push_back({false, Family::Guide, 0, std::move(text)}); }

void Plot::legend_heading(std::string text) {
  legend_.push_back({false, Family::Guide, 0, std::move(text), true});
}

std::string Plot::svg() const {
  // The ranges: fixed, or those of every value drawn.
  double xlo = x_lo_, xhi = x_hi_, ylo = y_lo_, yhi = y_hi_;
  if (!x_fixed_ || !y_fixed_) {
    double ax = INFINITY, bx = -INFINITY, ay = INFINITY, by = -INFINITY;
    const auto see = [&](XY p) {
      // An infinite or NaN value would spoil the range for the whole axis, so such a point does
      // not count.
      if (!std::isfinite(p.first) || !std::isfinite(p.second)) return;
      ax = std::min(ax, p.first);
      bx = std::max(bx, p.first);
      ay = std::min(ay, p.second);
      by = std::max(by, p.second);
    };
    for (const Curve& c : curves_) for (XY p : c.points) see(p);
    for (const Point& p : points_) see(p.p);
    for (const Mark& m : marks_) {
      // A mark has a place on one axis and widens that range alone.
      if (m.vertical) { ax = std::min(ax, m.at); bx = std::max(bx, m.at); }
      else { ay = std::min(ay, m.at); by = std::max(by, m.at); }
    }
    // A plot with nothing in it still gets axes, from 0 to 1 both ways.
    if (!std::isfinite(ax)) ax = 0, bx = 1, ay = 0, by = 1;
    if (!x_fixed_) xlo = ax, xhi = bx;
    if (!y_fixed_) ylo = ay, yhi = by;
  }
  // These calls come before the scales, since they change the ranges that the scales and the two
  // mappings below are made from.
  const std::vector<double> xt = ticks(xlo, xhi, 8);
  const std::vector<double> yt = ticks(ylo, yhi, 6);
  const double sx = (kRight - kLeft) / (xhi - xlo), sy = (kBottom - kTop) / (yhi - ylo);
  const auto px = [&](double x) { return kLeft + (x - xlo) * sx; };
  // SVG counts y downward, so larger values are subtracted from the bottom edge.
  const auto py = [&](double y) { return kBottom - (y - ylo) * sy; };

  Svg svg(kWidth, kHeight, heading_);
  Placer placer;
  svg.open("defs");
  // Curves may leave a fixed range; the visible drawing refers to this rectangle by its id and is
  // cut off at the edges.
  svg.open("clipPath", {{"id", "plot-area"}});
  svg.element("rect", {{"x", kLeft}, {"y", kTop}, {"width", kRight - kLeft}, {"height", kBottom - kTop}});
  svg.close();
  svg.close();
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);

  // Axes, ticks, grid lines and the axis titles.
  svg.open("g", {{"class", "axes"}, {"font-size", 11.0}, {"fill", "#000000"}});
  // The step is taken back from the first two ticks, to give the tick texts their number of
  // decimals.
  const double xstep = xt.size() > 1 ? xt[1] - xt[0] : 1, ystep = yt.size() > 1 ? yt[1] - yt[0] : 1;
  for (double v : xt) {
    svg.element("line", {{"x1", px(v)}, {"y1", kTop}, {"x2", px(v)}, {"y2", kBottom}, {"stroke", "#e4e4e4"}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", px(v)}, {"y1", kBottom}, {"x2", px(v)}, {"y2", kBottom + 5}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    svg.text({{"x", px(v)}, {"y", kBottom + 18}, {"text-anchor", "middle"}}, tick_text(v, xstep));
  }
  for (double v : yt) {
    svg.element("line", {{"x1", kLeft}, {"y1", py(v)}, {"x2", kRight}, {"y2", py(v)}, {"stroke", "#e4e4e4"}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", kLeft - 5}, {"y1", py(v)}, {"x2", kLeft}, {"y2", py(v)}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    svg.text({{"x", kLeft - 8}, {"y", py(v) + 4}, {"text-anchor", "end"}}, tick_text(v, ystep));
  }
  svg.element("rect", {{"x", kLeft}, {"y", kTop}, {"width", kRight - kLeft}, {"height", kBottom - kTop},
                       {"fill", "none"}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
  svg.text({{"x", (kLeft + kRight) / 2}, {"y", kBottom + 42}, {"text-anchor", "middle"}, {"font-size", 13.0}}, x_title_);
  svg.text({{"x", 0.0}, {"y", 0.0}, {"text-anchor", "middle"}, {"font-size", 13.0},
            {"transform", "translate(" + num(kLeft - 56) + "," + num((kTop + kBottom) / 2) + ") rotate(-90)"}},
           y_title_);
  svg.close();

  // The data, exactly, in data units.
  svg.open("g", {{"class", "data"},
                 {"transform", "matrix(" + num(sx) + ",0,0," + num(-sy) + "," + num(kLeft - xlo * sx) +
                                   "," + num(kBottom + ylo * sy) + ")"},
                 {"fill", "none"}, {"stroke", "none"}});
  // The group's matrix does in one transform what px and py do: x becomes sx * x + (kLeft - xlo *
  // sx), and y likewise with the sign turned. The coordinates can therefore be written as they
  // are, and with no fill or stroke the shapes stay unseen.
  for (const Curve& c : curves_) {
    std::string pts;
    for (XY p : c.points) pts += (pts.empty() ? "" : " ") + num(p.first) + "," + num(p.second);
    svg.element("polyline", {{"class", "curve"}, {"points", pts}}, c.title);
  }
  for (const Point& p : points_) {
    svg.element("circle", {{"class", "point"}, {"cx", p.p.first}, {"cy", p.p.second}, {"r", 0.0}}, p.title);
  }
  for (const Mark& m : marks_) {
    // Without a title there is nothing to name the mark by, so it appears in the visible drawing
    // alone.
    if (m.title.empty()) continue;
    if (m.vertical) {
      svg.element("line", {{"class", "mark"}, {"x1", m.at}, {"y1", ylo}, {"x2", m.at}, {"y2", yhi}}, m.title);
    } else {
      svg.element("line", {{"class", "mark"}, {"x1", xlo}, {"y1", m.at}, {"x2", xhi}, {"y2", m.at}}, m.title);
    }
  }
  svg.close();

  // What the eye sees, in page units, clipped to the plot area.
  placer.take({0, 0, kWidth, kTop - 2});
  svg.open("g", {{"class", "ink"}, {"clip-path", "url(#plot-area)"}});
  // Marks go first, so that curves and points lie over them.
  for (const Mark& m : marks_) {
    const Attrs s = line_look(m.f, 0, 1.5);
    Attrs a = m.vertical ? Attrs{{"x1", px(m.at)}, {"y1", kTop}, {"x2", px(m.at)}, {"y2", kBottom}}
                         : Attrs{{"x1", kLeft}, {"y1", py(m.at)}, {"x2", kRight}, {"y2", py(m.at)}};
    a.insert(a.end(), s.begin(), s.end());
    svg.element("line", a);
  }
  for (const Curve& c : curves_) {
    std::string pts;
    for (XY p : c.points) {
      // A point that is not finite has no place on the page; the line joins its neighbours
      // straight across the gap.
      if (!std::isfinite(p.first) || !std::isfinite(p.second)) continue;
      pts += (pts.empty() ? "" : " ") + num(px(p.first)) + "," + num(py(p.second));
    }
    Attrs a = {{"points", pts}};
    const Attrs s = line_look(c.f, c.variant, 2.0);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("polyline", a, c.title);
    if (c.dots) {
      for (XY p : c.points) {
        if (!std::isfinite(p.first) || !std::isfinite(p.second)) continue;
        svg.element("circle", {{"cx", px(p.first)}, {"cy", py(p.second)}, {"r", 2.6}, {"fill", look(c.f).colour}});
      }
    }
  }
  // Drawn after the curves, with a white rim that sets the dot off from a line beneath it.
  for (const Point& p : points_) {
    svg.element("circle", {{"cx", px(p.p.first)}, {"cy", py(p.p.second)}, {"r", 5.5}, {"fill", look(p.f).colour},
                           {"stroke", "#ffffff"}, {"stroke-width", 1.5}}, p.title);
  }
  svg.close();

  // Labels: marks at the top of the plot, curve ends, marked points.
  svg.open("g", {{"class", "labels"}, {"font-size", 12.0}});
  // A label at the first of `tries` positions (k = 0, 1, ...) whose box is
  // free, with a white box behind the text.
  const auto place = [&](const std::string& text, const char* colour, int tries, auto position) {
    // If no position is free the label is left out, rather than printed over another one.
    for (int k = 0; k < tries; ++k) {
      const auto [x, y] = position(k);
      // An estimate, as no font is measured: 0.6 of the 12-unit type size per byte of text plus a
      // margin, so "load" gets 4 * 7.2 + 4 = 32.8.
      const double w = 0.6 * 12 * static_cast<double>(text.size()) + 4;
      const Placer::Box b = {x - 2, y - 11, x - 2 + w, y + 3};
      if (!placer.free(b)) continue;
      placer.take(b);
      svg.element("rect", {{"x", b.x0}, {"y", b.y0}, {"width", w}, {"height", 14.0}, {"fill", "#ffffff"},
                           {"fill-opacity", "0.85"}});
      svg.text({{"x", x}, {"y", y}, {"fill", colour}}, text);
      return;
    }
  };
  // 0, 1, -1, 2, -2, ...: steps alternately after and before a place.
  const auto alternate = [](int k) { return k % 2 ? -(k + 1) / 2 : k / 2; };
  for (const Mark& m : marks_) {
    if (m.label.empty()) continue;
    // The label of a vertical mark starts at the top of the plot and moves down 15 units a try;
    // that of a horizontal one starts just above its line and moves up.
    place(m.label, look(m.f).colour, 20, [&](int k) {
      return m.vertical ? XY{px(m.at) + 4, kTop + 16 + 15 * k} : XY{kLeft + 6, py(m.at) - 5 - 15 * k};
    });
  }
  for (const Point& p : points_) {
    if (p.label.empty()) continue;
    // alternate(1) is -1 and alternate(2) is 1, so the second try lies 15 units below the first
    // and the third 15 above it.
    place(p.label, look(p.f).colour, 16, [&](int k) {
      return XY{px(p.p.first) + 9, py(p.p.second) - 8 - 15 * alternate(k)};
    });
  }
  for (const Curve& c : curves_) {
    if (c.end_label.empty() || c.points.empty()) continue;
    // The label stands just after the curve's last point. Where the curve ends outside the range,
    // the min and the clamp hold the label beside the plot area at the height of the nearest edge.
    const XY e = c.points.back();
    place(c.end_label, look(c.f).colour, 24, [&](int k) {
      return XY{std::min(px(e.first) + 6, kRight + 4),
                std::clamp(py(e.second), kTop + 8, kBottom) + 4 + 14 * alternate(k)};
    });
  }
  svg.close();

  // The legend has a fixed column right of the plot and takes its lines in the order they were
  // added.
  draw_legend(svg, kLegendX, kLegendY, kLegendStep, legend_);
  return svg.str();
}

}  // namespace lk::pictures
