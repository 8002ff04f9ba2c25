#include "pictures/waveguides.h"

#include <algorithm>

#include "pictures/plot.h"
#include "pictures/printed.h"
#include "pictures/style.h"
#include "pictures/svg.h"
#include "pictures/values.h"

namespace lk::pictures {
namespace {

constexpr double kWidth = 900, kLeft = 110, kRight = 850, kFirstRow = 120, kRowStep = 40;

double d(F x) { return x.value(); }

std::string ghz(const std::string& name, F f) { return labelled(name, f, "GHz"); }

// A mode's family: TE modes in one colour, TM modes in another.
Family mode_family(const ModeCutoff& c) { return c.mode.rfind("TM", 0) == 0 ? Family::Stability : Family::Gain; }

// The cutoff chart: one line per mode along the frequency axis, dashed
// where the mode is cut off and solid where it propagates, its cutoff a dot
// with the printed label; the single-mode band shaded; the operating
// frequency (or every row's frequency) drawn over them.
std::string cutoff_chart(const std::string& heading, const std::vector<std::string>& sizes,
                         const std::vector<ModeCutoff>& cutoffs, const std::vector<GuideValues>& rows) {
  const size_t n = cutoffs.size();
  // From 0 (or the lowest value, should a negative size give negative
  // cutoffs) to a little above the highest.
  double lo = 0, hi = 0;
  const auto see = [&](F f) { lo = std::min(lo, d(f)), hi = std::max(hi, d(f)); };
  for (const ModeCutoff& c : cutoffs) see(c.f);
  for (const GuideValues& r : rows) see(r.frequency);
  lo *= 1.08;
  hi *= 1.08;
  const std::vector<double> xt = ticks(lo, hi, 8);
  const double sx = (kRight - kLeft) / (hi - lo);
  const auto px = [&](double f) { return kLeft + (f - lo) * sx; };
  const auto row_y = [&](size_t i) { return kFirstRow + static_cast<double>(i) * kRowStep; };
  const double top = kFirstRow - 30, axis = row_y(n - 1) + 32;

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
  const double height = axis + 64 + 18 * static_cast<double>(caption.size()) + 10;

  Svg svg(kWidth, height, heading + ": cutoff frequencies");
  svg.text({{"x", 20.0}, {"y", 34.0}, {"font-size", 18.0}, {"font-weight", "bold"}}, heading + ": cutoff frequencies");

  // The frequency axis, its grid and its title.
  svg.open("g", {{"class", "axes"}, {"font-size", 11.0}, {"fill", "#000000"}});
  for (double v : xt) {
    svg.element("line", {{"x1", px(v)}, {"y1", top}, {"x2", px(v)}, {"y2", axis}, {"stroke", "#e4e4e4"}, {"stroke-width", 1.0}});
    svg.element("line", {{"x1", px(v)}, {"y1", axis}, {"x2", px(v)}, {"y2", axis + 5}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
    svg.text({{"x", px(v)}, {"y", axis + 18}, {"text-anchor", "middle"}}, shown(v));
  }
  svg.element("line", {{"x1", kLeft}, {"y1", axis}, {"x2", kRight}, {"y2", axis}, {"stroke", "#000000"}, {"stroke-width", 1.0}});
  svg.text({{"x", (kLeft + kRight) / 2}, {"y", axis + 42}, {"text-anchor", "middle"}, {"font-size", 13.0}}, "frequency (GHz)");
  svg.close();

  // The single-mode band: from the dominant cutoff to the next one above
  // it, when the dominant mode is the only one with the lowest cutoff (a
  // square guide's TE01 starts with its TE10; a guide higher than wide has
  // TE01 first).
  std::vector<double> fs;
  for (const ModeCutoff& c : cutoffs) fs.push_back(d(c.f));
  std::sort(fs.begin(), fs.end());
  const auto next = std::upper_bound(fs.begin(), fs.end(), d(cutoffs[0].f));
  if (next == fs.begin() + 1 && fs[0] == d(cutoffs[0].f) && next != fs.end()) {
    svg.element("rect", {{"x", px(fs[0])}, {"y", top}, {"width", px(*next) - px(fs[0])}, {"height", axis - top},
                         {"fill", "#dfe7f3"}, {"fill-opacity", 0.7}});
    svg.text({{"x", px(fs[0]) + 4}, {"y", axis - 6}, {"font-size", 11.0},
              {"fill", "#404040"}}, cutoffs[0].mode + " alone");
  }

  // The operating frequency: a line across the modes, under their labels.
  if (rows.size() == 1) {
    const double x = px(d(rows[0].frequency));
    Attrs a = {{"x1", x}, {"y1", top}, {"x2", x}, {"y2", axis}};
    const Attrs s = line_look(Family::Second, 0, 1.8);
    a.insert(a.end(), s.begin(), s.end());
    svg.element("line", a);
    const std::string label = ghz("F", rows[0].frequency);
    const bool left = x + 6 + 7.2 * static_cast<double>(label.size()) > kRight;
    svg.text({{"x", left ? x - 6 : x + 6}, {"y", top - 5}, {"text-anchor", left ? "end" : "start"},
              {"font-size", 12.0}, {"fill", look(Family::Second).colour}}, label);
  }

  // The modes.
  svg.open("g", {{"class", "modes"}, {"font-size", 12.0}});
  for (size_t i = 0; i < n; ++i) {
    const ModeCutoff& c = cutoffs[i];
    const double y = row_y(i), x = px(d(c.f));
    const char* colour = look(mode_family(c)).colour;
    svg.text({{"x", kLeft - 12}, {"y", y + 4}, {"text-anchor", "end"}, {"font-size", 13.0}, {"font-weight", "bold"}}, c.mode);
    svg.element("line", {{"x1", kLeft}, {"y1", y}, {"x2", x}, {"y2", y}, {"stroke", "#a0a0a0"}, {"stroke-width", 1.5},
                         {"stroke-dasharray", "5 4"}});
    svg.element("line", {{"x1", x}, {"y1", y}, {"x2", kRight}, {"y2", y}, {"stroke", colour}, {"stroke-width", i == 0 ? 5.0 : 3.5}});
    svg.element("circle", {{"cx", x}, {"cy", y}, {"r", 5.0}, {"fill", colour}, {"stroke", "#ffffff"}, {"stroke-width", 1.5}});
    const std::string label = ghz(c.name, c.f);
    const bool left = x + 8 + 7.2 * static_cast<double>(label.size()) > kRight;
    // A white halo (the label stroked in white under itself) keeps it
    // legible over the band and the F line.
    const Attrs at = {{"x", left ? x - 8 : x + 8}, {"y", y - 9}, {"text-anchor", left ? "end" : "start"}};
    Attrs halo = at;
    halo.insert(halo.end(), {{"fill", "#ffffff"}, {"stroke", "#ffffff"}, {"stroke-width", 3.0}, {"stroke-linejoin", "round"}});
    svg.text(halo, label);
    Attrs ink = at;
    ink.emplace_back("fill", colour);
    svg.text(ink, label);
  }
  svg.close();

  // Several rows: their frequencies as dots on the dominant mode's line.
  if (rows.size() > 1) {
    svg.open("g", {{"class", "rows"}});
    for (const GuideValues& r : rows) {
      svg.element("circle", {{"cx", px(d(r.frequency))}, {"cy", row_y(0)}, {"r", 3.2}, {"fill", "#ffffff"},
                             {"stroke", look(Family::Design).colour}, {"stroke-width", 1.5}});
    }
    svg.close();
  }

  // The values exactly: frequency in GHz to the right, the modes counted
  // upward from the last one listed.
  svg.open("g", {{"class", "data"},
                 {"transform", "matrix(" + num(sx) + ",0,0," + num(-kRowStep) + "," + num(kLeft - lo * sx) + "," +
                                   num(row_y(0) + static_cast<double>(n) * kRowStep) + ")"},
                 {"fill", "none"}, {"stroke", "none"}});
  for (size_t i = 0; i < n; ++i) {
    svg.element("circle", {{"class", "point"}, {"cx", d(cutoffs[i].f)}, {"cy", static_cast<double>(n - i)}, {"r", 0.0}},
                cutoffs[i].mode + " cutoff");
  }
  for (size_t k = 0; k < rows.size(); ++k) {
    svg.element("circle", {{"class", "point"}, {"cx", d(rows[k].frequency)}, {"cy", static_cast<double>(n)}, {"r", 0.0}},
                rows.size() == 1 ? "F" : "F, row " + std::to_string(k + 1));
  }
  svg.close();

  svg.open("g", {{"class", "caption"}, {"font-size", 14.0}});
  double y = axis + 72;
  for (const std::string& line : caption) {
    svg.text({{"x", 40.0}, {"y", y}}, line);
    y += 18;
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
