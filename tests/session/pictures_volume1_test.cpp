// The pictures of the Volume 1 line, dispersion, waveguide and cutoff
// calculators read back with an XML parser: every titled point and curve of
// the data group equals what the same run printed, and every cross-section
// carries the typed dimensions and the printed results.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "module_run.h"
#include "pictures_read.h"
#include "runner.h"

namespace {

using XY = std::pair<double, double>;

// A titled element of the data group: a point's centre or a curve's vertices.
struct Drawn {
  // Holds the class attribute, which the tests compare with "point" or "curve". It is empty when
  // the element has none.
  std::string cls;
  // Only meaningful for a point. A curve has no centre to read, and pugixml gives 0 for a missing
  // attribute, so both stay 0.
  double cx = 0, cy = 0;
  // Empty for an element without a points attribute, so callers check the size before indexing.
  std::vector<XY> points;
};

struct Svg {
  // Stays false when the bytes are not well-formed XML or when the root element is not svg. Tests
  // assert it before they look at anything else.
  bool parsed = false;
  // Two elements with the same title share one entry, so count() yields 0 or 1 and cannot reveal a
  // duplicate.
  std::map<std::string, Drawn> titled;  // by <title>, in the data group
  // The newline after each text lets a search anchor the end of a label: "Kappa = 10\n" does not
  // match a text that goes on after the 10.
  std::string texts;                    // every <text>, one a line
};

// Collects the titled elements and the texts in two separate XPath passes. Malformed input gives
// an empty Svg with parsed false instead of a test failure, which leaves the reporting to the
// caller.
Svg parse(const std::string& bytes) {
  Svg svg;
  pugi::xml_document doc;
  if (!doc.load_string(bytes.c_str())) return svg;
  svg.parsed = std::string(doc.document_element().name()) == "svg";
  // Matches elements at any depth below the data group that have a title child of their own.
  // Titled elements outside that group are left out.
  for (const pugi::xpath_node& n : doc.select_nodes("//g[@class='data']//*[title]")) {
    const pugi::xml_node e = n.node();
    Drawn d;
    d.cls = e.attribute("class").value();
    d.cx = e.attribute("cx").as_double();
    d.cy = e.attribute("cy").as_double();
    std::string pts = e.attribute("points").value();
    // Reads "x,y x,y" pairs. For "1,2 3,4" the first pass stores (1, 2) and leaves p at the blank,
    // which the next strtod skips. Trailing blanks convert to nothing, so end equals p and the
    // loop breaks.
    for (char* p = pts.data(); *p;) {
      char* end;
      const double x = std::strtod(p, &end);
      if (end == p) break;
      // Steps over exactly one separator character between x and y; strtod would stop at a comma
      // and convert nothing.
      const double y = std::strtod(end + 1, &end);
      d.points.push_back({x, y});
      p = end;
    }
    svg.titled[e.child_value("title")] = d;
  }
  // Takes the texts of the whole document, not just the data group, because labels and captions
  // are searched here too. child_value() returns only the first text child of each element.
  for (const pugi::xpath_node& n : doc.select_nodes("//text")) svg.texts += std::string(n.node().child_value()) + "\n";
  return svg;
}

// The pictures of one run of a Volume 1 module, written into its directory.
struct PictureRun {
  session::Result result;
  std::string screen;  // the module's screen
  // Uses EXPECT rather than ASSERT because a gtest ASSERT can only be used in a function returning
  // void. The caller therefore still has to assert parsed.
  Svg picture(const std::string& name) const {
    EXPECT_TRUE(result.has_file(name)) << name << " not written";
    return parse(result.file(name));
  }
};

PictureRun run_with_pictures(const std::string& letter, const std::vector<std::string>& answers) {
  session::Options options;
  // The dot makes the program write its pictures into its own current directory, where the
  // result's has_file() and file() find them.
  options.env["LINEKIT_PICTURES"] = ".";
  // The screen starts empty because it is derived from run.result, which has to be in place first.
  PictureRun run{session::run_module(letter, answers, options), ""};
  run.screen = session::module_screen(run.result);
  return run;
}

// The number printed right after `label` (pictures_read's search, from the
// start of the text).
using pictures_read::number_after;
// Finds the first occurrence only. Where a label is printed more than once, use the three-argument
// form, whose position moves forward from call to call.
double number_after(const std::string& text, const std::string& label) {
  size_t from = 0;
  return number_after(text, label, from);
}

// A drawn value equals the printed one to its seven printed digits.
void expect_printed(double drawn, double printed, const std::string& what) {
  // Rounding to seven significant digits is off by at most 5e-7 of the value, the worst case being
  // a number just above 1.000000; 6e-7 leaves a little room. For a printed 9.4 the bound is
  // 5.64e-6. The 1e-30 keeps the bound above zero when the printed value is 0.
  EXPECT_NEAR(drawn, printed, 6e-7 * std::abs(printed) + 1e-30) << what;
}

// ---------------------------------------------------------------------------
// Cross-sections: the typed dimensions in the labels, the printed results in
// the caption.

struct SectionCheck {
  std::string picture;
  std::vector<std::string> labels;                           // texts drawn, as typed
  // Must be listed in the order the screen prints them, since the screen is searched forward from
  // the previous match. The caption is searched from its start each time.
  std::vector<std::pair<std::string, std::string>> results;  // screen label, caption label
};

// One run of a module and every picture checked from it; a run such as DOZOD's yields two.
struct SectionCase {
  const char* what;
  // The module's key, which is also the prefix of its picture files, as in "A-section.svg".
  std::string letter;
  std::vector<std::string> answers;
  std::vector<SectionCheck> pictures;
};

// Shared by the ZODO case entry by entry, because an initializer list cannot splice in a whole
// vector. RUDE prints its first two labels without the word "loss" and so spells out its own.
const std::vector<std::pair<std::string, std::string>> kStripLoss = {
    {"Dielectric loss attenuation =", "dielectric attenuation = "},
    {"Conductor loss attenuation =", "conductor attenuation = "},
    {"Total attenuation =", "total attenuation = "}};

TEST(PicturesVolume1, CrossSectionsCarryTheTypedDimensionsAndThePrintedResults) {
  // A typed thickness of 0 is expected back as W/1000, so W = 2 gives "T = 0.002 mm". Equal
  // kappas, "10,10", are expected as a single "Kappa = 10", with the newline proving that no Kappa
  // Y follows.
  const std::vector<SectionCase> cases = {
      {"RUDE, anisotropic substrate, with the attenuation",
       "A",
       {"1", ".01", "1", "9.4,11.6", "y", ".0002", "10", "n"},
       {{"A-section.svg",
         {"W = 1 mm", "T = 0.01 mm", "H = 1 mm", "Kappa = 9.4, Kappa Y = 11.6", "f = 10 GHz",
          "loss tangent 0.0002"},
         {{"Dielectric attenuation =", "dielectric attenuation = "},
          {"Conductor attenuation =", "conductor attenuation = "},
          {"Total attenuation =", "total attenuation = "},
          {"Ke=", "Ke = "},
          {"Zc=", "Zc = "}}}}},
      {"RUDE, the strip thickness 0 taken as W/1000",
       "A",
       {"1", "0", "1", "10,10", "n", "n"},
       {{"A-section.svg", {"T = 0.001 mm", "Kappa = 10\n"}, {{"Ke=", "Ke = "}, {"Zc=", "Zc = "}}}}},
      {"RUZIR",
       "C",
       {".5", ".2", "1", "9.8", "n"},
       {{"C-section.svg",
         {"W = 0.5 mm", "S = 0.2 mm", "H = 1 mm", "KAPPA = 9.8"},
         {{"W/H =", "W/H = "},
          {"S/H =", "S/H = "},
          {"Kee =", "Kee = "},
          {"Keo =", "Keo = "},
          {"Zce =", "Zce = "},
          {"Zco =", "Zco = "},
          {"Coupling Coefficient =", "Coupling Coefficient = "}}}}},
      {"ZODO, 2H the whole ground-plane spacing",
       "D",
       {"2", "0", "4", "2.2", "y", ".001", "10", "n"},
       {{"D-section.svg",
         {"W = 2 mm", "T = 0.002 mm", "2H = 4 mm", "Kappa = 2.2", "f = 10 GHz", "loss tangent 0.001"},
         {{"Characteristic impedance Zc =", "Characteristic impedance Zc = "}, kStripLoss[0], kStripLoss[1],
          kStripLoss[2]}}}},
      {"DOZOD, both couplings",
       "E",
       {"2", "0", ".5", "4", "2.2", "n"},
       {{"E-coplanar.svg",
         {"W = 2 mm", "T = 0.002 mm", "S = 0.5 mm", "2H = 4 mm", "Kappa = 2.2", "For coplanar coupled strips"},
         {{"Zce =", "Zce = "}, {"Zco =", "Zco = "}, {"Coupling coeff. C =", "Coupling coeff. C = "}}},
        {"E-broadside.svg",
         {"W = 2 mm", "T = 0.002 mm", "S = 0.5 mm", "2H = 4 mm", "For broadside coupled strips"},
         {{"Zce=", "Zce = "}, {"Zco=", "Zco = "}, {"Coupling Coeff. C=", "Coupling Coeff. C = "}}}}},
      {"VEZ, W the slot and S the strip",
       "F",
       {".2", ".4", ".003", ".635", "9.8", "y", ".001", "10", "n"},
       {{"F-section.svg",
         {"W = 0.2 mm (slot)", "S = 0.4 mm (strip)", "T = 0.003 mm", "H = 0.635 mm", "Kappa = 9.8",
          "f = 10 GHz"},
         {{"Kappa Eff.=", "Kappa Eff. = "},
          {"q=", "q = "},
          {"Characteristic impedance Zc=", "Characteristic impedance Zc = "},
          {"Dielectric loss attenuation =", "dielectric attenuation = "},
          {"Conductor loss attenuation =", "conductor attenuation = "},
          {"Total attenuation =", "total attenuation = "}}}}},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureRun run = run_with_pictures(c.letter, c.answers);
    EXPECT_EQ(run.result.exit_status, 0);
    for (const SectionCheck& check : c.pictures) {
      SCOPED_TRACE(check.picture);
      const Svg svg = run.picture(check.picture);
      // A failed ASSERT leaves the whole test, so the remaining pictures and cases are not run
      // either.
      ASSERT_TRUE(svg.parsed);
      for (const std::string& label : check.labels) {
        EXPECT_NE(svg.texts.find(label), std::string::npos) << "no label " << label << " in\n" << svg.texts;
      }
      // Starts again at the top of the screen for each picture. DOZOD's two result sets still stay
      // apart because the coplanar labels read "Zce =" and the broadside ones "Zce=".
      size_t on_screen = 0;  // the results in their printed order
      for (const auto& [screen_label, caption_label] : check.results) {
        expect_printed(number_after(svg.texts, caption_label), number_after(run.screen, screen_label, on_screen),
                       caption_label);
      }
    }
  }
}

// The conductors of a cross-section on the page, in the order drawn: the
// rectangles filled with neither the dielectric's pattern nor nothing.
struct Box {
  // Page coordinates: x and y are the top left corner, and y grows downwards.
  double x, y, w, h;
};
std::vector<Box> conductors(const std::string& bytes) {
  pugi::xml_document doc;
  // The load result is not needed: a failed load leaves an empty document, hence no boxes, and the
  // callers' size assertion fails.
  doc.load_string(bytes.c_str());
  std::vector<Box> out;
  for (const pugi::xpath_node& n : doc.select_nodes("//g[@class='section']/rect")) {
    const pugi::xml_node r = n.node();
    const std::string fill = r.attribute("fill").value();
    // rfind with position 0 is a starts-with test, so any fill that refers to a pattern is
    // skipped. A rectangle without a fill attribute counts as a conductor.
    if (fill == "none" || fill.rfind("url(", 0) == 0) continue;
    out.push_back({r.attribute("x").as_double(), r.attribute("y").as_double(), r.attribute("width").as_double(),
                   r.attribute("height").as_double()});
  }
  return out;
}

TEST(PicturesVolume1, CrossSectionsAreToScale) {
  {
    SCOPED_TRACE("ZODO: the ground planes 2H = 4 apart, the strip W = 2 wide");
    const PictureRun run = run_with_pictures("D", {"2", ".01", "4", "2.2", "n", "n"});
    const std::vector<Box> metal = conductors(run.result.file("D-section.svg"));
    ASSERT_EQ(metal.size(), 3u);  // the lower ground plane, the upper one, the strip
    // Since y grows downwards, the gap is the top edge of the lower plane minus the bottom edge of
    // the upper one.
    const double spacing = metal[0].y - (metal[1].y + metal[1].h);
    // Comparing ratios makes the check independent of the page scale: a spacing of 4 over a width
    // of 2 must come out as 2 whatever the units.
    EXPECT_NEAR(spacing / metal[2].w, 4.0 / 2.0, 1e-6);
  }
  {
    SCOPED_TRACE("VEZ: the slots W = 0.2 beside the strip S = 0.4");
    const PictureRun run = run_with_pictures("F", {".2", ".4", ".003", ".635", "9.8", "n", "n"});
    const std::vector<Box> metal = conductors(run.result.file("F-section.svg"));
    ASSERT_EQ(metal.size(), 3u);  // the left ground plane, the strip, the right ground plane
    const Box& left = metal[0];
    const Box& strip = metal[1];
    const Box& right = metal[2];
    // Each slot must be half the strip's width, 0.2 / 0.4 = 0.5. Both sides are measured, so a
    // strip drawn off centre fails too.
    EXPECT_NEAR((strip.x - (left.x + left.w)) / strip.w, 0.2 / 0.4, 1e-6);
    EXPECT_NEAR((right.x - (strip.x + strip.w)) / strip.w, 0.2 / 0.4, 1e-6);
  }
}

// S = 3.99 leaves only 0.01 of the spacing 2H = 4, while the two strips are 0.01 thick each. The
// refusal concerns the broadside coupling alone, so the coplanar picture must still be there.
TEST(PicturesVolume1, BroadsideStripsThatDoNotFitAreNotDrawn) {
  const PictureRun run = run_with_pictures("E", {"2", ".01", "3.99", "4", "2.2", "n"});
  EXPECT_NE(run.screen.find("S IS TOO LARGE FOR BROADSIDE COUPLED STRIPS."), std::string::npos);
  EXPECT_TRUE(run.result.has_file("E-coplanar.svg"));
  EXPECT_FALSE(run.result.has_file("E-broadside.svg"));
}

// ---------------------------------------------------------------------------
// DODUR: Ke(f) at every printed frequency, Ke(0) at f = 0.

TEST(PicturesVolume1, DispersionCurveHoldsEveryPrintedStep) {
  // The fourth answer is the frequency step and the fifth the number of steps, hence the four
  // vertices expected below.
  const PictureRun run = run_with_pictures("B", {".635", ".635", "9.8", "5", "4", "n"});
  const Svg svg = run.picture("B-dispersion.svg");
  ASSERT_TRUE(svg.parsed);
  ASSERT_EQ(svg.titled.count("Ke(f)"), 1u);
  const Drawn& curve = svg.titled.at("Ke(f)");
  EXPECT_EQ(curve.cls, "curve");
  ASSERT_EQ(curve.points.size(), 4u);
  // One position serves both labels, so each Ke(f) is read after its own frequency and the
  // vertices must follow the printed order.
  size_t from = 0;
  for (const XY& p : curve.points) {
    expect_printed(p.first, number_after(run.screen, "Freq. =", from), "f");
    expect_printed(p.second, number_after(run.screen, "Ke(f)=", from), "Ke(f)");
  }
  const Drawn& statics = svg.titled.at("Ke(0)");
  EXPECT_EQ(statics.cls, "point");
  EXPECT_EQ(statics.cx, 0);
  // The static value is read from the report file BDATA, not from the screen that the curve is
  // checked against.
  expect_printed(statics.cy, number_after(run.result.file("BDATA"), "Ke(0) ="), "Ke(0)");
}

TEST(PicturesVolume1, DispersionStoppedAtItsFirstStepKeepsTheStaticValue) {
  // A negative step raises a negative f/f50 to a fractional power.
  const PictureRun run = run_with_pictures("B", {".635", ".635", "9.8", "-5", "4"});
  // The run ends with an error at the first step, which is why the answers lack the closing "n" of
  // the normal run. The picture has to be written all the same, with the static point and no
  // curve.
  EXPECT_EQ(run.result.exit_status, 1);
  const Svg svg = run.picture("B-dispersion.svg");
  ASSERT_TRUE(svg.parsed);
  EXPECT_EQ(svg.titled.count("Ke(f)"), 0u);
  ASSERT_EQ(svg.titled.count("Ke(0)"), 1u);
  expect_printed(svg.titled.at("Ke(0)").cy, number_after(run.result.file("BDATA"), "Ke(0) ="), "Ke(0)");
}

// ---------------------------------------------------------------------------
// ZERAZA and DAZIVI: the cutoffs and the row frequencies on the cutoff
// chart, the rows as curves on the multiple-frequency path.

struct GuideCase {
  const char* what;
  std::string letter;
  std::vector<std::string> answers;
  std::vector<std::pair<std::string, std::string>> cutoffs;  // title, screen label, in printed order
  // The modules space it differently, "F =" in ZERAZA and "F=" in DAZIVI, so it cannot be shared.
  std::string row_label;                                      // the row's frequency label
  size_t rows;
};

TEST(PicturesVolume1, WaveguideCutoffsAndRowsAreThePrintedOnes) {
  const std::vector<std::pair<std::string, std::string>> rectangular = {
      {"TE10 cutoff", "Fc10="}, {"TE01 cutoff", "Fc01="}, {"TE11 cutoff", "Fc11="}};
  // The screen uses "Fc01 =" and "Fc21 =" for both the TE and the TM mode. Only the printed order
  // tells them apart, so reordering this list would compare a title with the wrong number.
  const std::vector<std::pair<std::string, std::string>> circular = {
      {"TE11 cutoff", "Fc11="},  {"TE01 cutoff", "Fc01 ="}, {"TE21 cutoff", "Fc21 ="},
      {"TM01 cutoff", "Fc01 ="}, {"TM11 cutoff", "Fc11 ="}, {"TM21 cutoff", "Fc21 ="}};
  const std::vector<GuideCase> cases = {
      {"ZERAZA, one frequency", "G", {"2.286", "1.016", "n", "10", "n"}, rectangular, "F =", 1},
      {"ZERAZA, three rows", "G", {"2.286", "1.016", "y", ".1", "3", "n"}, rectangular, "F =", 3},
      {"DAZIVI, one frequency", "H", {"2.54", "n", "10", "n"}, circular, "F=", 1},
      {"DAZIVI, two rows", "H", {"2.54", "y", ".25", "2", "n"}, circular, "F=", 2},
  };
  for (const GuideCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureRun run = run_with_pictures(c.letter, c.answers);
    const Svg chart = run.picture(c.letter + "-cutoffs.svg");
    ASSERT_TRUE(chart.parsed);
    // Runs on through the cutoffs and then the rows without being reset; each search depends on
    // the one before having moved past its match.
    size_t from = 0;
    for (const auto& [title, label] : c.cutoffs) {
      ASSERT_EQ(chart.titled.count(title), 1u) << title;
      expect_printed(chart.titled.at(title).cx, number_after(run.screen, label, from), title);
    }
    // The rows, in order: on the chart, and on the plots when there are two
    // or more.
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"guide-wavelength|Free space wavelength", "Free space wavelength ="},
        {"guide-wavelength|Guide wavelength", "Guide wavelength ="},
        {"wave-impedance|Wave impedance Zw", "Zw = "},
        {"attenuation|Attenuation", "Attenuation ="}};
    std::map<std::string, Svg> plots;
    for (const char* name : {"guide-wavelength", "wave-impedance", "attenuation"}) {
      const std::string file = c.letter + "-" + name + ".svg";
      // Checks both directions: the plots must exist with several rows and must be absent with a
      // single frequency.
      EXPECT_EQ(run.result.has_file(file), c.rows > 1) << file;
      if (c.rows > 1) plots[name] = parse(run.result.file(file));
    }
    for (size_t k = 0; k < c.rows; ++k) {
      // A lone frequency is titled "F"; several are numbered from 1, so k = 0 is "F, row 1".
      const std::string title = c.rows == 1 ? "F" : "F, row " + std::to_string(k + 1);
      ASSERT_EQ(chart.titled.count(title), 1u) << title;
      const double f = number_after(run.screen, c.row_label, from);
      expect_printed(chart.titled.at(title).cx, f, title);
      if (c.rows == 1) continue;
      for (const auto& [where, label] : columns) {
        // Splits the key at the bar: "wave-impedance|Wave impedance Zw" names the plot file's part
        // first and the curve's title second. Two curves share the guide-wavelength plot.
        const std::string plot = where.substr(0, where.find('|')), curve = where.substr(where.find('|') + 1);
        // operator[] adds an empty entry for a missing plot or title, so the size assertion below
        // reports it instead of an exception being thrown.
        const std::vector<XY>& points = plots[plot].titled[curve].points;
        ASSERT_EQ(points.size(), c.rows) << curve;
        expect_printed(points[k].first, f, curve + " frequency");
        // The columns are listed in printed order, so this moves the position through the row and
        // leaves it ready for the next row's frequency.
        expect_printed(points[k].second, number_after(run.screen, label, from), curve);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// ZORIZAD and ROVAVEV: the tables as curves, a single result as a point.

// The values of the report file's lines after each "S/b =" line (ZORIZAD:
// the next line; ROVAVEV: the same line), with the S/b printed.
using Table = std::vector<std::pair<double, std::vector<double>>>;
// Returns one entry per "S/b =" found, even when no values follow it, so the tests check both the
// number of rows and the number of values in each.
Table table_of(const std::string& report, bool next_line) {
  Table rows;
  size_t at = 0;
  while ((at = report.find("S/b =", at)) != std::string::npos) {
    char* end;
    // The 5 is the length of "S/b ="; strtod skips the blanks before the number.
    const double delta = std::strtod(report.c_str() + at + 5, &end);
    size_t p = static_cast<size_t>(end - report.c_str());
    if (next_line) p = report.find('\n', p) + 1;
    // The report's lines end in CR LF, so the carriage return marks where the row's values stop.
    const size_t line_end = report.find('\r', p);
    std::vector<double> values;
    while (p < line_end) {
      const double v = std::strtod(report.c_str() + p, &end);
      if (end == report.c_str() + p) break;
      values.push_back(v);
      p = static_cast<size_t>(end - report.c_str());
    }
    rows.push_back({delta, values});
    // Resuming after the values just read makes the next search find the following row, not the
    // same one.
    at = line_end;
  }
  return rows;
}

// A ZORIZAD (I) or ROVAVEV (J) run: its picture and its report file's table.
struct CutoffRun {
  Svg svg;
  Table table;
};
CutoffRun cutoff_run(const std::string& letter, const std::vector<std::string>& answers) {
  const PictureRun run = run_with_pictures(letter, answers);
  // Only ZORIZAD, letter I, puts its values on the line after "S/b =", so the letter also chooses
  // how the report is read.
  CutoffRun c{run.picture(letter + "-cutoff-wavelength.svg"), table_of(run.result.file(letter + "DATA"), letter == "I")};
  EXPECT_TRUE(c.svg.parsed);
  return c;
}

TEST(PicturesVolume1, RidgeTableIsOneCurvePerSpacing) {
  const auto [svg, table] = cutoff_run("I", {"2.286", "1.016", "y", "n"});
  ASSERT_EQ(table.size(), 9u);
  const char* const titles[] = {"S/b = 0.1",  "S/b = 0.15", "S/b = 0.2",  "S/b = 0.25", "S/b = 0.3",
                                "S/b = 0.35", "S/b = 0.4",  "S/b = 0.45", "S/b = 0.5"};
  for (size_t n = 0; n < 9; ++n) {
    SCOPED_TRACE(titles[n]);
    ASSERT_EQ(svg.titled.count(titles[n]), 1u);
    // The spacings run from 0.1 in steps of 0.05, so n = 8 gives 0.5, the last title.
    EXPECT_NEAR(table[n].first, 0.1 + 0.05 * static_cast<double>(n), 1e-6);
    const std::vector<XY>& curve = svg.titled.at(titles[n]).points;
    ASSERT_EQ(curve.size(), 9u);
    ASSERT_EQ(table[n].second.size(), 9u);
    for (size_t m = 0; m < 9; ++m) {
      // W/a is compared with computed steps, 0.1 for m = 0 up to 0.9 for m = 8, because the table
      // read from the report holds only S/b and the wavelengths.
      EXPECT_NEAR(curve[m].first, 0.1 * static_cast<double>(m + 1), 1e-6);  // W/a
      expect_printed(curve[m].second, table[n].second[m], "lambda-c/a");
    }
  }
}

// Here S/b is the horizontal axis, so the nine report rows of one value each form a single curve,
// unlike the ridge table with its nine curves.
TEST(PicturesVolume1, FinLineTableIsOneCurveAcrossTheGaps) {
  const auto [svg, table] = cutoff_run("J", {"2.286", "1.016", "y", "n"});
  ASSERT_EQ(table.size(), 9u);
  ASSERT_EQ(svg.titled.count("normalized cutoff wavelength"), 1u);
  const std::vector<XY>& curve = svg.titled.at("normalized cutoff wavelength").points;
  ASSERT_EQ(curve.size(), 9u);
  for (size_t n = 0; n < 9; ++n) {
    expect_printed(curve[n].first, table[n].first, "S/b");
    ASSERT_EQ(table[n].second.size(), 1u);
    expect_printed(curve[n].second, table[n].second[0], "lambda-c/a");
  }
}

TEST(PicturesVolume1, SingleRidgeAndSingleGapAreMarkedPoints) {
  struct Case {
    const char* what;
    std::string letter;
    std::vector<std::string> answers;
    std::string title;
    // The answers are in the guide's length units, so this is their ratio: 1.143 / 2.286 = 0.5 for
    // the ridge and .4064 / 1.016 = 0.4 for the gap. The ridge's S/b, .3048 / 1.016 = 0.3, appears
    // only in its title.
    double x;  // W/a or S/b as typed
  };
  const std::vector<Case> cases = {
      {"ridge W = a/2, S = 0.3 b", "I", {"2.286", "1.016", "n", "1.143", ".3048", "n"}, "S/b = 0.3", 0.5},
      {"gap S = 0.4 b", "J", {"2.286", "1.016", "n", ".4064", "n"}, "S/b = 0.4", 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [svg, table] = cutoff_run(c.letter, c.answers);
    ASSERT_EQ(svg.titled.count(c.title), 1u);
    const Drawn& point = svg.titled.at(c.title);
    EXPECT_EQ(point.cls, "point");
    EXPECT_NEAR(point.cx, c.x, 1e-6);
    // A single result must leave exactly one row with one value in the report, which makes the
    // indexing below valid.
    ASSERT_EQ(table.size(), 1u);
    ASSERT_EQ(table[0].second.size(), 1u);
    expect_printed(point.cy, table[0].second[0], "lambda-c/a");
  }
}

}  // namespace
