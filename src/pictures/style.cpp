#include "pictures/style.h"

#include <algorithm>
#include <cstdlib>

#include "pictures/svg.h"

namespace lk::pictures {

namespace {

constexpr double kLegendFont = 12;
constexpr double kLegendMark = 32;  // the mark's room before a marked line's text

double text_x(double x, const LegendLine& line) { return x + (line.marked ? kLegendMark : 0); }

}  // namespace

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

const char* table_colour(int index) {
  static const char* colours[] = {"#1f4e9c", "#c0392b", "#1b7837", "#8e44ad", "#d35400",
                                  "#000000", "#16a0a0", "#a0522d", "#c71585", "#6b8e23"};
  return colours[index % 10];
}

Attrs line_look(Family f, int variant, double width, const char* colour) {
  Attrs a = {{"fill", "none"}, {"stroke", colour ? colour : look(f).colour}, {"stroke-width", width},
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
      const Attrs s = line_look(line.f, line.variant, 2.5, line.colour);
      a.insert(a.end(), s.begin(), s.end());
      svg.element("line", a);
    }
    svg.text({{"x", text_x(x, line)}, {"y", y}, {"font-size", kLegendFont}, {"fill", "#000000"},
              {"font-weight", line.heading ? "bold" : "normal"}, {"xml:space", "preserve"}},
             line.text);
    y += step;
  }
  svg.close();
}


std::vector<LegendLine> legend_rows(const std::vector<LegendLine>& lines, double width) {
  std::vector<LegendLine> rows;
  for (const LegendLine& line : lines) {
    const double room = width - (line.marked ? kLegendMark : 0);
    const size_t chars = static_cast<size_t>(std::max(8.0, room / (0.62 * kLegendFont)));
    LegendLine row = line;
    std::string rest = line.text;
    while (rest.size() > chars) {
      size_t cut = rest.rfind(' ', chars);
      if (cut == std::string::npos || cut < 4) cut = chars;
      row.text = rest.substr(0, cut);
      rows.push_back(row);
      const size_t next = rest.find_first_not_of(' ', cut);
      rest = "    " + rest.substr(next == std::string::npos ? rest.size() : next);
      row = {false, line.f, 0, "", false};
    }
    row.text = rest;
    rows.push_back(row);
  }
  return rows;
}

std::vector<Box> legend_boxes(double x, double y, double step, const std::vector<LegendLine>& rows) {
  std::vector<Box> out;
  for (const LegendLine& row : rows) {
    const double w = 0.62 * kLegendFont * static_cast<double>(row.text.size());
    out.push_back({x, y - kLegendFont, text_x(x, row) + w + 2, y + 4});
    y += step;
  }
  return out;
}

}  // namespace lk::pictures
