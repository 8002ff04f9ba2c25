/*
 * Collects curves, points, marks and legend rows, and turns them into an SVG page only when svg is
 * called. frame first settles the ranges and the scale that the drawing steps share. The data is
 * then written twice: once unseen in its own units, for exact values, and once as visible ink in
 * page units. The Labels object gathers the space taken by axes and ink, so the labels have to be
 * drawn after both. A label that finds no room becomes a legend row, which is why the legend comes
 * last and may lengthen the page.
 */
#include "pictures/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/maths.h"
#include "pictures/labels.h"
#include "pictures/svg.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

constexpr double kWidth = 980, kHeight = 560;
// The edges of the plot area in page units, 540 wide and 418 high. Page y grows downward, so the
// top is the smaller number.
constexpr double kLeft = 90, kRight = 630, kTop = 62, kBottom = 480;
constexpr double kLegendX = 660, kLegendY = 80, kLegendStep = 17, kLegendGap = 10;
// The number of intervals aimed at; ticks rounds the step, so the real number differs.
constexpr int kXTicks = 8, kYTicks = 6;
constexpr double kTickSize = 11, kLabelSize = 12;
constexpr double kCurveStroke = 2, kDotRadius = 2.6, kPointRadius = 5.5;
const char* const kGridColour = "#e4e4e4";

std::string tick_text(double v, double step) {
  char buf[32];
  // As many decimals as the step has: 0.025 gives three.
  int decimals = 0;
  while (decimals < 9) {
    const double scaled = step * maths::pow(10, decimals);
    // The step times a power of ten rarely comes out as an exact integer in binary, hence the
    // tolerance.
    if (std::abs(scaled - maths::round(scaled)) < 1e-6 * std::max(1.0, scaled)) break;
    ++decimals;
  }
  // A value that is zero but for rounding is printed as a plain zero, which also avoids a "-0" on
  // the axis.
  std::snprintf(buf, sizeof buf, "%.*f", std::min(decimals, 9), std::abs(v) < step * 1e-6 ? 0.0 : v);
  return buf;
}

}  // namespace

// Widens lo and hi in place to whole steps, so the caller must take its scale from the changed
// values. A range of 0 to 7 with a count of 6 has a raw step of 1.17, which becomes 2, and the
// axis runs from 0 to 8.
std::vector<double> ticks(double& lo, double& hi, int count) {
  // A range of no width would give a step of zero. Both ends at 50 become 45 and 55; both at 0
  // become -1 and 1.
  if (!(hi > lo)) {
    const double pad = lo == 0 ? 1 : std::abs(lo) * 0.1;
    lo -= pad;
    hi += pad;
  }
  const double raw = (hi - lo) / count;
  // The power of ten at or below the raw step; the multiples tried below reach the next power, so
  // one of them fits.
  const double p = maths::pow(10, std::floor(maths::log10(raw)));
  double step = p;
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    // The slight slack lets a raw step that rounding put just above a round one still use it.
    if (m * p >= raw * 0.999) {
      step = m * p;
      break;
    }
  }
  // The small shift keeps an end that is already on a tick from moving out by a whole step:
  // 0.3/0.1 comes out just under 3, and its floor alone would be 2.
  lo = std::floor(lo / step + 1e-9) * step;
  hi = std::ceil(hi / step - 1e-9) * step;
  std::vector<double> out;
  // Repeated adding can overshoot hi slightly; the slack keeps the last tick. Values next to zero
  // are set to zero.
  for (double v = lo; v <= hi + step * 1e-6; v += step) out.push_back(std::abs(v) < step * 1e-9 ? 0 : v);
  return out;
}

Plot::Plot(std::string heading, std::string x_title, std::string y_title)
    : heading_(std::move(heading)), x_title_(std::move(x_title)), y_title_(std::move(y_title)) {}

void Plot::curve(const std::vector<XY>& points, std::string title, Family f, int variant,
                 std::string end_label, bool dots) {
  curves_.push_back({points, std::move(title), std::move(end_label), f, variant, dots});
}

// Applies to the curve added last, so it has to follow that call directly. It also adds the legend
// row in the same colour; with no curve yet it adds nothing.
void Plot::colour_last_curve(const char* colour, std::string legend_text) {
  if (curves_.empty()) return;
  Curve& c = curves_.back();
  c.colour = colour;
  legend_.push_back({true, c.f, c.variant, std::move(legend_text), false, colour});
}

void Plot::point(XY p, std::string title, Family f, std::string label) {
  points_.push_back({p, std::move(title), std::move(label), f});
}

void Plot::mark_x(double x, std::string label, std::string title, Family f) {
  marks_.push_back({true, x, std::move(label), std::move(title), f});
}

void Plot::mark_y(double y, std::string label, std::string title, Family f) {
  marks_.push_back({false, y, std::move(label), std::move(title), f});
}

