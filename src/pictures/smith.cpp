#include "pictures/smith.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "pictures/maths.h"
#include "pictures/labels.h"
#include "pictures/values.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

// The page: the chart's centre and radius in pixels, the legend to its right.
constexpr double kWidth = 1040, kHeight = 640;
constexpr double kCx = 310, kCy = 340, kR = 260;
constexpr double kLegendX = 610, kLegendY = 78, kLegendStep = 17;
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};
// Stroke widths in plane units (the unit circle has radius 1).
constexpr double kGridStroke = 0.0025, kRimStroke = 0.006, kLocusStroke = 0.008;
constexpr double kPointRadius = 0.016;
constexpr double kLabelSize = 12;
const char* const kImpedanceGrid = "#a0a0a0";
const char* const kAdmittanceGrid = "#8fa8c0";

double page_x(Cpx p) { return kCx + kR * p.re; }
double page_y(Cpx p) { return kCy - kR * p.im; }

// Two half circles, since an SVG arc whose ends coincide draws nothing: from the rightmost point
// to the leftmost and back.
std::string circle_path(Cpx c, double r) {
  return "M" + num(c.re + r) + "," + num(c.im) + " A" + num(r) + "," + num(r) + " 0 1 0 " +
         num(c.re - r) + "," + num(c.im) + " A" + num(r) + "," + num(r) + " 0 1 0 " +
         num(c.re + r) + "," + num(c.im) + " Z";
}

std::string points_text(const std::vector<Cpx>& points) {
  std::string out;
  for (const Cpx& p : points) out += (out.empty() ? "" : " ") + num(p.re) + "," + num(p.im);
  return out;
}

constexpr double kPi = 3.14159265358979;
constexpr double kTitleBand = 44;        // the heading's band at the top of the page
constexpr double kLegendGap = 10;        // between the chart's labels and the legend
constexpr double kGridLabelSize = 10;
constexpr double kRimOffset = 1.075;     // the rim's reactance values, beyond the unit circle
constexpr double kOutsideMark = 0.965;   // a point outside the chart, drawn at the rim
constexpr double kArrowLength = 0.05, kArrowHalfWidth = 0.022;
constexpr double kLocusSamples = 180;    // points of a circle's stroke kept clear of labels
constexpr double kLabelRim = 0.94;       // a circle's number is anchored inside this radius
constexpr double kCrowded = 0.4;         // a family within a fifth of the chart's width is crowded
constexpr double kInsetSide = 300;       // pixels
constexpr double kInsetMargin = 1.25;    // the inset's square around its circles
constexpr double kClose = 16;            // pixels: two arcs closer than this cannot both be numbered

// The page point of a reflection.
std::pair<double, double> page(Cpx p) { return {page_x(p), page_y(p)}; }

double magnitude(Cpx p) { return maths::hypot(p.re, p.im); }

bool outside(Cpx p) { return magnitude(p) > 1 + kPointRadius; }

// An arrowhead at `end`, pointing from `from` to it, stopping short by `back`.
std::vector<Cpx> arrow_head(Cpx from, Cpx end, double back) {
  const double dx = end.re - from.re, dy = end.im - from.im, n = maths::hypot(dx, dy);
  if (!(n > 0)) return {};
  const double ux = dx / n, uy = dy / n;
  const Cpx e = {end.re - back * ux, end.im - back * uy};
  return {{e.re, e.im},
          {e.re - kArrowLength * ux - kArrowHalfWidth * uy, e.im - kArrowLength * uy + kArrowHalfWidth * ux},
          {e.re - kArrowLength * ux + kArrowHalfWidth * uy, e.im - kArrowLength * uy - kArrowHalfWidth * ux}};
}

}  // namespace

SmithChart::SmithChart(std::string heading, Grid grid) : heading_(std::move(heading)), grid_(grid) {}

void SmithChart::unstable_side(Cpx centre, double r, bool inside) {
  shades_.push_back({centre, r, inside});
}

void SmithChart::locus(Cpx centre, double r, std::string title, Family f, std::string label) {
  loci_.push_back({centre, r, std::move(title), std::move(label), f});
}

