/*
 * Collects rectangles, dimensions, notes and caption lines in the order given, and turns them into
 * one SVG page only when svg() is called. svg() first takes the extent of the drawing from
 * rectangles and notes, derives one scale for both directions, then paints bodies, labels and
 * caption. Room already used by text is kept in a Placer, so dielectric labels and notes go first
 * and dimension labels move out of their way. svg() is const and builds its page from scratch, so
 * a caller can add a caption and call it again.
 */
#include "pictures/section.h"

#include <algorithm>
#include <cmath>

#include "pictures/maths.h"
#include "pictures/style.h"
#include "pictures/svg.h"

namespace lk::pictures {
namespace {

constexpr double kWidth = 900;
constexpr double kLeft = 90, kRight = 810, kTop = 80, kBottom = 380;
constexpr double kCaptionStep = 18;
const char* const kMetal = "#505050";
const char* const kDielectric = "#f3d9a4";
const char* const kDielectricEdge = "#a0782a";

}  // namespace

CrossSection::CrossSection(std::string heading) : heading_(std::move(heading)) {}

void CrossSection::metal(double x, double y, double w, double h) { rects_.push_back({x, y, w, h, 0, ""}); }

void CrossSection::dielectric(double x, double y, double w, double h, std::string label) {
  rects_.push_back({x, y, w, h, 1, std::move(label)});
}

void CrossSection::outline(double x, double y, double w, double h, bool dashed) {
  rects_.push_back({x, y, w, h, dashed ? 3 : 2, ""});
}

void CrossSection::dimension_h(double x1, double x2, double y, std::string label, double offset) {
  // Ordering the ends here lets svg() rely on a <= b, whichever way round the caller names them.
  dims_.push_back({true, std::min(x1, x2), std::max(x1, x2), y, std::move(label), offset});
}

void CrossSection::dimension_v(double y1, double y2, double x, std::string label, double offset) {
  dims_.push_back({false, std::min(y1, y2), std::max(y1, y2), x, std::move(label), offset});
}

void CrossSection::note(double x, double y, std::string text) { notes_.push_back({x, y, std::move(text)}); }

void CrossSection::caption(std::string line) { caption_.push_back(std::move(line)); }

std::string CrossSection::svg() const {
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  const auto see = [&](double x, double y) {
    x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y);
  };
  for (const Rect& r : rects_) { see(r.x, r.y); see(r.x + r.w, r.y + r.h); }
  for (const Note& n : notes_) see(n.x, n.y);
  // x0 is still infinite when there is neither a rectangle nor a note; a unit square is then used,
  // and a zero extent is widened to 1, because the scale divides by both extents.
  if (!std::isfinite(x0)) x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  // Room for the dimension arrows around the drawing.
  const double margin = 70;
  // The tighter direction sets the scale, within 580 by 160 pixels once the margins are off. A
  // section 6 wide and 0.7 high gives min(96.7, 228.6) = 96.7, so it is about 68 pixels high and
  // bottom comes to 288.
  const double scale = std::min((kRight - kLeft - 2 * margin) / (x1 - x0), (kBottom - kTop - 2 * margin) / (y1 - y0));
  const double ox = (kLeft + kRight) / 2 - scale * (x0 + x1) / 2;
  // A flat section leaves no empty band: the page ends below its drawing.
  const double bottom = kTop + 2 * margin + scale * (y1 - y0);
  // The middle of the section lands midway between kTop and bottom; py subtracts because page y
  // grows downward.
  const double oy = (kTop + bottom) / 2 + scale * (y0 + y1) / 2;
  const auto px = [&](double x) { return ox + scale * x; };
  const auto py = [&](double y) { return oy - scale * y; };
  const double height = bottom + 30 + kCaptionStep * static_cast<double>(caption_.size()) + 10;