void Plot::x_range(double lo, double hi) {
  x_fixed_ = true;
  x_lo_ = lo;
  x_hi_ = hi;
}

// Fixes the range against the data, but frame still rounds it outward to whole ticks.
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

// The plot's ranges and the mapping of data units to the page.
struct Plot::Frame {
  // The ends are those after rounding to ticks; sx and sy are page units per data unit.
  double xlo, xhi, ylo, yhi, sx, sy;
  std::vector<double> xt, yt;
  double px(double x) const { return kLeft + (x - xlo) * sx; }
  // Subtracted from the bottom edge, since data y grows upward and page y downward.
  double py(double y) const { return kBottom - (y - ylo) * sy; }
  // Half a page unit of slack keeps points lying on the frame from being lost to rounding.
  bool inside(XY p) const {
    return std::isfinite(p.first) && std::isfinite(p.second) && px(p.first) >= kLeft - 0.5 &&
           px(p.first) <= kRight + 0.5 && py(p.second) >= kTop - 0.5 && py(p.second) <= kBottom + 0.5;
  }
};

Plot::Frame Plot::frame() const {
  // The ranges: fixed, or those of every value drawn.
  Frame f{x_lo_, x_hi_, y_lo_, y_hi_, 1, 1, {}, {}};
  // One free axis is enough to need the scan; the fixed one keeps its own limits below.
  if (!x_fixed_ || !y_fixed_) {
    double ax = INFINITY, bx = -INFINITY, ay = INFINITY, by = -INFINITY;
    const auto see = [&](XY p) {
      // One NaN or infinity would spoil the range for everything else.
      if (!std::isfinite(p.first) || !std::isfinite(p.second)) return;
      ax = std::min(ax, p.first);
      bx = std::max(bx, p.first);
      ay = std::min(ay, p.second);
      by = std::max(by, p.second);
    };
    for (const Curve& c : curves_) for (XY p : c.points) see(p);
    for (const Point& p : points_) see(p.p);
    for (const Mark& m : marks_) {
      // A mark has a place on one axis only, so it widens just that one.
      if (m.vertical) { ax = std::min(ax, m.at); bx = std::max(bx, m.at); }
      else { ay = std::min(ay, m.at); by = std::max(by, m.at); }
    }
    // With nothing measured, ax is still infinite, and 0 to 1 stands in on the free axes.
    if (!std::isfinite(ax)) ax = 0, bx = 1, ay = 0, by = 1;
    if (!x_fixed_) f.xlo = ax, f.xhi = bx;
    if (!y_fixed_) f.ylo = ay, f.yhi = by;
  }
  // ticks changes the ends it is given, so the scales below must be worked out after it. A y range
  // of 1 to 10 gets a step of 2 and becomes 0 to 10, which makes sy 418/10 = 41.8.
  f.xt = ticks(f.xlo, f.xhi, kXTicks);
  f.yt = ticks(f.ylo, f.yhi, kYTicks);
  f.sx = (kRight - kLeft) / (f.xhi - f.xlo);
  f.sy = (kBottom - kTop) / (f.yhi - f.ylo);
  return f;
}

