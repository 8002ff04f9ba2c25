// The pictures read at a glance: on ordinary and edge inputs of every kind
// of picture, every text lies inside the page and overlaps no other text and
// no point mark, and the legends quote the printer's numbers (never "nan").
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lownoise_script.h"
#include "pictures_read.h"
#include "runner.h"

namespace {

using pictures_read::Directory;
using pictures_read::PageBox;
using session::operator+;

struct Case {
  const char* what;
  const char* program;
  std::vector<std::string> keys;  // from the menu on
};

std::string describe(const std::string& text, const PageBox& b) {
  return "\"" + text + "\" at " + std::to_string(b.x0) + "," + std::to_string(b.y0) + " - " + std::to_string(b.x1) +
         "," + std::to_string(b.y1);
}

// ASSERT_GT leaves this function, not the calling test, so a picture that cannot be loaded
// (page_of gives it width 0) is reported and the caller goes on to the next one.
void expect_readable(const std::string& path, const std::string& what) {
  const pictures_read::Page page = pictures_read::page_of(path);
  ASSERT_GT(page.width, 0) << what;
  for (size_t i = 0; i < page.texts.size(); ++i) {
    const auto& [text, box] = page.texts[i];
    EXPECT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= page.width && box.y1 <= page.height)
        << what << ": off the page: " << describe(text, box);
    EXPECT_EQ(text.find("nan"), std::string::npos) << what << ": " << text;
    // Starting at i + 1 compares each pair once and no text with itself. Boxes that merely touch
    // pass: spans 10 to 20 and 20 to 30 do not overlap, because 20 < 20 is false.
    for (size_t k = i + 1; k < page.texts.size(); ++k) {
      EXPECT_FALSE(box.overlaps(page.texts[k].second))
          << what << ": " << describe(text, box) << " overlaps " << describe(page.texts[k].first, page.texts[k].second);
    }
    for (const PageBox& mark : page.marks) {
      EXPECT_FALSE(box.overlaps(mark)) << what << ": " << describe(text, box) << " over a point mark "
                                       << describe("", mark);
    }
  }
}

std::vector<std::string> varidizi(std::vector<std::string> device, std::vector<std::string> then) {
  return device + then;
}

// Answers to prompts in the order they come, so an answer added or removed here shifts the meaning
// of those after it.
const std::vector<std::string> kSearches = {"y", "2", "3", "1,1", "y", "2,1", "n", "y", "0", "1", "1,1", "n", "n",
                                            "n", "-0.5,0.1", "2", "1,1", "n", "y", "2", "1,1", "n", "n", "y", "", "x"};

