/*
 * Gathers shades, circles, paths, points and legend lines, and lays them out on one SVG page when
 * svg() is called. Geometry goes into a group in reflection units, whose transform flips and
 * scales it to the page; text is written afterwards in page pixels, because the flip would mirror
 * it. One Placer is shared by the labels, so the order decides which gets the room: heading and
 * legend, grid values, dots, point labels, then circle labels. Point and circle labels that find
 * no free place are left out, while the titles stay on the shapes.
 */
#include "pictures/smith.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "pictures/maths.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

// The page: the chart's centre and radius in pixels, the legend to its right.
constexpr double kWidth = 900, kHeight = 640;
constexpr double kCx = 310, kCy = 340, kR = 260;
constexpr double kLegendX = 610, kLegendY = 78, kLegendStep = 17;
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};
// Stroke widths in plane units (the unit circle has radius 1).
constexpr double kGridStroke = 0.0025, kRimStroke = 0.006, kLocusStroke = 0.008;
constexpr double kPointRadius = 0.016;
constexpr double kLabelSize = 12;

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

// A label: a white box behind the text, so that grid lines do not cross it.
void label(Svg& svg, double x, double y, const std::string& text, const char* colour,
           double size, bool bold) {
  const Placer::Box b = Placer::text_box(x, y, text.size(), size);
  svg.element("rect", {{"x", b.x0}, {"y", b.y0}, {"width", b.x1 - b.x0}, {"height", b.y1 - b.y0},
                       {"fill", "#ffffff"}, {"fill-opacity", "0.85"}});
  Attrs a = {{"x", x}, {"y", y + size * 0.35}, {"text-anchor", "middle"}, {"font-size", size},
             {"fill", colour}};
  if (bold) a.emplace_back("font-weight", "bold");
  svg.text(a, text);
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

std::string SmithChart::svg() const {
  Svg svg(kWidth, kHeight, heading_);
  Placer placer;
  svg.open("defs");
  svg.open("clipPath", {{"id", "unit-circle"}});
  svg.element("circle", {{"cx", 0.0}, {"cy", 0.0}, {"r", 1.0}});
  svg.close();
  svg.close();

  // The plane: grid, shading, circles, paths and points in reflection units.
  svg.open("g", {{"class", "plane"},
                 {"transform", "translate(" + num(kCx) + "," + num(kCy) + ") scale(" + num(kR) +
                                   "," + num(-kR) + ")"}});
  svg.open("g", {{"class", "grid"}, {"clip-path", "url(#unit-circle)"}, {"fill", "none"}});
  const auto grid_family = [&](double sign, const char* colour, const char* dash) {
    Attrs base = {{"stroke", colour}, {"stroke-width", kGridStroke}};
    if (*dash) base.emplace_back("stroke-dasharray", dash);
    for (double v : kGridValues) {
      // Constant resistance v: the circle runs through (v - 1)/(v + 1) and 1 on the axis, so v = 1
      // gives centre 0.5, radius 0.5. With sign -1 the whole family is mirrored to meet at -1,
      // which gives the admittance grid.
      Attrs a = {{"cx", sign * v / (1 + v)}, {"cy", 0.0}, {"r", 1 / (1 + v)}};
      a.insert(a.end(), base.begin(), base.end());
      svg.element("circle", a);
      for (double s : {1.0, -1.0}) {
        // Constant reactance: centre (1, s/v), radius 1/v. Whole circles are drawn and the group's
        // clip path leaves the arc inside the chart.
        Attrs b = {{"cx", sign}, {"cy", sign * s / v}, {"r", 1 / v}};
        b.insert(b.end(), base.begin(), base.end());
        svg.element("circle", b);
      }
    }
    Attrs axis = {{"x1", -1.0}, {"y1", 0.0}, {"x2", 1.0}, {"y2", 0.0}};
    axis.insert(axis.end(), base.begin(), base.end());
    svg.element("line", axis);
  };
  if (grid_ != Grid::Admittance) grid_family(1, "#a0a0a0", "");
  if (grid_ != Grid::Impedance) grid_family(-1, "#8fa8c0", grid_ == Grid::Both ? "0.012 0.008" : "");
  svg.close();
  // Outside the clipped group, which would cut away the outer half of this stroke.
  svg.element("circle", {{"cx", 0.0}, {"cy", 0.0}, {"r", 1.0}, {"fill", "none"},
                         {"stroke", "#404040"}, {"stroke-width", kRimStroke}});

  if (!shades_.empty()) {
    svg.open("g", {{"class", "unstable"}, {"clip-path", "url(#unit-circle)"}});
    for (const Shade& s : shades_) {
      // Even-odd filling shades what lies in exactly one of the outlines: the circle alone, or the
      // unit circle less the circle. The clip removes any part of the circle beyond the rim, which
      // would otherwise be shaded too.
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
      const Cpx end = p.points.back();
      const Cpx b = p.points[p.points.size() - 2];
      const double dx = end.re - b.re, dy = end.im - b.im, n = maths::hypot(dx, dy);
      // A repeated last vertex gives no direction, so no head is drawn and nothing is divided by
      // zero.
      if (n > 0) {
        // The head stops at the rim of the point it leads to.
        const double ux = dx / n, uy = dy / n, len = 0.05, half = 0.022;
        const Cpx e = {end.re - kPointRadius * ux, end.im - kPointRadius * uy};
        // Tip, then the two back corners, set off by half across the direction: a path running
        // right to (0.5, 0) has its tip at (0.484, 0) and corners at (0.434, 0.022) and (0.434,
        // -0.022).
        const std::vector<Cpx> head = {{e.re, e.im},
                                       {e.re - len * ux - half * uy, e.im - len * uy + half * ux},
                                       {e.re - len * ux + half * uy, e.im - len * uy - half * ux}};
        svg.element("polygon", {{"points", points_text(head)}, {"fill", look(p.f).colour}});
      }
    }
  }
  for (const Point& p : points_) {
    svg.element("circle", {{"class", "point"}, {"cx", p.p.re}, {"cy", p.p.im}, {"r", kPointRadius},
                           {"fill", look(p.f).colour}, {"stroke", "#ffffff"},
                           {"stroke-width", kPointRadius * 0.3}},
                p.title);
  }
  svg.close();

  // The text, upright on the page. The grid values first, then the point
  // labels, then the circle numbers, each where it finds a free place.
  svg.open("g", {{"class", "labels"}});
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);
  placer.take({0, 0, kWidth, 44});
  placer.take({kLegendX - 10, kLegendY - 20, kWidth, kHeight});
  const double sign = grid_ == Grid::Admittance ? -1 : 1;
  for (double v : kGridValues) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", v);
    // Where circle v crosses the axis: 0.2 lies at -0.667, 1 at the centre. With both grids the
    // numbers are those of the impedance grid.
    const Cpx on_axis = {sign * (v - 1) / (v + 1), 0};
    const double x = page_x(on_axis), y = page_y(on_axis) - 8;
    placer.take(Placer::text_box(x, y, std::strlen(buf), 10));
    svg.text({{"x", x}, {"y", y + 3.5}, {"text-anchor", "middle"}, {"font-size", 10.0},
              {"fill", "#606060"}},
             buf);
    for (double s : {1.0, -1.0}) {
      // The rim point of the reactance (susceptance) v: (jv - 1)/(jv + 1).
      const double d = v * v + 1;
      // Multiplied out, this is (v*v - 1 + 2jv)/(v*v + 1): v = 2 gives (0.6, 0.8). The admittance
      // point is the same one turned by half a circle, hence sign on both parts.
      const Cpx rim = {sign * (v * v - 1) / d, sign * s * 2 * v / d};
      const Cpx at = {rim.re * 1.075, rim.im * 1.075};
      const std::string t = std::string(s > 0 ? "" : "-") + "j" + buf;
      placer.take(Placer::text_box(page_x(at), page_y(at), t.size(), 10));
      svg.text({{"x", page_x(at)}, {"y", page_y(at) + 3.5}, {"text-anchor", "middle"},
                {"font-size", 10.0}, {"fill", "#606060"}},
               t);
    }
  }
  // Every dot is reserved before the first label is placed, or a label could cover a dot that
  // comes later in the list.
  for (const Point& p : points_) {
    placer.take(Placer::text_box(page_x(p.p), page_y(p.p), 1, 8));
  }
  for (const Point& p : points_) {
    if (p.label.empty()) continue;
    const double offsets[][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {0, -1.3}, {0, 1.3},
                                 {1.8, 0}, {-1.8, 0}, {2, -2}, {-2, 2}, {2, 2}, {-2, -2}};
    // Half the estimated text width plus 8 pixels: three characters give 18.8, so the first try is
    // centred 18.8 pixels right of the dot and 10 above it.
    const double w = 0.6 * kLabelSize * static_cast<double>(p.label.size()) / 2 + 8;
    for (const auto& o : offsets) {
      const double x = page_x(p.p) + o[0] * w, y = page_y(p.p) + o[1] * 10;
      const Placer::Box b = Placer::text_box(x, y, p.label.size(), kLabelSize);
      if (!placer.free(b) || b.x0 < 0 || b.x1 > kLegendX - 10) continue;
      placer.take(b);
      label(svg, x, y, p.label, look(p.f).colour, kLabelSize, true);
      break;
    }
  }
  int index = 0;
  for (const Locus& l : loci_) {
    // Counted for unlabelled circles too, so the starting angle used for a full circle depends
    // only on its place in the list.
    ++index;
    if (l.label.empty()) continue;
    // Candidate places on the circle, visible inside the chart, starting at
    // a different angle for each circle so that nested circles spread out;
    // where the circle is crowded, farther out on a leader line.
    // The arc of the circle inside the unit circle: `visible` radians
    // either side of the direction `toward` the chart's centre (the whole
    // circle when it does not cross the rim).
    const double d = maths::hypot(l.c.re, l.c.im), radius = std::abs(l.r);
    const double toward = maths::atan2(-l.c.im, -l.c.re) + (l.r < 0 ? 3.14159265358979 : 0);
    // Law of cosines for the triangle of chart centre, circle centre and rim crossing (side 1).
    // With d = 1 and radius 1 it gives 0.5, so 60 degrees either side are visible. The 2 marks a
    // circle of no radius or one centred on the chart, and 4 lies above pi, so both lead to the
    // full-turn search.
    const double cosine = d > 0 && radius > 0 ? (d * d + radius * radius - 1) / (2 * d * radius) : 2;
    const double visible = std::abs(cosine) < 1 ? maths::acos(cosine) : 4;
    // First away from every other circle's line, then anywhere free.
    const auto clear_of_others = [&](Cpx at) {
      for (const Locus& o : loci_) {
        if (&o == &l) continue;
        if (std::abs(maths::hypot(at.re - o.c.re, at.im - o.c.im) - std::abs(o.r)) < 0.03) return false;
      }
      return true;
    };
    bool placed = false;
    // Five distances, each 0.045 apart, are tried clear of the other circles, then the same five
    // without that demand.
    for (int attempt = 0; attempt < 10 && !placed; ++attempt) {
      const bool strict = attempt < 5;
      const int out = attempt % 5;
      const double reach = l.r + 0.045 * out;
      for (int k = 0; k < 48; ++k) {
        // Integer division makes the steps 0, -1, +1, -2, +2 up to -24 twenty-fourths of visible,
        // so places near the middle of the arc come first. For a full circle, 48 steps of 7.5
        // degrees make one turn, beginning at 115 degrees for the first circle and 140 for the
        // second.
        const double angle = visible < 3.14 ? toward + visible * (k % 2 ? -1 : 1) * ((k + 1) / 2) / 24.0
                                            : (90 + 25 * index + 7.5 * k) * 3.14159265358979 / 180;
        const Cpx on = {l.c.re + reach * maths::cos(angle), l.c.im + reach * maths::sin(angle)};
        if (maths::hypot(on.re, on.im) > 0.94 || (strict && !clear_of_others(on))) continue;
        const double x = page_x(on), y = page_y(on);
        const Placer::Box b = Placer::text_box(x, y, l.label.size(), kLabelSize);
        if (!placer.free(b)) continue;
        placer.take(b);
        if (out > 0) {
          const Cpx from = {l.c.re + l.r * maths::cos(angle), l.c.im + l.r * maths::sin(angle)};
          // gap is a fraction of the leader's length, so the line stops 7 pixels short of the
          // label's centre; even the nearest leader, 0.045 * 260 = 11.7 pixels, is longer than
          // that.
          const double gap = 7 / maths::hypot(x - page_x(from), y - page_y(from));
          svg.element("line", {{"x1", page_x(from)}, {"y1", page_y(from)},
                               {"x2", x + (page_x(from) - x) * gap}, {"y2", y + (page_y(from) - y) * gap},
                               {"stroke", look(l.f).colour}, {"stroke-width", 0.8}});
        }
        label(svg, x, y, l.label, look(l.f).colour, kLabelSize, true);
        placed = true;
        break;
      }
    }
  }
  svg.close();

  draw_legend(svg, kLegendX, kLegendY, kLegendStep, legend_);
  return svg.str();
}

}  // namespace lk::pictures