void SmithChart::point(Cpx p, std::string title, Family f, std::string label) {
  points_.push_back({p, std::move(title), std::move(label), f});
}

void SmithChart::path(const std::vector<Cpx>& points, std::string title, Family f, bool arrow) {
  paths_.push_back({points, std::move(title), f, arrow});
}

void SmithChart::legend(Family f, std::string text) { legend_.push_back({true, f, 0, std::move(text)}); }

void SmithChart::legend_text(std::string text) {
  legend_.push_back({false, Family::Guide, 0, std::move(text)});
}

void SmithChart::legend_heading(std::string text) {
  legend_.push_back({false, Family::Guide, 0, std::move(text), true});
}

void SmithChart::draw_grid(Svg& svg) const {
  svg.open("g", {{"class", "grid"}, {"clip-path", "url(#unit-circle)"}, {"fill", "none"}});
  const auto grid_family = [&](double sign, const char* colour, const char* dash) {
    Attrs base = {{"stroke", colour}, {"stroke-width", kGridStroke}};
    if (*dash) base.emplace_back("stroke-dasharray", dash);
    for (double v : kGridValues) {
      Attrs a = {{"cx", sign * v / (1 + v)}, {"cy", 0.0}, {"r", 1 / (1 + v)}};
      a.insert(a.end(), base.begin(), base.end());
      svg.element("circle", a);
      for (double s : {1.0, -1.0}) {
        Attrs b = {{"cx", sign}, {"cy", sign * s / v}, {"r", 1 / v}};
        b.insert(b.end(), base.begin(), base.end());
        svg.element("circle", b);
      }
    }
    Attrs axis = {{"x1", -1.0}, {"y1", 0.0}, {"x2", 1.0}, {"y2", 0.0}};
    axis.insert(axis.end(), base.begin(), base.end());
    svg.element("line", axis);
  };
  if (grid_ != Grid::Admittance) grid_family(1, kImpedanceGrid, "");
  if (grid_ != Grid::Impedance) grid_family(-1, kAdmittanceGrid, grid_ == Grid::Both ? "0.012 0.008" : "");
  svg.close();
  svg.element("circle", {{"cx", 0.0}, {"cy", 0.0}, {"r", 1.0}, {"fill", "none"},
                         {"stroke", "#404040"}, {"stroke-width", kRimStroke}});
}

void SmithChart::draw_data(Svg& svg) const {
  if (!shades_.empty()) {
    svg.open("g", {{"class", "unstable"}, {"clip-path", "url(#unit-circle)"}});
    for (const Shade& s : shades_) {
      const std::string d = s.inside ? circle_path(s.c, s.r)
                                     : circle_path({0, 0}, 1) + " " + circle_path(s.c, s.r);
      svg.element("path", {{"d", d}, {"fill", look(Family::Stability).colour},
                           {"fill-opacity", "0.13"}, {"fill-rule", "evenodd"}});
    }
    svg.close();
  }
  svg.open("g", {{"clip-path", "url(#unit-circle)"}});
  for (const Locus& l : loci_) {
    Attrs a = {{"class", "locus"}, {"cx", l.c.re}, {"cy", l.c.im}, {"r", l.r}};
    const Attrs s = line_look(l.f, 0, kLocusStroke);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("circle", a, l.title);
  }
  svg.close();
  for (const Path& p : paths_) {
    Attrs a = {{"class", "path"}, {"points", points_text(p.points)}};
    const Attrs s = line_look(p.f, 0, kLocusStroke * 0.8);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("polyline", a, p.title);
    if (p.arrow && p.points.size() >= 2) {
      // The head stops at the rim of the point it leads to.
      const std::vector<Cpx> head = arrow_head(p.points[p.points.size() - 2], p.points.back(), kPointRadius);
      if (!head.empty()) svg.element("polygon", {{"points", points_text(head)}, {"fill", look(p.f).colour}});
    }
  }
  // A point outside the chart keeps its exact place (hidden beyond the
  // rim) and is shown at the rim with an arrow outward.
  svg.open("g", {{"clip-path", "url(#unit-circle)"}});
  for (const Point& p : points_) {
    if (!outside(p.p)) continue;
    svg.element("circle", {{"class", "point"}, {"cx", p.p.re}, {"cy", p.p.im}, {"r", kPointRadius},
                           {"fill", look(p.f).colour}},
                p.title);
  }
  svg.close();
  for (const Point& p : points_) {
    const Attrs look_of = {{"fill", look(p.f).colour}, {"stroke", "#ffffff"}, {"stroke-width", kPointRadius * 0.3}};
    if (outside(p.p)) {
      const Cpx at = shown_at(p);
      Attrs a = {{"class", "rim-mark"}, {"cx", at.re}, {"cy", at.im}, {"r", kPointRadius}};
      a.insert(a.end(), look_of.begin(), look_of.end());
      svg.element("circle", a);
      const double m = magnitude(p.p);
      const Cpx tip = {p.p.re / m * (kOutsideMark + 0.075), p.p.im / m * (kOutsideMark + 0.075)};
      svg.element("polygon", {{"points", points_text(arrow_head(at, tip, 0))}, {"fill", look(p.f).colour}});
      continue;
    }
    Attrs a = {{"class", "point"}, {"cx", p.p.re}, {"cy", p.p.im}, {"r", kPointRadius}};
    a.insert(a.end(), look_of.begin(), look_of.end());
    svg.element("circle", a, p.title);
  }
}