TEST(PicturesLayout, EveryTextInsideThePageAndClearOfTheOtherTextsAndThePoints) {
  const std::vector<Case> cases = {
      {"VARIDIZI, a stable device and its designs", "linekit3",
       varidizi(varidizi_script::stable_device(), kSearches)},
      {"VARIDIZI, K < 1", "linekit3", varidizi(varidizi_script::unstable_device(), {"y", "2", "3", "1,1", "n", "n"})},
      {"VARIDIZI, |Delta| > 1", "linekit3",
       {"P", "", "", "0.95,0", "0.3,0", "3,180", "0.95,0", "1.6", "0.5,130", "0", "0.4", "n", "0.25"}},
      {"VARIDIZI, a negative Fm", "linekit3",
       {"P", "", "", "0.641,-171.3", "0.057,16.3", "2.058,28.5", "0.572,-95.7", "-1.6", "0.5,130", "0", "0.4", "n",
        "0.5"}},
      {"RUDE, a wide strip", "linekit1", {"A", "12.7", "0.035", ".635", "9.4,11.6", "n", "n", "x"}},
      {"RUDE, a narrow strip", "linekit1", {"A", "1", ".01", "1", "10,10", "y", ".0002", "10", "n", "x"}},
      {"DODUR", "linekit1", {"B", ".635", ".635", "9.8", "5", "4", "n", "x"}},
      {"RUZIR, wide strips", "linekit1", {"C", "5", ".05", ".25", "9.8", "n", "x"}},
      {"ZODO, a thick strip", "linekit1", {"D", "2", ".4", "4", "2.2", "n", "n", "x"}},
      {"DOZOD", "linekit1", {"E", "2", ".01", "1", "4", "2.2", "n", "x"}},
      {"VEZ", "linekit1", {"F", "1", "5", "0", ".2", "12.9", "n", "n", "x"}},
      {"ZERAZA", "linekit1", {"G", "2.286", "1.016", "y", "0.1", "3", "n", "x"}},
      {"ZORIZAD table", "linekit1", {"I", "2.286", "1.016", "y", "n", "x"}},
      {"ZORIZAD one guide", "linekit1", {"I", "2.286", "1.016", "n", "1.143", "0.3048", "n", "x"}},
      {"ROVAVEV one gap", "linekit1", {"J", "2.286", "1.016", "n", "0.3", "n", "x"}},
      {"DIZIZ", "linekit1", {"K", "0,0", "50,25", "0,0", "50", "1.2", "n", "y", ".01,.02", "n", "x"}},
      {"RAVUDAD", "linekit1",
       {"L", "S", "0.2,0", "0.5,0", "0.5,0", "0,0", "50", "p2", "SL", "1,0", "y", "p1", "ZL", "25,40", "n", "n", "x"}},
      {"VUZUVAVA and its scan", "linekit2",
       {"M", "zl", "100,50", "50", ".125", "d", "sc", "50", "sc", "50", "y", ".02", "10", "10", "n", "x"}},
      {"DEDUVOZ", "linekit2", {"O", ".5,0", ".1,0", "2,0", ".5,0", "y", "0,0", "y", "0,.5", "n", "y", "y", "n", "x"}},
  };
  for (const Case& c : cases) {
    const Directory dir;
    session::run(c.program, session::keys(c.keys), dir.options());
    // Without this check a case that draws nothing would pass, since the loop over the names would
    // have nothing to look at.
    EXPECT_FALSE(dir.names().empty()) << c.what << " drew nothing";
    for (const std::string& name : dir.names()) expect_readable(dir.path() + "/" + name, std::string(c.what) + ", " + name);
  }
}

// The noise circles' legend as the printer gives each circle's figure:
// "F=Fm+ m dB = F", with its dB value; a noise figure that is not positive
// has none.
TEST(PicturesLayout, TheNoiseLegendQuotesThePrinter) {
  const Directory dir;
  const auto r = session::run("linekit3", session::keys(varidizi_script::stable_device()), dir.options());
  const pictures_read::Picture source = pictures_read::read(dir.path() + "/P-source-plane.svg");
  // `at` moves forward through the printer's text: each number_after below starts where the last
  // one stopped, so the step and then its F are read, circle after circle.
  size_t at = r.printer.find("   F=Fm+");
  ASSERT_NE(at, std::string::npos);
  for (int m = 0; m <= 5; ++m) {
    const double step = pictures_read::number_after(r.printer, "F=Fm+", at);
    const double f = pictures_read::number_after(r.printer, "dB = ", at);
    EXPECT_EQ(step, 0.5 * m);
    bool found = false;
    for (const std::string& t : source.texts) {
      double shown_step, shown_f, db;
      // %*d skips the circle's number without counting it, so a full match gives 3. For example "4
      // F=Fm+ 1.5 dB = 2 (3.01 dB)" gives 1.5, 2 and 3.01. The step is compared after the count,
      // so shown_step is not read unless it was set.
      if (std::sscanf(t.c_str(), "%*d  F=Fm+ %lf dB = %lf (%lf dB)", &shown_step, &shown_f, &db) != 3 ||
          shown_step != step) {
        continue;
      }
      found = true;
      pictures_read::expect_printed(shown_f, f, t);
      // Half a unit of the second decimal: F = 2 is 3.0103 dB, and a legend of 3.01 is off by
      // 0.0003.
      EXPECT_NEAR(db, 10 * std::log10(f), 5e-3) << t;
    }
    EXPECT_TRUE(found) << "noise circle " << m;
  }
}

