/*
 * Collects the parts of a section in lists, in the caller's own lengths, and turns them into SVG
 * text when svg() is called. That call derives one scale and origin from the shapes and notes,
 * then draws shapes, dimension arrows, labels and captions in that order. One Labels object is
 * told of the title, the conductors and the arrows before the first label is placed, so that
 * labels keep clear of them. Labels that find no room end up in an extra caption line. Rendering
 * leaves the lists unchanged, so a caption can be added later and the section rendered again.
 */
#include "pictures/section.h"

#include <algorithm>
#include <cmath>

#include "pictures/maths.h"
#include "pictures/labels.h"
#include "pictures/style.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

constexpr double kWidth = 900;
// Less kMargin on both sides, the drawing gets at most 580 by 160 pixels. kBottom is the lowest
// the section may reach; a flat one ends higher.
constexpr double kLeft = 90, kRight = 810, kTop = 80, kBottom = 380;
constexpr double kCaptionStep = 18, kCaptionSize = 14;
constexpr double kMargin = 70;          // room for the dimension arrows around the drawing
constexpr double kTitleBand = 44;
constexpr double kLabelSize = 13;
constexpr double kThinnestMetal = 2;    // pixels: a thin strip stays visible
// Two 8-pixel arrowheads, one at each end, already take 16 pixels of the line.
constexpr double kRoomyArrow = 18;      // shorter arrows point in from outside
constexpr double kOutsideArrow = 16;
const char* const kMetal = "#505050";
const char* const kDielectric = "#f3d9a4";
const char* const kDielectricEdge = "#a0782a";

}  // namespace

CrossSection::CrossSection(std::string heading) : heading_(std::move(heading)) {}

// Shapes of every kind share one list, told apart by `kind`, so layout() measures them together
// and draw_shapes() sorts them into passes.
void CrossSection::metal(double x, double y, double w, double h) { rects_.push_back({x, y, w, h, 0, ""}); }

void CrossSection::dielectric(double x, double y, double w, double h, std::string label) {
  rects_.push_back({x, y, w, h, 1, std::move(label)});
}

void CrossSection::outline(double x, double y, double w, double h, bool dashed) {
  rects_.push_back({x, y, w, h, dashed ? 3 : 2, ""});
}

// The ends may be given in either order. The smaller is stored first, because draw_dimension()
// relies on it to put outside arrows on the outer side of each end.
void CrossSection::dimension_h(double x1, double x2, double y, std::string label, double offset) {
  dims_.push_back({true, std::min(x1, x2), std::max(x1, x2), y, std::move(label), offset});
}

void CrossSection::dimension_v(double y1, double y2, double x, std::string label, double offset) {
  dims_.push_back({false, std::min(y1, y2), std::max(y1, y2), x, std::move(label), offset});
}

// A note's place counts in the extent, so one far from the shapes shrinks the whole drawing.
// Dimensions and captions do not count.
void CrossSection::note(double x, double y, std::string text) { notes_.push_back({x, y, std::move(text)}); }

void CrossSection::caption(std::string line) { caption_.push_back(std::move(line)); }

// The drawing's scale and place on the page, from the extent of its parts.
struct CrossSection::Layout {
  double scale, ox, oy, bottom, height;
  double px(double x) const { return ox + scale * x; }
  // Minus, because y grows upward in the section but downward on the page.
  double py(double y) const { return oy - scale * y; }
  // The upper edge r.y + r.h becomes the smaller page y, which keeps y0 <= y1 for a height that is
  // not negative.
  Box box(const Rect& r) const { return {px(r.x), py(r.y + r.h), px(r.x + r.w), py(r.y)}; }
  // Where a part is drawn: a conductor thinner than two pixels two pixels
  // thick about its middle, anything at least a pixel wide.
  Box drawn(const Rect& r) const {
    Box b = box(r);
    if (r.kind == 0 && b.y1 - b.y0 < kThinnestMetal) {
      // At 96.67 pixels per unit a strip 0.01 thick would be 0.97 pixels; it is drawn from 1 pixel
      // above its middle to 1 below.
      const double middle = (b.y0 + b.y1) / 2;
      b.y0 = middle - kThinnestMetal / 2;
      b.y1 = middle + kThinnestMetal / 2;
    }
    // Unlike the thickness, the width grows to the right only; the left edge stays true.
    b.x1 = std::max(b.x1, b.x0 + 1);
    return b;
  }
};