  Svg svg(kWidth, height, heading_);
  Placer placer;
  svg.open("defs");
  svg.raw("<pattern id=\"dielectric-hatch\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"
          "<rect width=\"8\" height=\"8\" fill=\"" + std::string(kDielectric) + "\"/>"
          "<path d=\"M0,8 L8,0\" stroke=\"" + std::string(kDielectricEdge) + "\" stroke-width=\"0.7\"/></pattern>");
  // refX puts the tip, not the tail, on the line's end: 10 here for the end marker, 0 below for
  // the start marker, whose head is drawn reversed.
  svg.raw("<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
          "orient=\"auto\" markerUnits=\"userSpaceOnUse\"><path d=\"M0,1 L10,5 L0,9 Z\" fill=\"#000000\"/></marker>");
  svg.raw("<marker id=\"arrow-back\" viewBox=\"0 0 10 10\" refX=\"0\" refY=\"5\" markerWidth=\"8\" markerHeight=\"8\" "
          "orient=\"auto\" markerUnits=\"userSpaceOnUse\"><path d=\"M10,1 L0,5 L10,9 Z\" fill=\"#000000\"/></marker>");
  svg.close();
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading_);
  placer.take({0, 0, kWidth, 44});

  svg.open("g", {{"class", "section"}});
  for (int pass : {1, 0, 2}) {  // dielectric below, metal above, outlines on top
    for (const Rect& r : rects_) {
      const int kind = r.kind >= 2 ? 2 : r.kind;
      if (kind != pass) continue;
      double h = r.h * scale;
      double top = py(r.y + r.h);
      // Thickening is split evenly above and below, so the conductor stays centred on its true
      // place; a strip of thickness 0 becomes 2 pixels, one on each side of its line.
      if (r.kind == 0 && h < 2) { top -= (2 - h) / 2; h = 2; }
      Attrs a = {{"x", px(r.x)}, {"y", top}, {"width", std::max(r.w * scale, 1.0)}, {"height", h}};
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

  svg.open("g", {{"class", "labels"}, {"font-size", 13.0}});
  const auto boxed = [&](double x, double y, const std::string& text, bool white) {
    // Only draws: the caller must take the box from the placer itself, or later labels may land on
    // this one.
    const Placer::Box b = Placer::text_box(x, y, text.size(), 13);
    if (white) {
      svg.element("rect", {{"x", b.x0}, {"y", b.y0}, {"width", b.x1 - b.x0}, {"height", b.y1 - b.y0},
                           {"fill", "#ffffff"}, {"fill-opacity", "0.9"}});
    }
    svg.text({{"x", x}, {"y", y + 4.5}, {"text-anchor", "middle"}}, text);
  };
  for (const Rect& r : rects_) {
    if (r.kind != 1 || r.label.empty()) continue;
    const double x = px(r.x + r.w * 0.82), y = py(r.y + r.h / 2);
    placer.take(Placer::text_box(x, y, r.label.size(), 13));
    boxed(x, y, r.label, true);
  }
  for (const Note& n : notes_) {
    placer.take(Placer::text_box(px(n.x), py(n.y), n.text.size(), 13));
    boxed(px(n.x), py(n.y), n.text, false);
  }
  for (const Dim& d : dims_) {
    double ax, ay, bx, by;  // the arrow's ends on the page
    // On the page (ax, ay) is the left or upper end and (bx, by) the right or lower one, which is
    // why a vertical dimension swaps a and b. The outside arrows below count on this order.
    if (d.horizontal) { ax = px(d.a); bx = px(d.b); ay = by = py(d.at) - d.offset; }
    else { ay = py(d.b); by = py(d.a); ax = bx = px(d.at) + d.offset; }
    // Extension lines from the measured edges to the arrow.
    if (d.horizontal) {
      for (double x : {ax, bx}) svg.element("line", {{"x1", x}, {"y1", py(d.at)}, {"x2", x}, {"y2", ay - (d.offset > 0 ? 4 : -4)}, {"stroke", "#808080"}, {"stroke-width", 0.8}});
    } else {
      for (double y : {ay, by}) svg.element("line", {{"x1", px(d.at)}, {"y1", y}, {"x2", ax + (d.offset > 0 ? 4 : -4)}, {"y2", y}, {"stroke", "#808080"}, {"stroke-width", 0.8}});
    }
    // Two heads of 8 pixels need 16, so an arrow of 18 pixels or less gets a plain line and heads
    // from outside.
    const bool roomy = maths::hypot(bx - ax, by - ay) > 18;
    Attrs line = {{"x1", ax}, {"y1", ay}, {"x2", bx}, {"y2", by}, {"stroke", "#000000"}, {"stroke-width", 1.2}};
    if (roomy) { line.emplace_back("marker-start", "url(#arrow-back)"); line.emplace_back("marker-end", "url(#arrow)"); }
    svg.element("line", line);
    if (!roomy) {
      // Too small for arrows inside: arrows pointing in from outside.
      const double ux = d.horizontal ? 1 : 0, uy = d.horizontal ? 0 : 1;
      svg.element("line", {{"x1", ax - 16 * ux}, {"y1", ay - 16 * uy}, {"x2", ax}, {"y2", ay}, {"stroke", "#000000"}, {"stroke-width", 1.2}, {"marker-end", "url(#arrow)"}});
      svg.element("line", {{"x1", bx + 16 * ux}, {"y1", by + 16 * uy}, {"x2", bx}, {"y2", by}, {"stroke", "#000000"}, {"stroke-width", 1.2}, {"marker-end", "url(#arrow)"}});
    }
    // The label: beside the middle of the arrow, moved outward until free.
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    const double w = 0.6 * 13 * static_cast<double>(d.label.size()) + 4;
    // Each try moves 14 pixels further: above a horizontal arrow the offsets are -11, -25, -39 and
    // so on. The twelfth place is used even when taken, so no dimension goes without its label.
    for (int k = 0; k < 12; ++k) {
      double x, y;
      if (d.horizontal) { x = mx; y = my + (d.offset >= 0 ? -11 - 14 * k : 13 + 14 * k); }
      else { x = mx + (d.offset >= 0 ? 1 : -1) * (w / 2 + 6 + 14 * k); y = my; }
      const Placer::Box b = Placer::text_box(x, y, d.label.size(), 13);
      if (!placer.free(b) && k < 11) continue;
      placer.take(b);
      boxed(x, y, d.label, true);
      break;
    }
  }
  svg.close();

  svg.open("g", {{"class", "caption"}, {"font-size", 14.0}});
  double y = bottom + 34;
  for (const std::string& line : caption_) {
    svg.text({{"x", 40.0}, {"y", y}}, line);
    y += kCaptionStep;
  }
  svg.close();
  return svg.str();
}

}  // namespace lk::pictures