// The Gamma-in conjugate circles crowd one small part of the source plane:
// a stable device's into a small patch, those of a device with K < 1 into
// slivers along the stability circle. Magnified beside the chart, every two
// of them lie apart where they are seen, and each number sits nearer its own
// circle than any other.
struct InsetCircle {
  double cx, cy, r;
  // Distance to the circle's line, not to its centre, with the same measure inside and outside:
  // with the centre at 0,0 and r = 5, the point 3,0 is 2 away and 9,12 is 10 away.
  double from(double x, double y) const { return std::abs(std::hypot(x - cx, y - cy) - r); }
};

// A missing attribute reads as an empty value and so gives 0.
double attr(const pugi::xml_node& n, const char* name) { return std::strtod(n.attribute(name).value(), nullptr); }

TEST(PicturesLayout, CrowdedConjugateCirclesMagnifiedAndEachNumberedBesideItsOwn) {
  constexpr double kApart = 6;  // pixels between two circles: their 2-pixel strokes with white between
  const std::vector<std::pair<const char*, std::vector<std::string>>> devices = {
      {"a stable device", varidizi_script::stable_device()},
      {"K = 0.49", varidizi_script::unstable_device()},
  };
  for (const auto& [what, keys] : devices) {
    const Directory dir;
    session::run("linekit3", session::keys(keys + std::vector<std::string>{"n", "n"}), dir.options());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir.path() + "/P-source-plane.svg").c_str())) << what;
    const pugi::xml_node inset = doc.select_node("//*[@clip-path='url(#inset-conjugate)']").node();
    ASSERT_TRUE(inset) << what << ": no inset of the conjugate circles";
    const pugi::xml_node square = inset.child("rect");
    const double x0 = attr(square, "x"), y0 = attr(square, "y");
    const double x1 = x0 + attr(square, "width"), y1 = y0 + attr(square, "height");
    // Document order gives the circles their numbers: number n belongs to circles[n - 1].
    // Coordinates are used as written, with no transform applied, so the square, the circles and
    // the numbers have to share one coordinate system.
    std::vector<InsetCircle> circles;
    for (const pugi::xml_node& c : inset.children("circle")) {
      // The stroke colour picks the conjugate circles from anything else drawn in the inset; if
      // the pictures change that colour, the list comes out short and the count of 5 fails.
      if (std::string(c.attribute("stroke").value()) == "#1b7837") circles.push_back({attr(c, "cx"), attr(c, "cy"), attr(c, "r")});
    }
    ASSERT_EQ(circles.size(), 5u) << what;
    for (size_t i = 0; i < circles.size(); ++i) {
      // Both orders of a pair are tried, since the samples lie on circle i and a stretch seen
      // within the square may belong to just one of the two.
      for (size_t j = 0; j < circles.size(); ++j) {
        if (i == j) continue;
        for (int k = 0; k < 720; ++k) {
          const double a = k * M_PI / 360;
          const double x = circles[i].cx + circles[i].r * std::cos(a), y = circles[i].cy + circles[i].r * std::sin(a);
          if (x < x0 || x > x1 || y < y0 || y > y1) continue;
          // The distance is between centre lines: 6 less one pixel of stroke on each side leaves 4
          // of white. ASSERT stops at the first close point instead of reporting a whole stretch
          // of them.
          ASSERT_GE(circles[j].from(x, y), kApart) << what << ": circles " << i + 1 << " and " << j + 1 << " at " << x
                                                   << "," << y;
        }
      }
    }
    std::vector<bool> numbered(circles.size(), false);
    for (const pugi::xpath_node& t : doc.select_nodes("//*[@class='inset-labels']/*[local-name()='text']")) {
      const size_t n = std::stoul(t.node().child_value());
      // Checked before n - 1 is used as an index: with n = 0 it would wrap round to a huge value.
      ASSERT_TRUE(n >= 1 && n <= circles.size()) << what;
      // y is the text's baseline; going up 0.35 of the font size puts the point near the middle of
      // the digit's height, 96.5 for a baseline of 100 and a size of 10.
      const double x = attr(t.node(), "x"), y = attr(t.node(), "y") - 0.35 * attr(t.node(), "font-size");
      EXPECT_TRUE(x > x0 && x < x1 && y > y0 && y < y1) << what << ": number " << n << " outside the inset";
      for (size_t j = 0; j < circles.size(); ++j) {
        if (j != n - 1) {
          EXPECT_LT(circles[n - 1].from(x, y), circles[j].from(x, y)) << what << ": number " << n;
        }
      }
      numbered[n - 1] = true;
    }
    for (size_t n = 0; n < numbered.size(); ++n) EXPECT_TRUE(numbered[n]) << what << ": circle " << n + 1 << " not numbered";
  }
}

