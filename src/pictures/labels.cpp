#include "pictures/labels.h"

#include <algorithm>
#include <cmath>

#include "pictures/maths.h"

namespace lk::pictures {
namespace {

constexpr double kGlyphWidth = 0.62;  // of the font size, an average glyph
constexpr double kStrokeSample = 3;   // pixels between the kept points of a line
constexpr double kStrokeClear = 1.5;  // pixels kept free either side of a line
constexpr double kRingStep = 12;      // pixels between the rings of candidates
constexpr int kRings = 6;
constexpr double kLeaderGap = 3;  // pixels between a leader's end and the label's box
constexpr double kApart = 3;      // pixels between a label and anything else, so that two never read as one
constexpr double kPi = 3.14159265358979;

// The segment from (x1, y1) to (x2, y2) passes through the box (clipped to
// it, the part left is not empty).
bool through(const Box& b, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  for (const auto& [p, q] : {std::pair{-dx, x1 - b.x0}, {dx, b.x1 - x1}, {-dy, y1 - b.y0}, {dy, b.y1 - y1}}) {
    if (p == 0) {
      if (q < 0) return false;  // beside the box, parallel to its edge
      continue;
    }
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

}  // namespace

Box Labels::text_box(double x, double y, size_t chars, double size) {
  const double w = kGlyphWidth * size * static_cast<double>(chars) + 4;
  const double h = size + 3;
  return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

void Labels::take_stroke(const std::vector<std::pair<double, double>>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    const auto [x1, y1] = points[i];
    if (!std::isfinite(x1) || !std::isfinite(y1)) continue;
    stroke_.emplace_back(x1, y1);
    if (i + 1 == points.size()) break;
    const auto [x2, y2] = points[i + 1];
    if (!std::isfinite(x2) || !std::isfinite(y2)) continue;
    const double length = maths::hypot(x2 - x1, y2 - y1);
    if (!(length < 4000)) continue;  // a segment leaving the page for far away
    const int n = static_cast<int>(length / kStrokeSample);
    for (int k = 1; k <= n; ++k) {
      const double t = k / (n + 1.0);
      stroke_.emplace_back(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
    }
  }
}

bool Labels::free(const Box& b) const {
  if (!std::isfinite(b.x0 + b.y0 + b.x1 + b.y1)) return false;  // an anchor that is not a number
  if (b.x0 < page_.x0 || b.y0 < page_.y0 || b.x1 > page_.x1 || b.y1 > page_.y1) return false;
  const Box apart = {b.x0 - kApart, b.y0 - kApart, b.x1 + kApart, b.y1 + kApart};
  for (const Box& t : taken_) {
    if (apart.overlaps(t)) return false;
  }
  for (const auto& [x, y] : stroke_) {
    if (x > b.x0 - kStrokeClear && x < b.x1 + kStrokeClear && y > b.y0 - kStrokeClear && y < b.y1 + kStrokeClear) {
      return false;
    }
  }
  return true;
}

bool Labels::blocked(double x1, double y1, double x2, double y2) const {
  for (const Box& b : blocks_) {
    if (through(b, x1, y1, x2, y2)) return true;
  }
  return false;
}

void Labels::draw(Svg& svg, double x, double y, const std::string& text, const LabelLook& look, bool white_box) {
  const Box b = text_box(x, y, text.size(), look.size);
  if (white_box) {
    svg.element("rect", {{"x", b.x0}, {"y", b.y0}, {"width", b.x1 - b.x0}, {"height", b.y1 - b.y0},
                         {"fill", "#ffffff"}, {"fill-opacity", "0.85"}});
  }
  Attrs a = {{"x", x}, {"y", y + look.size * 0.35}, {"text-anchor", "middle"}, {"font-size", look.size},
             {"fill", look.colour}};
  if (look.bold) a.emplace_back("font-weight", "bold");
  svg.text(a, text);
  take_block(b);
}

bool Labels::place_at(Svg& svg, double x, double y, const std::string& text, const LabelLook& look,
                      bool white_box) {
  if (!free(text_box(x, y, text.size(), look.size))) return false;
  draw(svg, x, y, text, look, white_box);
  return true;
}

bool Labels::place(Svg& svg, double ax, double ay, const std::string& text, const LabelLook& look,
                   const std::vector<double>& prefer, bool leader) {
  static const std::vector<double> kAround = {45, -45, 135, -135, 90, -90, 0, 180,
                                              22.5, -22.5, 157.5, -157.5, 67.5, -67.5, 112.5, -112.5};
  const std::vector<double>& angles = prefer.empty() ? kAround : prefer;
  const Box size = text_box(0, 0, text.size(), look.size);
  const double half_w = size.x1, half_h = size.y1;
  for (int ring = 0; ring < kRings; ++ring) {
    for (const double degrees : angles) {
      const double a = degrees * kPi / 180, ux = std::cos(a), uy = -std::sin(a);
      // The box's edge just clear of the anchor, then a ring farther each time.
      const double reach = std::min(half_w / std::max(std::abs(ux), 1e-9), half_h / std::max(std::abs(uy), 1e-9)) +
                           4 + kRingStep * ring;
      const double x = ax + reach * ux, y = ay + reach * uy;
      if (!free(text_box(x, y, text.size(), look.size))) continue;
      if (ring > 0 && leader) {
        const double edge = reach - kRingStep * ring - 4 + kLeaderGap;
        const double ex = x - edge * ux, ey = y - edge * uy;
        if (blocked(ax, ay, ex, ey)) continue;
        svg.element("line", {{"class", "leader"}, {"x1", ax}, {"y1", ay}, {"x2", ex}, {"y2", ey},
                             {"stroke", look.colour}, {"stroke-width", 0.8}});
        take_stroke({{ax, ay}, {ex, ey}});
      }
      draw(svg, x, y, text, look, true);
      return true;
    }
  }
  return false;
}

}  // namespace lk::pictures