// Axes, ticks, grid lines and the axis titles; their text kept clear.
void Plot::draw_axes(Svg& svg, const Frame& f, Labels& labels) const {
  svg.open("g", {{"class", "axes"}, {"font-size", kTickSize}, {"fill", "#000000"}});
  const double xstep = f.xt.size() > 1 ? f.xt[1] - f.xt[0] : 1, ystep = f.yt.size() > 1 ? f.yt[1] - f.yt[0] : 1;
  for (double v : f.xt) {
    svg.element("line", {{"x1", f.px(v)}, {"y1", kTop}, {"x2", f.px(v)}, {"y2", kBottom}, {"stroke", kGridColour}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", f.px(v)}, {"y1", kBottom}, {"x2", f.px(v)}, {"y2", kBottom + 5}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    const std::string t = tick_text(v, xstep);
    svg.text({{"x", f.px(v)}, {"y", kBottom + 18}, {"text-anchor", "middle"}}, t);
    // Each x tick text reserves its own box, centred a little above the text's baseline. The y
    // ticks are covered by one strip further down.
    labels.take(Labels::text_box(f.px(v), kBottom + 14, t.size(), kTickSize));
  }
  for (double v : f.yt) {
    svg.element("line", {{"x1", kLeft}, {"y1", f.py(v)}, {"x2", kRight}, {"y2", f.py(v)}, {"stroke", kGridColour}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", kLeft - 5}, {"y1", f.py(v)}, {"x2", kLeft}, {"y2", f.py(v)}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    svg.text({{"x", kLeft - 8}, {"y", f.py(v) + 4}, {"text-anchor", "end"}}, tick_text(v, ystep));
  }
  labels.take({0, kTop - 8, kLeft, kBottom + 8});  // the y ticks and the y title
  svg.element("rect", {{"x", kLeft}, {"y", kTop}, {"width", kRight - kLeft}, {"height", kBottom - kTop},
                       {"fill", "none"}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
  svg.text({{"x", (kLeft + kRight) / 2}, {"y", kBottom + 42}, {"text-anchor", "middle"}, {"font-size", 13.0}}, x_title_);
  labels.take(Labels::text_box((kLeft + kRight) / 2, kBottom + 38, x_title_.size(), 13));
  // The text stands at the origin so that the rotation turns it about its own middle; the
  // translation then carries it to (34, 271).
  svg.text({{"x", 0.0}, {"y", 0.0}, {"text-anchor", "middle"}, {"font-size", 13.0},
            {"transform", "translate(" + num(kLeft - 56) + "," + num((kTop + kBottom) / 2) + ") rotate(-90)"}},
           y_title_);
  svg.close();
}

// The data, exactly, in data units.
void Plot::draw_data(Svg& svg, const Frame& f) const {
  // The same mapping as px and py, written as a matrix, so the numbers inside the group stay in
  // data units. The negative y scale turns the axis over. Without fill or stroke the group is
  // unseen.
  svg.open("g", {{"class", "data"},
                 {"transform", "matrix(" + num(f.sx) + ",0,0," + num(-f.sy) + "," + num(kLeft - f.xlo * f.sx) +
                                   "," + num(kBottom + f.ylo * f.sy) + ")"},
                 {"fill", "none"}, {"stroke", "none"}});
  for (const Curve& c : curves_) {
    std::string pts;
    for (XY p : c.points) pts += (pts.empty() ? "" : " ") + num(p.first) + "," + num(p.second);
    svg.element("polyline", {{"class", "curve"}, {"points", pts}}, c.title);
  }
  for (const Point& p : points_) {
    // A radius of zero: the element only carries the value and its title.
    svg.element("circle", {{"class", "point"}, {"cx", p.p.first}, {"cy", p.p.second}, {"r", 0.0}}, p.title);
  }
  for (const Mark& m : marks_) {
    // A mark without a title is left out of the data but is still drawn as ink.
    if (m.title.empty()) continue;
    if (m.vertical) {
      svg.element("line", {{"class", "mark"}, {"x1", m.at}, {"y1", f.ylo}, {"x2", m.at}, {"y2", f.yhi}}, m.title);
    } else {
      svg.element("line", {{"class", "mark"}, {"x1", f.xlo}, {"y1", m.at}, {"x2", f.xhi}, {"y2", m.at}}, m.title);
    }
  }
  svg.close();
}

// What the eye sees, in page units, clipped to the plot area; every line
// and dot kept clear of the labels.
void Plot::draw_ink(Svg& svg, const Frame& f, Labels& labels) const {
  svg.open("g", {{"class", "ink"}, {"clip-path", "url(#plot-area)"}});
  for (const Mark& m : marks_) {
    const Attrs s = line_look(m.f, 0, 1.5);
    Attrs a = m.vertical ? Attrs{{"x1", f.px(m.at)}, {"y1", kTop}, {"x2", f.px(m.at)}, {"y2", kBottom}}
                         : Attrs{{"x1", kLeft}, {"y1", f.py(m.at)}, {"x2", kRight}, {"y2", f.py(m.at)}};
    a.insert(a.end(), s.begin(), s.end());
    svg.element("line", a);
    if (m.vertical) labels.take_stroke({{f.px(m.at), kTop}, {f.px(m.at), kBottom}});
    else labels.take_stroke({{kLeft, f.py(m.at)}, {kRight, f.py(m.at)}});
  }
  for (const Curve& c : curves_) {
    std::string pts;
    std::vector<std::pair<double, double>> seen;
    for (XY p : c.points) {
      // A value that is not finite is dropped, and the line joins its neighbours directly.
      if (!std::isfinite(p.first) || !std::isfinite(p.second)) continue;
      pts += (pts.empty() ? "" : " ") + num(f.px(p.first)) + "," + num(f.py(p.second));
      // Held to the plot area, because ink beyond it is clipped and should not keep labels away
      // from empty page.
      seen.emplace_back(std::clamp(f.px(p.first), kLeft, kRight), std::clamp(f.py(p.second), kTop, kBottom));
    }
    labels.take_stroke(seen);
    Attrs a = {{"points", pts}};
    const Attrs s = line_look(c.f, c.variant, kCurveStroke, c.colour);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("polyline", a, c.title);
    if (!c.dots) continue;
    for (XY p : c.points) {
      if (!f.inside(p)) continue;
      svg.element("circle", {{"class", "dot"}, {"cx", f.px(p.first)}, {"cy", f.py(p.second)}, {"r", kDotRadius},
                             {"fill", c.ink()}});
      labels.take_mark(f.px(p.first), f.py(p.second), kDotRadius + 1);
    }
  }
  // The clipped group ends before the marked points, so that a point on the frame is not cut in
  // half.
  svg.close();
  // The marked values over the plot's frame, whole even at its edge.
  for (const Point& p : points_) {
    if (!f.inside(p.p)) continue;
    svg.element("circle", {{"class", "mark-point"}, {"cx", f.px(p.p.first)}, {"cy", f.py(p.p.second)},
                           {"r", kPointRadius}, {"fill", look(p.f).colour}, {"stroke", "#ffffff"},
                           {"stroke-width", 1.5}},
                p.title);
    // The reserved radius takes in the white outline as well.
    labels.take_mark(f.px(p.p.first), f.py(p.p.second), kPointRadius + 1.5);
  }
}

// Labels: marks at the top of the plot, marked points, curve ends (at the
// last point of the curve that is seen in the plot).
void Plot::draw_labels(Svg& svg, const Frame& f, Labels& labels, std::vector<LegendLine>& unplaced) const {
  svg.open("g", {{"class", "labels"}});
  for (const Mark& m : marks_) {
    if (m.label.empty()) continue;
    // Beside its line near the top of the plot, or above (below) it near
    // its left end.
    const double half_width = Labels::text_box(0, 0, m.label.size(), kLabelSize).x1;
    const double x = m.vertical ? f.px(m.at) : kLeft + half_width + 6, y = m.vertical ? kTop + 14 : f.py(m.at);
    const std::vector<double> prefer = m.vertical ? std::vector<double>{0, 180, -15, -165, -30, -150}
                                                  : std::vector<double>{90, -90, 75, -75, 60, -60};
    // place reports whether it found room. On failure the text goes to the legend with the mark's
    // value, so nothing is lost.
    if (!labels.place(svg, x, y, m.label, {look(m.f).colour, kLabelSize, false}, prefer)) {
      unplaced.push_back({false, m.f, 0, m.label + " (line at " + shown(m.at) + ")"});
    }
  }
  for (const Point& p : points_) {
    if (p.label.empty()) continue;
    // A point outside the plot is not offered to place at all; it goes straight to the legend with
    // its coordinates.
    if (!f.inside(p.p) ||
        !labels.place(svg, f.px(p.p.first), f.py(p.p.second), p.label, {look(p.f).colour, kLabelSize, false})) {
      unplaced.push_back({false, p.f, 0, p.label + ": " + shown(p.p.first) + ", " + shown(p.p.second)});
    }
  }
  for (const Curve& c : curves_) {
    if (c.end_label.empty()) continue;
    const XY* last = nullptr;
    for (const XY& p : c.points) {
      // Later points overwrite earlier ones, so a curve that leaves the plot is labelled at the
      // last of its points still inside.
      if (f.inside(p)) last = &p;
    }
    const std::vector<double> prefer = {0, 30, -30, 60, -60, 90, -90, 150, -150, 180};
    if (last == nullptr ||
        !labels.place(svg, f.px(last->first), f.py(last->second), c.end_label, {c.ink(), kLabelSize, false},
                      prefer)) {
      // Unlike the rows for marks and points, this one keeps the curve's line sample and colour,
      // as the label names the curve.
      unplaced.push_back({true, c.f, c.variant, c.end_label, false, c.colour});
    }
  }
  svg.close();
}

std::string Plot::svg() const {
  const Frame f = frame();
  Svg svg(kWidth, kHeight, heading_);
  svg.open("defs");
  svg.open("clipPath", {{"id", "plot-area"}});
  svg.element("rect", {{"x", kLeft}, {"y", kTop}, {"width", kRight - kLeft}, {"height", kBottom - kTop}});
  svg.close();
  svg.close();
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);
  // Labels may use the page only as far as 10 units before the legend, which is x = 650.
  Labels labels(kLegendX - kLegendGap, kHeight);
  labels.take({0, 0, kWidth, kTop - 2});

  draw_axes(svg, f, labels);
  draw_data(svg, f);
  draw_ink(svg, f, labels);
  // A copy, so that rows added for unplaced labels do not pile up when svg is called again.
  std::vector<LegendLine> legend = legend_;
  draw_labels(svg, f, labels, legend);
  const std::vector<LegendLine> rows = legend_rows(legend, kWidth - kLegendX - kLegendGap);
  // The page must hold every row: 28 rows need 80 + 476 + 10 = 566, more than the 560 it starts
  // with. This has to wait until draw_labels has added its rows.
  svg.grow_to(kLegendY + kLegendStep * static_cast<double>(rows.size()) + kLegendGap);
  draw_legend(svg, kLegendX, kLegendY, kLegendStep, rows);
  return svg.str();
}

}  // namespace lk::pictures
