#include "pictures/waveguides.h"

#include <algorithm>

#include "pictures/plot.h"
#include "pictures/printed.h"
#include "pictures/style.h"
#include "pictures/labels.h"
#include "pictures/svg.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

constexpr double kWidth = 900, kLeft = 110, kRight = 850, kFirstRow = 120, kRowStep = 40;
constexpr double kHeadroom = 1.08;  // the axis reaches a little beyond the highest frequency
constexpr double kCutoffDot = 5, kRowDot = 3.2, kCaptionStep = 18;

double d(F x) { return x.value(); }

std::string ghz(const std::string& name, F f) { return labelled(name, f, "GHz"); }

// A mode's family: TE modes in one colour, TM modes in another.
Family mode_family(const ModeCutoff& c) { return c.mode.rfind("TM", 0) == 0 ? Family::Stability : Family::Gain; }

// The cutoff chart's frequency axis and rows on the page.
struct CutoffFrame {
  double lo, hi, sx, top, axis;
  size_t n;
  std::vector<double> xt;
  double px(double f) const { return kLeft + (f - lo) * sx; }
  static double row_y(size_t i) { return kFirstRow + static_cast<double>(i) * kRowStep; }
};

CutoffFrame cutoff_frame(const std::vector<ModeCutoff>& cutoffs, const std::vector<GuideValues>& rows) {
  // From 0 (or the lowest value, should a negative size give negative
  // cutoffs) to a little above the highest.
  CutoffFrame f{0, 0, 1, 0, 0, cutoffs.size(), {}};
  const auto see = [&](F v) { f.lo = std::min(f.lo, d(v)), f.hi = std::max(f.hi, d(v)); };
  for (const ModeCutoff& c : cutoffs) see(c.f);
  for (const GuideValues& r : rows) see(r.frequency);
  f.lo *= kHeadroom;
  f.hi *= kHeadroom;
  f.xt = ticks(f.lo, f.hi, 8);
  f.sx = (kRight - kLeft) / (f.hi - f.lo);
  f.top = kFirstRow - 30;
  f.axis = CutoffFrame::row_y(f.n - 1) + 32;
  return f;
}

std::vector<std::string> cutoff_caption(const std::vector<std::string>& sizes, const std::vector<ModeCutoff>& cutoffs,
                                        const std::vector<GuideValues>& rows) {
  std::string size;
  for (const std::string& part : sizes) size += (size.empty() ? "" : ", ") + part;
  std::vector<std::string> caption = {size};
  if (rows.size() == 1) {
    std::string above;
    for (const ModeCutoff& c : cutoffs) {
      if (d(c.f) <= d(rows[0].frequency)) above += (above.empty() ? "" : ", ") + c.mode;
    }
    caption.push_back("At " + ghz("F", rows[0].frequency) + " the modes above cutoff: " + above);
  } else if (!rows.empty()) {
    caption.push_back("The rows from " + ghz("F", rows.front().frequency) + " to " +
                      printed(rows.back().frequency) + " GHz: the dots on the " + cutoffs[0].mode + " line");
  }
  caption.push_back("Each mode propagates above its cutoff (solid line) and is cut off below it (dashed).");
  return caption;
}

