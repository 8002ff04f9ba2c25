// The look shared by every picture: one colour and line pattern per family
// of curves (dark enough to tell apart when printed in grey), and the
// legends (labels are placed by labels.h).
#pragma once

#include <string>
#include <vector>

#include "pictures/labels.h"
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
Attrs line_look(Family f, int variant, double width, const char* colour = nullptr);

// Colours to tell apart the many curves of one table (ten, each distinct
// from its neighbours), by index.
const char* table_colour(int index);

// A legend: each line the family's mark (a short line in its look) and the
// text, or a text without mark (bold when a heading), `step` pixels apart
// from (x, y).
struct LegendLine {
  bool marked;
  Family f;
  int variant;
  std::string text;
  bool heading = false;
  const char* colour = nullptr;  // the mark's colour instead of the family's
};
void draw_legend(Svg& svg, double x, double y, double step, const std::vector<LegendLine>& lines);

// The legend's lines as rows no wider than `width` pixels: a longer line
// goes on in a row of its own, indented, broken at a blank.
std::vector<LegendLine> legend_rows(const std::vector<LegendLine>& lines, double width);
// The page box of each row of a legend drawn as draw_legend draws it.
std::vector<Box> legend_boxes(double x, double y, double step, const std::vector<LegendLine>& rows);

}  // namespace lk::pictures
