#include "pictures/style.h"

#include <cstdlib>

#include "pictures/svg.h"

namespace lk::pictures {

const Look& look(Family f) {
  // Colours from dark to middle lightness so that the families keep apart
  // in grey as well, helped by their dash patterns.
  static const Look looks[] = {
      {"#b2182b", "", "stability"},       // dark red
      {"#2166ac", "", "gain"},            // blue
      {"#1b7837", "5 2.5", "conjugate"},  // green, dashed
      {"#b35806", "1.5 1.5", "noise"},    // dark orange, dotted
      {"#000000", "", "design"},          // black
      {"#6a3d9a", "", "line"},            // purple
      {"#d6604d", "5 2 1.5 2", "second"}, // light red, dash-dot
      {"#707070", "3 2", "guide"},        // grey, dashed
  };
  return looks[static_cast<int>(f)];
}

// A dash pattern ("6 3") with every length multiplied by `scale`. Read with
// strtod rather than a string stream: the programs link the C++ runtime
// statically, and the stream machinery would triple their size and start.
static std::string scaled_dashes(const char* pattern, double scale) {
  std::string out;
  for (char* end = nullptr;; pattern = end) {
    const double v = std::strtod(pattern, &end);
    if (end == pattern) break;
    out += (out.empty() ? "" : " ") + num(v * scale);
  }
  return out;
}

std::string dash_for(Family f, double width) {
  return scaled_dashes(look(f).dash, width);
}

const char* variant_dash(int index) {
  static const char* dashes[] = {"", "6 3", "2 2", "8 3 2 3", "1 3", "10 4"};
  return dashes[index % 6];
}

Attrs line_look(Family f, int variant, double width) {
  Attrs a = {{"fill", "none"}, {"stroke", look(f).colour}, {"stroke-width", width},
             {"stroke-linejoin", "round"}};
  std::string dash = dash_for(f, width);
  if (variant != 0) {
    // A variant's pattern is in multiples of 0.75 stroke widths.
    dash = scaled_dashes(variant_dash(variant), 0.75 * width);
  }
  if (!dash.empty()) a.emplace_back("stroke-dasharray", dash);
  return a;
}

void draw_legend(Svg& svg, double x, double y, double step, const std::vector<LegendLine>& lines) {
  svg.open("g", {{"class", "legend"}});
  for (const LegendLine& line : lines) {
    if (line.marked) {
      Attrs a = {{"x1", x}, {"y1", y - 4}, {"x2", x + 26}, {"y2", y - 4}};
      const Attrs s = line_look(line.f, line.variant, 2.5);
      a.insert(a.end(), s.begin(), s.end());
      svg.element("line", a);
    }
    svg.text({{"x", x + (line.marked ? 32 : 0)}, {"y", y}, {"font-size", 12.0}, {"fill", "#000000"},
              {"font-weight", line.heading ? "bold" : "normal"}, {"xml:space", "preserve"}},
             line.text);
    y += step;
  }
  svg.close();
}

bool Placer::free(const Box& b) const {
  for (const Box& t : taken_) {
    if (b.x0 < t.x1 && t.x0 < b.x1 && b.y0 < t.y1 && t.y0 < b.y1) return false;
  }
  return true;
}

Placer::Box Placer::text_box(double x, double y, size_t chars, double size) {
  const double w = 0.6 * size * static_cast<double>(chars) + 4;
  const double h = size + 2;
  return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

}  // namespace lk::pictures
