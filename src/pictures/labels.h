// The placing of every picture's labels: each label goes to the first free
// of a few candidate positions around its anchor (nearest first), so that no
// label's box overlaps another label, a point mark, a drawn circle's or
// curve's stroke, or the page's edge. A label placed away from its anchor
// gets a leader line back to it, which crosses no other label and nothing
// taken as a block (a conductor), and which later labels keep clear of. A
// label that finds no free place is not drawn: the caller names it in the
// legend instead.
//
//   Labels labels(page_width, page_height);
//   labels.take(title_box);                      // text drawn elsewhere
//   labels.take_mark(x, y, 5);                   // a point mark
//   labels.take_block(strip_box);                // no label on it, no leader across it
//   labels.take_stroke(curve_points);            // a drawn line, page units
//   if (!labels.place(svg, x, y, "C", {colour})) legend.push_back(...);
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "pictures/svg.h"

namespace lk::pictures {

// A rectangle of the page.
struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The look of a label.
struct LabelLook {
  const char* colour = "#000000";
  double size = 12;
  bool bold = false;
};

class Labels {
 public:
  Labels(double width, double height) : page_{0, 0, width, height} {}
  // Labels kept within a part of the page (an inset).
  explicit Labels(const Box& area) : page_(area) {}

  // The box of a text of `chars` characters centred at (x, y), page units,
  // in the given font size (an average glyph is taken as 0.62 of the size).
  static Box text_box(double x, double y, size_t chars, double size);

  void take(const Box& b) { taken_.push_back(b); }
  // Taken, and never crossed by a leader line.
  void take_block(const Box& b) {
    take(b);
    blocks_.push_back(b);
  }
  void take_mark(double x, double y, double radius) { take({x - radius, y - radius, x + radius, y + radius}); }
  // A drawn line through the given page points, kept clear along its length.
  void take_stroke(const std::vector<std::pair<double, double>>& points);

  // The box lies on the page and touches nothing taken.
  bool free(const Box& b) const;

  // Places `text` at the first free candidate around the anchor (ax, ay):
  // rings of positions at growing distance, the nearest first, the
  // directions in `prefer`'s order of angles (degrees, 0 to the right,
  // counter-clockwise on the page) when given. Beyond the first ring a
  // leader line leads back to the anchor (none when `leader` is false: a
  // name of the region around the anchor). Draws the label (on a white box)
  // and takes its place; false, drawing nothing, when no place is free.
  bool place(Svg& svg, double ax, double ay, const std::string& text, const LabelLook& look,
             const std::vector<double>& prefer = {}, bool leader = true);
  // Draws `text` centred at (x, y) only if its box is free there.
  bool place_at(Svg& svg, double x, double y, const std::string& text, const LabelLook& look,
                bool white_box = true);

 private:
  void draw(Svg& svg, double x, double y, const std::string& text, const LabelLook& look, bool white_box);
  Box page_;
  // A straight leader from (x1, y1) to (x2, y2) crosses a block or a label.
  bool blocked(double x1, double y1, double x2, double y2) const;
  std::vector<Box> taken_;
  std::vector<Box> blocks_;  // the labels drawn and the blocks taken
  std::vector<std::pair<double, double>> stroke_;  // sampled every few pixels
};

}  // namespace lk::pictures
