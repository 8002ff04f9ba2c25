// A Smith chart: the reflection plane in one group <g class="plane"> whose
// transform maps reflection coordinates to the page (real part to the
// right, imaginary part up, the unit circle of radius 1), with the grid of
// resistance and reactance (or conductance and susceptance) circles at 0.2,
// 0.5, 1, 2 and 5 clipped to the unit circle. Inside the plane:
//   <circle class="locus" cx cy r><title>...</title></circle>  a computed circle
//   <circle class="point" cx cy r><title>...</title></circle>  a computed point
//                                                  (cx, cy its value; r the dot)
//   <polyline class="path" points><title>...</title></polyline> a path of points
// Stroke widths are in plane units. Every text (the circle numbers, the
// point labels, the grid values, the legend) is drawn outside the flipped
// plane so that it reads upright.
//
//   SmithChart chart("Gamma-L plane");
//   chart.locus({0.2, 0.1}, 0.5, "gain circle 1", Family::Gain, "1");
//   chart.point({0.3, -0.2}, "Gamma-L: conjugate design", Family::Design, "C");
//   chart.legend(Family::Gain, "1  gp = 12.3 dB");
//   pictures::write("load-plane", chart.svg());
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pictures/style.h"

namespace lk::pictures {

// A point of the reflection plane.
struct Cpx {
  double re;
  double im;
};

class SmithChart {
 public:
  enum class Grid { Impedance, Admittance, Both };
  explicit SmithChart(std::string heading, Grid grid = Grid::Impedance);

  // The unstable side of a stability circle shaded (inside the circle or
  // outside it), within the unit circle.
  void unstable_side(Cpx centre, double r, bool inside);
  // A computed circle, titled; `label` (e.g. the circle's number as printed)
  // is written beside it where it is visible inside the chart.
  void locus(Cpx centre, double r, std::string title, Family f, std::string label = "");
  // A computed point, titled, with a short label beside it.
  void point(Cpx p, std::string title, Family f, std::string label = "");
  // A path through the given points (a search's steps, a line's turn, a
  // move), titled; with an arrowhead at its end when `arrow`.
  void path(const std::vector<Cpx>& points, std::string title, Family f, bool arrow = false);
  // A line of the legend, with the family's mark.
  void legend(Family f, std::string text);
  // A legend line without a mark: a remark, or a bold heading.
  void legend_text(std::string text);
  void legend_heading(std::string text);

  std::string svg() const;

 private:
  struct Locus {
    Cpx c;
    double r;
    std::string title, label;
    Family f;
  };
  struct Point {
    Cpx p;
    std::string title, label;
    Family f;
  };
  struct Path {
    std::vector<Cpx> points;
    std::string title;
    Family f;
    bool arrow;
  };
  struct Shade {
    Cpx c;
    double r;
    bool inside;
  };
  void draw_grid(Svg& svg) const;
  void draw_data(Svg& svg) const;
  void keep_data_clear(Labels& labels) const;
  void draw_labels(Svg& svg, Labels& labels, std::vector<LegendLine>& unplaced) const;
  bool place_circle_label(Svg& svg, Labels& labels, const Locus& l, int index) const;
  void draw_grid_labels(Svg& svg, Labels& labels) const;
  // The families whose circles crowd a small part of the chart, each with
  // the square of the plane it covers (centre and half side) and the
  // direction (radians, from each circle's centre) along which its numbers
  // are tried first.
  struct Crowd {
    Family f;
    Cpx centre;
    double half;
    double ray;
  };
  std::vector<Crowd> crowds() const;
  static std::optional<Crowd> slivers_of(const std::vector<const Locus*>& family);
  // An inset of the page at (x, y), side `side`, that magnifies a crowd's
  // square with its own numbered circles.
  void draw_inset(Svg& svg, const Crowd& c, double x, double y, double side) const;
  // Where a point is seen: itself, or the rim for a point outside the chart.
  static Cpx shown_at(const Point& p);

  std::string heading_;
  Grid grid_;
  std::vector<Shade> shades_;
  std::vector<Locus> loci_;
  std::vector<Point> points_;
  std::vector<Path> paths_;
  std::vector<LegendLine> legend_;
};

}  // namespace lk::pictures
