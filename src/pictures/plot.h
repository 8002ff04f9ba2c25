// A plot of computed values against one variable: the data in one group
// <g class="data"> whose transform maps data units to the page (x to the
// right, y up). Inside it:
//   <polyline class="curve" points><title>...</title></polyline>
//       one vertex per computed point, in data units;
//   <circle class="point" cx cy r="0"><title>...</title></circle>
//       a marked value.
// The data group holds the values exactly (9 significant digits); because
// its scale differs in x and y, the visible lines, dots and marks are drawn
// beside it in page units (a stroke scaled by the data transform would be
// thick in one direction and thin in the other). Axes with ticks, the axis
// titles with their units, a legend and end labels of the curves are text
// upright on the page.
//
//   Plot plot("Frequency scan", "normalized frequency Fn", "VSWR");
//   plot.curve({{0.9, 1.8}, {1.0, 1.0}, {1.1, 1.7}}, "VSWR, solution 1", Family::Design);
//   plot.mark_x(1.0, "matching frequency", "matching frequency");
//   pictures::write("scan", plot.svg());
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pictures/style.h"

namespace lk::pictures {

using XY = std::pair<double, double>;

class Plot {
 public:
  Plot(std::string heading, std::string x_title, std::string y_title);

  // A curve through the computed points, titled; `variant` picks a dash
  // pattern to tell several curves of one family apart, `end_label` is
  // written at its right end ("" none). Dots mark each vertex when `dots`.
  void curve(const std::vector<XY>& points, std::string title, Family f, int variant = 0,
             std::string end_label = "", bool dots = true);
  // The last curve drawn in `colour` instead of its family's, with its
  // legend line (a table of many curves).
  void colour_last_curve(const char* colour, std::string legend_text);
  // A marked value, titled, with a short label beside it.
  void point(XY p, std::string title, Family f, std::string label = "");
  // A vertical line at x across the plot (a matching, operating or cutoff
  // frequency), labelled at its top; titled when `title` is not empty (then
  // it is a <line class="mark"> in the data group).
  void mark_x(double x, std::string label, std::string title = "", Family f = Family::Guide);
  // A horizontal line at y (a limit, a static value).
  void mark_y(double y, std::string label, std::string title = "", Family f = Family::Guide);
  // Fixed axis ranges; without them the ranges are those of the data,
  // rounded out to the ticks. Curves outside a fixed range are clipped on
  // the page (the data group keeps every value).
  void x_range(double lo, double hi);
  void y_range(double lo, double hi);
  // A line of the legend with the family's mark and the variant's dashes.
  void legend(Family f, std::string text, int variant = 0);
  // A legend line without a mark: a remark, or a bold heading.
  void legend_text(std::string text);
  void legend_heading(std::string text);

  std::string svg() const;

 private:
  struct Curve {
    std::vector<XY> points;
    std::string title, end_label;
    Family f;
    int variant;
    bool dots;
    const char* colour = nullptr;  // instead of the family's
    const char* ink() const { return colour ? colour : look(f).colour; }
  };
  struct Point {
    XY p;
    std::string title, label;
    Family f;
  };
  struct Mark {
    bool vertical;
    double at;
    std::string label, title;
    Family f;
  };
  struct Frame;
  Frame frame() const;
  void draw_axes(Svg& svg, const Frame& f, Labels& labels) const;
  void draw_data(Svg& svg, const Frame& f) const;
  void draw_ink(Svg& svg, const Frame& f, Labels& labels) const;
  void draw_labels(Svg& svg, const Frame& f, Labels& labels, std::vector<LegendLine>& unplaced) const;

  std::string heading_, x_title_, y_title_;
  std::vector<Curve> curves_;
  std::vector<Point> points_;
  std::vector<Mark> marks_;
  std::vector<LegendLine> legend_;
  bool x_fixed_ = false, y_fixed_ = false;
  double x_lo_ = 0, x_hi_ = 1, y_lo_ = 0, y_hi_ = 1;
};

// Tick positions for a range: about `count` round steps (1, 2 or 5 times a
// power of ten) covering [lo, hi]; the range is widened to whole ticks.
std::vector<double> ticks(double& lo, double& hi, int count = 6);

}  // namespace lk::pictures
