// The look shared by every picture: one colour and line pattern per family
// of curves (dark enough to tell apart when printed in grey), and the
// placing of labels so that they do not sit on top of each other.
#pragma once

#include <string>
#include <vector>

#include "pictures/svg.h"

namespace lk::pictures {

// A family of curves and points; each has its own colour and dash pattern.
enum class Family {
  Stability,  // stability circles and the unstable sides
  Gain,       // constant-gain circles, gain curves
  Conjugate,  // Gamma-in conjugate circles
  Noise,      // noise-figure circles
  Design,     // design points, loads, inputs, the paths between them
  Line,       // a line's constant |Gamma| circle, S-parameter circles
  Second,     // a second solution, a second quantity
  Guide,      // the marks of a frequency or a limit
};

struct Look {
  const char* colour;
  const char* dash;  // stroke-dasharray in multiples of the stroke width ("" solid)
  const char* name;  // the family's word in a legend
};
const Look& look(Family f);

// A dash pattern scaled to a stroke width (e.g. "6 3" at width 0.008 gives
// "0.048 0.024"); "" stays solid.
std::string dash_for(Family f, double width);

// Dash patterns to tell apart several curves of one family, by index.
const char* variant_dash(int index);

// The stroke of a family's line of the given width (in the units where it
// is drawn): colour, the family's dashes, or a variant's dashes (1, 2, ...:
// several curves of one family told apart; 0 the family's own).
Attrs line_look(Family f, int variant, double width);

// A legend: each line the family's mark (a short line in its look) and the
// text, or a text without mark (bold when a heading), `step` pixels apart
// from (x, y).
struct LegendLine {
  bool marked;
  Family f;
  int variant;
  std::string text;
  bool heading = false;
};
void draw_legend(Svg& svg, double x, double y, double step, const std::vector<LegendLine>& lines);

// Rectangles already taken on the page; a label goes to the first candidate
// position whose box is free.
class Placer {
 public:
  struct Box {
    double x0, y0, x1, y1;
  };
  void take(Box b) { taken_.push_back(b); }
  bool free(const Box& b) const;
  // The box of a text of n characters centred at (x, y) (page units) with
  // the given font size.
  static Box text_box(double x, double y, size_t chars, double size);

 private:
  std::vector<Box> taken_;
};

}  // namespace lk::pictures