// A leader line leads from its anchor to its label beside the section's
// conductors, never across a conductor (drawn at least 2 pixels thick) or
// another text. The wide strips leave their labels little room.
bool crosses(const PageBox& b, double x1, double y1, double x2, double y2) {
  // 4001 samples with both ends included. A 400-pixel leader is sampled at steps of 0.1 pixel, far
  // finer than a 2-pixel conductor, so it cannot step across one unnoticed.
  for (int k = 0; k <= 4000; ++k) {
    const double t = k / 4000.0, x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
    // Strict comparisons let a leader start or end on the edge of a box.
    if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
  }
  return false;
}

TEST(PicturesLayout, SectionLeadersClearOfTheMetalAndTheTexts) {
  const std::vector<Case> cases = {
      {"RUDE, a wide strip", "linekit1", {"A", "12.7", "0.035", ".635", "9.4,11.6", "n", "n", "x"}},
      {"RUZIR, wide strips", "linekit1", {"C", "5", ".05", ".25", "9.8", "n", "x"}},
      {"VEZ", "linekit1", {"F", "1", "5", "0", ".2", "12.9", "n", "n", "x"}},
  };
  for (const Case& c : cases) {
    const Directory dir;
    session::run(c.program, session::keys(c.keys), dir.options());
    const std::string path = dir.path() + "/" + c.keys[0] + "-section.svg";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str())) << c.what;
    // The texts include the leader's own label, so a leader has to stop at or before its label's
    // box.
    std::vector<std::pair<std::string, PageBox>> obstacles = pictures_read::page_of(path).texts;
    // The fill colour tells the conductors from any other rectangles of the section. Their
    // attributes are taken as page coordinates, with no transform applied, like the leaders' ends
    // below.
    for (const pugi::xpath_node& r : doc.select_nodes("//*[@class='section']/*[local-name()='rect'][@fill='#505050']")) {
      const double x = attr(r.node(), "x"), y = attr(r.node(), "y");
      obstacles.push_back({"metal", {x, y, x + attr(r.node(), "width"), y + attr(r.node(), "height")}});
    }
    const pugi::xpath_node_set leaders = doc.select_nodes("//*[@class='leader']");
    for (const pugi::xpath_node& l : leaders) {
      const double x1 = attr(l.node(), "x1"), y1 = attr(l.node(), "y1"), x2 = attr(l.node(), "x2"), y2 = attr(l.node(), "y2");
      for (const auto& [what, box] : obstacles) {
        EXPECT_FALSE(crosses(box, x1, y1, x2, y2))
            << c.what << ": the leader " << x1 << "," << y1 << " - " << x2 << "," << y2 << " crosses "
            << describe(what, box);
      }
    }
  }
}

}  // namespace