CrossSection::Layout CrossSection::layout() const {
  // Starting from infinities, the first point seen sets all four limits. If x0 is still infinite
  // afterwards, there was nothing to measure and a unit square stands in.
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  const auto see = [&](double x, double y) {
    x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y);
  };
  for (const Rect& r : rects_) { see(r.x, r.y); see(r.x + r.w, r.y + r.h); }
  for (const Note& n : notes_) see(n.x, n.y);
  if (!std::isfinite(x0)) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  // An extent of zero, such as a single note, would divide by zero in the scale below.
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  Layout l{};
  // The tighter direction decides. A section 6 wide and 0.695 high gives min(580 / 6, 160 / 0.695)
  // = min(96.67, 230.2), so 96.67 pixels per unit both ways.
  l.scale = std::min((kRight - kLeft - 2 * kMargin) / (x1 - x0), (kBottom - kTop - 2 * kMargin) / (y1 - y0));
  l.ox = (kLeft + kRight) / 2 - l.scale * (x0 + x1) / 2;
  // A flat section leaves no empty band: the page ends below its drawing.
  l.bottom = kTop + 2 * kMargin + l.scale * (y1 - y0);
  // Centres the extent between kTop and bottom, which leaves exactly kMargin above and below it.
  l.oy = (kTop + l.bottom) / 2 + l.scale * (y0 + y1) / 2;
  // Counts only the captions known now; svg() may add one more line for unplaced labels.
  l.height = l.bottom + 30 + kCaptionStep * static_cast<double>(caption_.size()) + 10;
  return l;
}

// Dielectric below, metal above, outlines on top.
void CrossSection::draw_shapes(Svg& svg, const Layout& l) const {
  svg.open("g", {{"class", "section"}});
  for (int pass : {1, 0, 2}) {
    for (const Rect& r : rects_) {
      // Solid and dashed outlines share the last pass; within a pass the order of the calls
      // decides what lies on top.
      const int kind = r.kind >= 2 ? 2 : r.kind;
      if (kind != pass) continue;
      const Box b = l.drawn(r);
      Attrs a = {{"x", b.x0}, {"y", b.y0}, {"width", b.x1 - b.x0}, {"height", b.y1 - b.y0}};
      if (r.kind == 0) { a.emplace_back("fill", kMetal); }
      else if (r.kind == 1) { a.emplace_back("fill", "url(#dielectric-hatch)"); a.emplace_back("stroke", kDielectricEdge); a.emplace_back("stroke-width", 1.0); }
      else {
        a.emplace_back("fill", "none"); a.emplace_back("stroke", "#000000"); a.emplace_back("stroke-width", 1.5);
        if (r.kind == 3) a.emplace_back("stroke-dasharray", "6 4");
      }
      svg.element("rect", a);
    }
  }
  svg.close();
}