Cpx SmithChart::shown_at(const Point& p) {
  if (!outside(p.p)) return p.p;
  const double m = magnitude(p.p);
  return {p.p.re / m * kOutsideMark, p.p.im / m * kOutsideMark};
}

// The data kept clear of labels: every point's dot, every circle's and
// path's stroke where it is seen inside the chart.
void SmithChart::keep_data_clear(Labels& labels) const {
  const double dot = kPointRadius * kR + 2;
  for (const Point& p : points_) {
    const auto [x, y] = page(shown_at(p));
    labels.take_mark(x, y, dot);
  }
  const auto inside_chart = [](Cpx p) { return magnitude(p) <= 1.001; };
  for (const Locus& l : loci_) {
    std::vector<std::pair<double, double>> run;
    for (int k = 0; k <= kLocusSamples; ++k) {
      const double a = 2 * kPi * k / kLocusSamples;
      const Cpx on = {l.c.re + l.r * maths::cos(a), l.c.im + l.r * maths::sin(a)};
      if (inside_chart(on)) {
        run.push_back(page(on));
      } else if (!run.empty()) {
        labels.take_stroke(run);
        run.clear();
      }
    }
    labels.take_stroke(run);
  }
  for (const Path& p : paths_) {
    std::vector<std::pair<double, double>> run;
    for (const Cpx& c : p.points) run.push_back(page(c));
    labels.take_stroke(run);
  }
}

// The point labels, then the circles' numbers, then the grid values where
// they are still free. What finds no place is named in `unplaced`.
void SmithChart::draw_labels(Svg& svg, Labels& labels, std::vector<LegendLine>& unplaced) const {
  svg.open("g", {{"class", "labels"}});
  for (const Point& p : points_) {
    if (p.label.empty()) continue;
    const auto [x, y] = page(shown_at(p));
    if (!labels.place(svg, x, y, p.label, {look(p.f).colour, kLabelSize, true})) {
      unplaced.push_back({false, p.f, 0, p.label + ": " + p.title + " (label not placed)"});
    }
  }
  int index = 0;
  for (const Locus& l : loci_) {
    ++index;
    if (l.label.empty()) continue;
    bool crowded = false;
    for (const Crowd& c : crowds()) crowded = crowded || c.f == l.f;
    if (!place_circle_label(svg, labels, l, index) && !crowded) {
      unplaced.push_back({false, l.f, 0, l.title + ": its number " + l.label + " not placed"});
    }
  }
  draw_grid_labels(svg, labels);
  svg.close();
}