// The frequency axis, its grid and its title.
void cutoff_axis(Svg& svg, const CutoffFrame& f, Labels& labels) {
  svg.open("g", {{"class", "axes"}, {"font-size", 11.0}, {"fill", "#000000"}});
  for (double v : f.xt) {
    svg.element("line", {{"x1", f.px(v)}, {"y1", f.top}, {"x2", f.px(v)}, {"y2", f.axis}, {"stroke", "#e4e4e4"}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", f.px(v)}, {"y1", f.axis}, {"x2", f.px(v)}, {"y2", f.axis + 5}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    svg.text({{"x", f.px(v)}, {"y", f.axis + 18}, {"text-anchor", "middle"}}, shown(v));
  }
  svg.element("line", {{"x1", kLeft}, {"y1", f.axis}, {"x2", kRight}, {"y2", f.axis}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
  svg.text({{"x", (kLeft + kRight) / 2}, {"y", f.axis + 42}, {"text-anchor", "middle"}, {"font-size", 13.0}}, "frequency (GHz)");
  svg.close();
  labels.take({0, f.axis, kWidth, f.axis + 60});
}

// The single-mode band: from the dominant cutoff to the next one above it,
// when the dominant mode is the only one with the lowest cutoff (a square
// guide's TE01 starts with its TE10; a guide higher than wide has TE01
// first).
void single_mode_band(Svg& svg, const CutoffFrame& f, const std::vector<ModeCutoff>& cutoffs, Labels& labels) {
  std::vector<double> fs;
  for (const ModeCutoff& c : cutoffs) fs.push_back(d(c.f));
  std::sort(fs.begin(), fs.end());
  const auto next = std::upper_bound(fs.begin(), fs.end(), d(cutoffs[0].f));
  if (next == fs.begin() + 1 && fs[0] == d(cutoffs[0].f) && next != fs.end()) {
    svg.element("rect", {{"x", f.px(fs[0])}, {"y", f.top}, {"width", f.px(*next) - f.px(fs[0])}, {"height", f.axis - f.top},
                         {"fill", "#dfe7f3"}, {"fill-opacity", 0.7}});
    const std::string text = cutoffs[0].mode + " alone";
    const double x = (f.px(fs[0]) + f.px(*next)) / 2, y = f.axis - 8;
    labels.place(svg, x, y, text, {"#404040", 11, false}, {90, 60, 120});
  }
}

// The operating frequency: a line across the modes.
void operating_line(Svg& svg, const CutoffFrame& f, const GuideValues& row, Labels& labels) {
  const double x = f.px(d(row.frequency));
  Attrs a = {{"x1", x}, {"y1", f.top}, {"x2", x}, {"y2", f.axis}};
  const Attrs s = line_look(Family::Second, 0, 1.8);
  a.insert(a.end(), s.begin(), s.end());
  svg.element("line", a);
  labels.take_stroke({{x, f.top}, {x, f.axis}});
  labels.place(svg, x, f.top, ghz("F", row.frequency), {look(Family::Second).colour, 12, false}, {45, 135, 60, 120});
}

// The modes: each a line, dashed below its cutoff, solid above, its cutoff
// a dot; then each cutoff's printed label beside its dot.
void mode_lines(Svg& svg, const CutoffFrame& f, const std::vector<ModeCutoff>& cutoffs, Labels& labels) {
  svg.open("g", {{"class", "modes"}, {"font-size", 12.0}});
  for (size_t i = 0; i < f.n; ++i) {
    const ModeCutoff& c = cutoffs[i];
    const double y = CutoffFrame::row_y(i), x = f.px(d(c.f));
    const char* colour = look(mode_family(c)).colour;
    svg.text({{"x", kLeft - 12}, {"y", y + 4}, {"text-anchor", "end"}, {"font-size", 13.0}, {"font-weight", "bold"}}, c.mode);
    svg.element("line", {{"x1", kLeft}, {"y1", y}, {"x2", x}, {"y2", y}, {"stroke", "#a0a0a0"}, {"stroke-width", 1.5},
                         {"stroke-dasharray", "5 4"}});
    svg.element("line", {{"x1", x}, {"y1", y}, {"x2", kRight}, {"y2", y}, {"stroke", colour}, {"stroke-width", i == 0 ? 5.0 : 3.5}});
    svg.element("circle", {{"class", "dot"}, {"cx", x}, {"cy", y}, {"r", kCutoffDot}, {"fill", colour},
                           {"stroke", "#ffffff"}, {"stroke-width", 1.5}});
  }
  labels.take({0, kFirstRow - kRowStep / 2, kLeft - 4, CutoffFrame::row_y(f.n)});
  for (size_t i = 0; i < f.n; ++i) {
    const ModeCutoff& c = cutoffs[i];
    labels.place(svg, f.px(d(c.f)), CutoffFrame::row_y(i), ghz(c.name, c.f), {look(mode_family(c)).colour, 12, false},
                 {60, 120, 30, 150, -60, -120});
  }
  svg.close();
}

// The values exactly: frequency in GHz to the right, the modes counted
// upward from the last one listed.
void cutoff_data(Svg& svg, const CutoffFrame& f, const std::vector<ModeCutoff>& cutoffs,
                 const std::vector<GuideValues>& rows) {
  svg.open("g", {{"class", "data"},
                 {"transform", "matrix(" + num(f.sx) + ",0,0," + num(-kRowStep) + "," + num(kLeft - f.lo * f.sx) + "," +
                                   num(CutoffFrame::row_y(0) + static_cast<double>(f.n) * kRowStep) + ")"},
                 {"fill", "none"}, {"stroke", "none"}});
  for (size_t i = 0; i < f.n; ++i) {
    svg.element("circle", {{"class", "point"}, {"cx", d(cutoffs[i].f)}, {"cy", static_cast<double>(f.n - i)}, {"r", 0.0}},
                cutoffs[i].mode + " cutoff");
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    svg.element("circle", {{"class", "point"}, {"cx", d(rows[k].frequency)}, {"cy", static_cast<double>(f.n)}, {"r", 0.0}},
                rows.size() == 1 ? "F" : "F, row " + std::to_string(k + 1));
  }
  svg.close();
}

// The cutoff chart: one line per mode along the frequency axis, dashed
// where the mode is cut off and solid where it propagates, its cutoff a dot
// with the printed label; the single-mode band shaded; the operating
// frequency (or every row's frequency) drawn over them.
std::string cutoff_chart(const std::string& heading, const std::vector<std::string>& sizes,
                         const std::vector<ModeCutoff>& cutoffs, const std::vector<GuideValues>& rows) {
  const CutoffFrame f = cutoff_frame(cutoffs, rows);
  const std::vector<std::string> caption = cutoff_caption(sizes, cutoffs, rows);
  const double height = f.axis + 64 + kCaptionStep * static_cast<double>(caption.size()) + 10;

  Svg svg(kWidth, height, heading + ": cutoff frequencies");
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading + ": cutoff frequencies");
  Labels labels(kWidth, height);
  labels.take({0, 0, kWidth, 44});
  cutoff_axis(svg, f, labels);
  // Several rows: their frequencies as dots on the dominant mode's line.
  for (const GuideValues& r : rows) labels.take_mark(f.px(d(r.frequency)), CutoffFrame::row_y(0), kRowDot + 1);
  for (size_t i = 0; i < f.n; ++i) {
    labels.take_stroke({{kLeft, CutoffFrame::row_y(i)}, {kRight, CutoffFrame::row_y(i)}});
    labels.take_mark(f.px(d(cutoffs[i].f)), CutoffFrame::row_y(i), kCutoffDot + 1);
  }
  if (rows.size() == 1) operating_line(svg, f, rows[0], labels);
  svg.open("g", {{"class", "labels"}});
  single_mode_band(svg, f, cutoffs, labels);
  svg.close();
  mode_lines(svg, f, cutoffs, labels);
  if (rows.size() > 1) {
    svg.open("g", {{"class", "rows"}});
    for (const GuideValues& r : rows) {
      svg.element("circle", {{"class", "dot"}, {"cx", f.px(d(r.frequency))}, {"cy", CutoffFrame::row_y(0)},
                             {"r", kRowDot}, {"fill", "#ffffff"}, {"stroke", look(Family::Design).colour},
                             {"stroke-width", 1.5}});
    }
    svg.close();
  }
  cutoff_data(svg, f, cutoffs, rows);

  svg.open("g", {{"class", "caption"}, {"font-size", 14.0}});
  double y = f.axis + 72;
  for (const std::string& line : caption) {
    svg.text({{"x", 40.0}, {"y", y}}, line);
    y += kCaptionStep;
  }
  svg.close();
  return svg.str();
}

// One quantity of the rows against frequency, the dominant mode's cutoff
// marked.
Plot rows_plot(const std::string& heading, const std::string& what, const std::string& y_title,
               const std::vector<std::string>& sizes, const ModeCutoff& dominant) {
  Plot plot(heading + ": " + what, "frequency F (GHz)", y_title);
  plot.mark_x(d(dominant.f), ghz(dominant.name, dominant.f), dominant.mode + " cutoff");
  plot.legend_heading(dominant.mode + " mode");
  for (const std::string& part : sizes) plot.legend_text(part);
  plot.legend_text("");
  return plot;
}

// The y range from `lo` to the highest value with room above it, so that
// the steep rise near the cutoff keeps clear of the labels at the top.
void headroom(Plot& plot, const std::vector<XY>& values, double lo) {
  double hi = lo;
  for (const XY& p : values) hi = std::max(hi, p.second);
  if (hi > lo) plot.y_range(lo, hi + 0.12 * (hi - lo));
}

std::vector<XY> column(const std::vector<GuideValues>& rows, F GuideValues::*value) {
  std::vector<XY> out;
  for (const GuideValues& r : rows) out.push_back({d(r.frequency), d(r.*value)});
  return out;
}

}  // namespace

std::vector<std::string> size_text(const std::vector<std::pair<std::string, F>>& sizes) {
  std::vector<std::string> out;
  for (const auto& [name, value] : sizes) out.push_back(labelled(name, value, "cm"));
  return out;
}

void waveguide(const std::string& heading, const std::vector<std::string>& size, const std::vector<ModeCutoff>& cutoffs,
               const std::vector<GuideValues>& rows) {
  if (!enabled() || cutoffs.empty()) return;
  write("cutoffs", cutoff_chart(heading, size, cutoffs, rows));
  if (rows.size() < 2) return;
  const ModeCutoff& dominant = cutoffs[0];

  Plot wavelength = rows_plot(heading, "guide wavelength", "wavelength (cm)", size, dominant);
  const std::vector<XY> lambda_g = column(rows, &GuideValues::lambda_g);
  wavelength.curve(lambda_g, "Guide wavelength", Family::Gain);
  headroom(wavelength, lambda_g, 0);
  wavelength.curve(column(rows, &GuideValues::lambda0), "Free space wavelength", Family::Second);
  wavelength.legend(Family::Gain, "guide wavelength");
  wavelength.legend(Family::Second, "free-space wavelength");
  wavelength.legend(Family::Guide, "cutoff of the " + dominant.mode + " mode");
  write("guide-wavelength", wavelength.svg());

  Plot impedance = rows_plot(heading, "wave impedance", "wave impedance Zw (ohms)", size, dominant);
  const std::vector<XY> zw = column(rows, &GuideValues::zw);
  impedance.curve(zw, "Wave impedance Zw", Family::Gain);
  double lowest = 376.9908;
  for (const XY& p : zw) lowest = std::min(lowest, p.second);
  headroom(impedance, zw, lowest * 0.95);
  impedance.mark_y(376.9908, "free space: 376.9908 ohms");
  impedance.legend(Family::Gain, "wave impedance Zw");
  impedance.legend(Family::Guide, "cutoff, free-space impedance");
  write("wave-impedance", impedance.svg());

  Plot attenuation = rows_plot(heading, "attenuation", "attenuation (dB/m)", size, dominant);
  const std::vector<XY> loss = column(rows, &GuideValues::attenuation);
  attenuation.curve(loss, "Attenuation", Family::Gain);
  headroom(attenuation, loss, 0);
  attenuation.legend(Family::Gain, "conductor attenuation");
  attenuation.legend_text("of copper walls");
  attenuation.legend(Family::Guide, "cutoff of the " + dominant.mode + " mode");
  write("attenuation", attenuation.svg());
}

}  // namespace lk::pictures