// A dimension's arrow and extension lines; its page ends in `a` and `b`.
void CrossSection::draw_dimension(Svg& svg, const Layout& l, const Dim& d, XYPair& a, XYPair& b) const {
  double ax, ay, bx, by;
  // End a is the left or the upper one on the page, end b the right or the lower one. A positive
  // offset moves the arrow up or to the right.
  if (d.horizontal) { ax = l.px(d.a); bx = l.px(d.b); ay = by = l.py(d.at) - d.offset; }
  else { ay = l.py(d.b); by = l.py(d.a); ax = bx = l.px(d.at) + d.offset; }
  // Extension lines from the measured edges to the arrow.
  if (d.horizontal) {
    for (double x : {ax, bx}) svg.element("line", {{"x1", x}, {"y1", l.py(d.at)}, {"x2", x}, {"y2", ay - (d.offset > 0 ? 4 : -4)}, {"stroke", "#808080"}, {"stroke-width", 0.8}});
  } else {
    for (double y : {ay, by}) svg.element("line", {{"x1", l.px(d.at)}, {"y1", y}, {"x2", ax + (d.offset > 0 ? 4 : -4)}, {"y2", y}, {"stroke", "#808080"}, {"stroke-width", 0.8}});
  }
  const bool roomy = maths::hypot(bx - ax, by - ay) > kRoomyArrow;
  Attrs line = {{"x1", ax}, {"y1", ay}, {"x2", bx}, {"y2", by}, {"stroke", "#000000"}, {"stroke-width", 1.2}};
  if (roomy) { line.emplace_back("marker-start", "url(#arrow-back)"); line.emplace_back("marker-end", "url(#arrow)"); }
  svg.element("line", line);
  if (!roomy) {
    // Too small for arrows inside: arrows pointing in from outside.
    const double ux = d.horizontal ? 1 : 0, uy = d.horizontal ? 0 : 1;
    svg.element("line", {{"x1", ax - kOutsideArrow * ux}, {"y1", ay - kOutsideArrow * uy}, {"x2", ax}, {"y2", ay}, {"stroke", "#000000"}, {"stroke-width", 1.2}, {"marker-end", "url(#arrow)"}});
    svg.element("line", {{"x1", bx + kOutsideArrow * ux}, {"y1", by + kOutsideArrow * uy}, {"x2", bx}, {"y2", by}, {"stroke", "#000000"}, {"stroke-width", 1.2}, {"marker-end", "url(#arrow)"}});
    // The returned ends take in the outside arrows, so the caller reserves their room too. Both
    // move by 16 pixels, so the middle, where the label goes, stays put.
    ax -= kOutsideArrow * ux; ay -= kOutsideArrow * uy; bx += kOutsideArrow * ux; by += kOutsideArrow * uy;
  }
  a = {ax, ay};
  b = {bx, by};
}

// The dielectrics' labels inside them where they fit (else beside them on a
// leader), each dimension's label beside the middle of its arrow, the notes
// at their places. What finds no place goes under the drawing.
void CrossSection::draw_labels(Svg& svg, const Layout& l, Labels& labels, std::vector<XYPair>& arrows,
                               std::vector<std::string>& unplaced) const {
  svg.open("g", {{"class", "labels"}, {"font-size", kLabelSize}});
  const LabelLook plain = {"#000000", kLabelSize, false};
  for (const Rect& r : rects_) {
    if (r.kind != 1 || r.label.empty()) continue;
    const Box inside = l.box(r);
    // The text's box relative to its anchor, so adding x and y below tests each trial place
    // against the block's edges.
    const Box size = Labels::text_box(0, 0, r.label.size(), kLabelSize);
    bool placed = false;
    // Fractions of the block's width, tried from the right part first, then the middle, then the
    // left.
    for (double at : {0.82, 0.5, 0.18, 0.66, 0.34}) {
      const double x = inside.x0 + (inside.x1 - inside.x0) * at, y = (inside.y0 + inside.y1) / 2;
      if (x + size.x0 < inside.x0 || x + size.x1 > inside.x1 || y + size.y0 < inside.y0 || y + size.y1 > inside.y1) continue;
      if ((placed = labels.place_at(svg, x, y, r.label, plain))) break;
    }
    if (!placed) placed = labels.place(svg, inside.x1 - 4, (inside.y0 + inside.y1) / 2, r.label, plain, {-30, 30, -60, 60, 0});
    if (!placed) unplaced.push_back(r.label);
  }
  for (size_t i = 0; i < dims_.size(); ++i) {
    const Dim& d = dims_[i];
    // Needs two entries per dimension, in the order of dims_, as svg() pushes them.
    const auto [ax, ay] = arrows[2 * i];
    const auto [bx, by] = arrows[2 * i + 1];
    // The sign of the offset picks the list, so the label prefers the side of the measured edge on
    // which the arrow lies and tries the opposite side last.
    const std::vector<double> prefer = d.horizontal ? (d.offset >= 0 ? std::vector<double>{90, 60, 120, -90}
                                                                     : std::vector<double>{-90, -60, -120, 90})
                                                    : (d.offset >= 0 ? std::vector<double>{0, 30, -30, 180}
                                                                     : std::vector<double>{180, 150, -150, 0});
    if (!labels.place(svg, (ax + bx) / 2, (ay + by) / 2, d.label, plain, prefer)) unplaced.push_back(d.label);
  }
  // The notes name what lies around the section ("air"): never written on
  // a dielectric; where no leader can reach the note's place, written
  // near it without one.
  for (const Rect& r : rects_) {
    // Reserved only now: done before the first loop, it would keep the dielectrics' own labels out
    // of them.
    if (r.kind == 1) labels.take(l.box(r));
  }
  for (const Note& n : notes_) {
    if (!labels.place_at(svg, l.px(n.x), l.py(n.y), n.text, plain, false) &&
        !labels.place(svg, l.px(n.x), l.py(n.y), n.text, plain) &&
        !labels.place(svg, l.px(n.x), l.py(n.y), n.text, plain, {}, false)) {
      unplaced.push_back(n.text);
    }
  }
  svg.close();
}