// A circle's number on the circle where it is seen inside the chart, at
// one of the angles of its visible arc, each circle starting elsewhere so
// that nested circles spread out.
bool SmithChart::place_circle_label(Svg& svg, Labels& labels, const Locus& l, int index) const {
  // The arc of the circle inside the unit circle: `visible` radians either
  // side of the direction `toward` the chart's centre (the whole circle when
  // it does not cross the rim).
  const double d = magnitude(l.c), radius = std::abs(l.r);
  if (d - radius >= 1 || radius - d >= 1) return true;  // not seen: the legend says so
  const double toward = maths::atan2(-l.c.im, -l.c.re) + (l.r < 0 ? kPi : 0);
  const double cosine = d > 0 && radius > 0 ? (d * d + radius * radius - 1) / (2 * d * radius) : 2;
  const double visible = std::abs(cosine) < 1 ? maths::acos(cosine) : 4;
  const LabelLook look_of = {look(l.f).colour, kLabelSize, true};
  for (int k = 0; k < 48; ++k) {
    const double angle = visible < 3.14 ? toward + visible * (k % 2 ? -1 : 1) * ((k + 1) / 2) / 24.0
                                        : (90 + 25 * index + 7.5 * k) * kPi / 180;
    const Cpx on = {l.c.re + l.r * maths::cos(angle), l.c.im + l.r * maths::sin(angle)};
    if (magnitude(on) > kLabelRim) continue;
    const auto [x, y] = page(on);
    // Beside the circle, outward from its centre first.
    const double out = maths::atan2(-(y - page_y(l.c)), x - page_x(l.c)) * 180 / kPi;
    const std::vector<double> prefer = {out, out + 180, out + 30, out - 30, out + 150, out - 150};
    if (labels.place(svg, x, y, l.label, look_of, prefer)) return true;
  }
  return false;
}

// The grid's values on the real axis and at the rim, where no data is.
void SmithChart::draw_grid_labels(Svg& svg, Labels& labels) const {
  const double sign = grid_ == Grid::Admittance ? -1 : 1;
  const LabelLook look_of = {"#606060", kGridLabelSize, false};
  for (double v : kGridValues) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", v);
    const Cpx on_axis = {sign * (v - 1) / (v + 1), 0};
    labels.place_at(svg, page_x(on_axis), page_y(on_axis) - 8, buf, look_of, false);
    for (double s : {1.0, -1.0}) {
      // The rim point of the reactance (susceptance) v: (jv - 1)/(jv + 1).
      const double d = v * v + 1;
      const Cpx rim = {sign * (v * v - 1) / d, sign * s * 2 * v / d};
      const Cpx at = {rim.re * kRimOffset, rim.im * kRimOffset};
      labels.place_at(svg, page_x(at), page_y(at), std::string(s > 0 ? "" : "-") + "j" + buf, look_of, false);
    }
  }
}

std::vector<SmithChart::Crowd> SmithChart::crowds() const {
  std::vector<Crowd> out;
  for (const Family f : {Family::Gain, Family::Conjugate, Family::Noise}) {
    std::vector<const Locus*> family;
    for (const Locus& l : loci_) {
      if (l.f == f && !l.label.empty()) family.push_back(&l);
    }
    if (family.size() < 2) continue;
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const Locus* l : family) {
      const double r = std::abs(l->r);
      x0 = std::min(x0, std::max(l->c.re - r, -1.0));
      x1 = std::max(x1, std::min(l->c.re + r, 1.0));
      y0 = std::min(y0, std::max(l->c.im - r, -1.0));
      y1 = std::max(y1, std::min(l->c.im + r, 1.0));
    }
    if (x1 > x0 && y1 > y0 && std::max(x1 - x0, y1 - y0) < kCrowded) {
      out.push_back({f, {(x0 + x1) / 2, (y0 + y1) / 2}, kInsetMargin * std::max(x1 - x0, y1 - y0) / 2, 0});
    } else if (const auto slivers = slivers_of(family)) {
      out.push_back({f, slivers->centre, slivers->half, slivers->ray});
    }
  }
  return out;
}