std::string CrossSection::svg() const {
  const Layout l = layout();
  Svg svg(kWidth, l.height, heading_);
  svg.open("defs");
  svg.raw("<pattern id=\"dielectric-hatch\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"
          "<rect width=\"8\" height=\"8\" fill=\"" + std::string(kDielectric) + "\"/>"
          "<path d=\"M0,8 L8,0\" stroke=\"" + std::string(kDielectricEdge) + "\" stroke-width=\"0.7\"/></pattern>");
  // The ids must match the url(#...) references in the drawing methods. refX puts each arrow's
  // tip, not its base, on the end of the line.
  svg.raw("<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
          "orient=\"auto\" markerUnits=\"userSpaceOnUse\"><path d=\"M0,1 L10,5 L0,9 Z\" fill=\"#000000\"/></marker>");
  svg.raw("<marker id=\"arrow-back\" viewBox=\"0 0 10 10\" refX=\"0\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
          "orient=\"auto\" markerUnits=\"userSpaceOnUse\"><path d=\"M10,1 L0,5 L10,9 Z\" fill=\"#000000\"/></marker>");
  svg.close();
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);
  // The label area stops 20 pixels below the drawing, short of the first caption's baseline at 34.
  Labels labels(kWidth, l.bottom + 20);
  labels.take({0, 0, kWidth, kTitleBand});

  draw_shapes(svg, l);
  // The metal is never covered, nor crossed by a leader line; a dielectric
  // is covered only by its own label.
  for (const Rect& r : rects_) {
    // Takes the box as drawn, so a thin strip is reserved at its visible two pixels.
    if (r.kind == 0) labels.take_block(l.drawn(r));
  }
  std::vector<XYPair> arrows;
  svg.open("g", {{"class", "dimensions"}});
  for (const Dim& d : dims_) {
    XYPair a, b;
    draw_dimension(svg, l, d, a, b);
    arrows.push_back(a);
    arrows.push_back(b);
    // Every arrow is reserved before any label is placed, so an early label cannot land on a later
    // arrow.
    labels.take_stroke({a, b});
  }
  svg.close();
  std::vector<std::string> unplaced;
  draw_labels(svg, l, labels, arrows, unplaced);

  svg.open("g", {{"class", "caption"}, {"font-size", kCaptionSize}});
  double y = l.bottom + 34;
  std::vector<std::string> lines = caption_;
  if (!unplaced.empty()) {
    // Gathers all leftovers in one line, for example "Also:  T = 0.01 mm  air".
    std::string also = "Also:";
    for (const std::string& u : unplaced) also += "  " + u;
    lines.push_back(also);
  }
  for (const std::string& line : lines) {
    svg.text({{"x", 40.0}, {"y", y}}, line);
    y += kCaptionStep;
  }
  // With n captions y ends at bottom + 34 + 18n, within the planned bottom + 40 + 18n. The extra
  // line takes it 12 pixels past that, so the page must grow.
  svg.grow_to(y);
  svg.close();
  return svg.str();
}

}  // namespace lk::pictures