// Large circles that cross the rim side by side (those of a device that is
// not unconditionally stable) are seen as slivers along one edge of the
// chart, farthest apart where each comes nearest the chart's centre. Where
// those nearest points lie within a fifth of the chart and two of them are
// closer than a number's height, the square around them is magnified.
std::optional<SmithChart::Crowd> SmithChart::slivers_of(const std::vector<const Locus*>& family) {
  std::vector<Cpx> nearest;
  for (const Locus* l : family) {
    const double d = magnitude(l->c);
    if (!(d > 0)) return std::nullopt;
    const double k = 1 - std::abs(l->r) / d;
    nearest.push_back({l->c.re * k, l->c.im * k});
    if (magnitude(nearest.back()) > kLabelRim) return std::nullopt;
  }
  double closest = INFINITY;
  for (size_t i = 1; i < nearest.size(); ++i) {
    closest = std::min(closest, maths::hypot(nearest[i].re - nearest[i - 1].re, nearest[i].im - nearest[i - 1].im));
  }
  const Cpx first = nearest.front(), last = nearest.back();
  const double spread = maths::hypot(last.re - first.re, last.im - first.im);
  if (!(closest * kR < kClose) || !(spread > 0) || spread >= kCrowded) return std::nullopt;
  const Locus* l = family.front();
  return Crowd{l->f, {(first.re + last.re) / 2, (first.im + last.im) / 2}, kInsetMargin * spread / 2,
               maths::atan2(first.im - l->c.im, first.re - l->c.re)};
}

void SmithChart::draw_inset(Svg& svg, const Crowd& c, double x, double y, double side) const {
  const double scale = side / (2 * c.half);
  const auto px = [&](Cpx p) { return x + side / 2 + (p.re - c.centre.re) * scale; };
  const auto py = [&](Cpx p) { return y + side / 2 - (p.im - c.centre.im) * scale; };
  const std::string id = std::string("inset-") + look(c.f).name;
  svg.open("defs");
  svg.open("clipPath", {{"id", id}});
  svg.element("rect", {{"x", x}, {"y", y}, {"width", side}, {"height", side}});
  svg.close();
  svg.close();
  svg.text({{"x", x}, {"y", y - 8}, {"font-size", 12.0}, {"font-weight", "bold"}},
           std::string("The ") + look(c.f).name + " circles enlarged " + shown(scale / kR) + " times");
  svg.open("g", {{"class", "inset"}, {"clip-path", "url(#" + id + ")"}});
  svg.element("rect", {{"x", x}, {"y", y}, {"width", side}, {"height", side}, {"fill", "#ffffff"}});
  svg.element("circle", {{"cx", px({0, 0})}, {"cy", py({0, 0})}, {"r", scale}, {"fill", "none"}, {"stroke", "#404040"},
                         {"stroke-width", 1.5}});
  Labels labels(Box{x + 2, y + 2, x + side - 2, y + side - 2});
  std::vector<const Locus*> family;
  for (const Locus& l : loci_) {
    if (l.f != c.f || l.label.empty()) continue;
    family.push_back(&l);
    Attrs a = {{"cx", px(l.c)}, {"cy", py(l.c)}, {"r", std::abs(l.r) * scale}};
    const Attrs s = line_look(l.f, 0, 2);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("circle", a);
    std::vector<std::pair<double, double>> stroke;
    for (int k = 0; k <= kLocusSamples; ++k) {
      const double a2 = 2 * kPi * k / kLocusSamples;
      stroke.emplace_back(px({l.c.re + l.r * maths::cos(a2), 0}), py({0, l.c.im + l.r * maths::sin(a2)}));
    }
    labels.take_stroke(stroke);
  }
  for (const Point& p : points_) {
    const Cpx at = shown_at(p);
    if (px(at) < x + 5 || px(at) > x + side - 5 || py(at) < y + 5 || py(at) > y + side - 5) continue;
    svg.element("circle", {{"class", "dot"}, {"cx", px(at)}, {"cy", py(at)}, {"r", 4.0}, {"fill", look(p.f).colour},
                           {"stroke", "#ffffff"}, {"stroke-width", 1.0}});
    labels.take_mark(px(at), py(at), 5);
  }
  svg.close();
  svg.open("g", {{"class", "inset-labels"}});
  for (const Locus* l : family) {
    const LabelLook look_of = {look(l->f).colour, kLabelSize, true};
    // Every circle tried at the same angles, so that the numbers line up
    // along one ray where there is room, in the circles' order.
    for (int k = 0; k < 24; ++k) {
      const double a = c.ray + (k % 2 ? -1 : 1) * ((k + 1) / 2) * 15 * kPi / 180;
      const double ax = px({l->c.re + l->r * maths::cos(a), 0}), ay = py({0, l->c.im + l->r * maths::sin(a)});
      if (ax < x + 8 || ax > x + side - 8 || ay < y + 8 || ay > y + side - 8) continue;
      const double out = a * 180 / kPi;
      if (labels.place(svg, ax, ay, l->label, look_of, {out, out + 180, out + 30, out - 30})) break;
    }
  }
  svg.close();
  svg.element("rect", {{"x", x}, {"y", y}, {"width", side}, {"height", side}, {"fill", "none"}, {"stroke", "#404040"},
                       {"stroke-width", 1.0}});
}

std::string SmithChart::svg() const {
  Svg svg(kWidth, kHeight, heading_);
  svg.open("defs");
  svg.open("clipPath", {{"id", "unit-circle"}});
  svg.element("circle", {{"cx", 0.0}, {"cy", 0.0}, {"r", 1.0}});
  svg.close();
  svg.close();

  // The plane: grid, shading, circles, paths and points in reflection units.
  svg.open("g", {{"class", "plane"},
                 {"transform", "translate(" + num(kCx) + "," + num(kCy) + ") scale(" + num(kR) +
                                   "," + num(-kR) + ")"}});
  draw_grid(svg);
  draw_data(svg);
  // Each magnified square outlined where it lies on the chart.
  for (const Crowd& c : crowds()) {
    svg.element("rect", {{"class", "inset-region"}, {"x", c.centre.re - c.half}, {"y", c.centre.im - c.half},
                         {"width", 2 * c.half}, {"height", 2 * c.half}, {"fill", "none"}, {"stroke", "#404040"},
                         {"stroke-width", kRimStroke * 0.6}});
  }
  svg.close();

  // The text, upright on the page, beside the data, never on it.
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);
  Labels labels(kLegendX - kLegendGap, kHeight);
  labels.take({0, 0, kWidth, kTitleBand});
  keep_data_clear(labels);
  for (const Crowd& c : crowds()) {
    const Cpx a = {c.centre.re - c.half, c.centre.im - c.half}, b = {c.centre.re + c.half, c.centre.im + c.half};
    labels.take_stroke({page(a), page({b.re, a.im}), page(b), page({a.re, b.im}), page(a)});
  }
  std::vector<LegendLine> legend = legend_;
  std::vector<LegendLine> unplaced;
  draw_labels(svg, labels, unplaced);
  for (const Point& p : points_) {
    if (outside(p.p)) {
      legend.push_back({false, p.f, 0, p.label + " lies outside the chart (|Gamma| = " + shown(magnitude(p.p)) +
                                           "), drawn at its rim"});
    }
  }
  legend.insert(legend.end(), unplaced.begin(), unplaced.end());
  const std::vector<LegendLine> rows = legend_rows(legend, kWidth - kLegendX - kLegendGap);
  double bottom = kLegendY + kLegendStep * static_cast<double>(rows.size()) + kLegendGap;
  draw_legend(svg, kLegendX, kLegendY, kLegendStep, rows);
  // Crowded circles magnified beside the chart, below the legend.
  for (const Crowd& c : crowds()) {
    draw_inset(svg, c, kLegendX, bottom + 24, kInsetSide);
    bottom += kInsetSide + 40;
  }
  svg.grow_to(bottom);
  return svg.str();
}

}  // namespace lk::pictures
