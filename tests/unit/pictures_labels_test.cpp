// The label placement of the pictures: a label goes beside its anchor where
// nothing is, moves (with a leader line) where something is, and is left
// out where nothing is free.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pictures/labels.h"
#include "pictures/svg.h"

namespace {

using lk::pictures::Box;
using lk::pictures::Labels;
using lk::pictures::Svg;

// The search resumes one character past each hit, so overlapping hits count as well: "aa" is found
// twice in "aaa".
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(PicturesLabels, ALabelKeepsClearOfWhatIsTakenAndOfThePageEdge) {
  struct Case {
    const char* what;
    double ax, ay;
    // A row occupies its areas through a plain function pointer, so its lambda can capture nothing
    // and works only on the Labels it is handed.
    void (*take)(Labels&);
    bool placed;
    bool leader;
  };
  const Case cases[] = {
      {"free all round", 100, 100, [](Labels&) {}, true, false},
      {"a mark beside the anchor on every side", 100, 100,
       [](Labels& l) { l.take({60, 60, 140, 140}); }, true, true},
      {"a line through the anchor", 100, 100,
       [](Labels& l) { l.take_stroke({{0, 100}, {200, 100}}); }, true, false},
      {"at the page's corner", 2, 2, [](Labels&) {}, true, false},
      {"nothing free", 100, 100, [](Labels& l) { l.take({0, 0, 200, 200}); }, false, false},
      {"an anchor that is not a number", NAN, 100, [](Labels&) {}, false, false},
  };
  for (const Case& c : cases) {
    // Labels remembers what was taken, so each row gets a new one; otherwise the row that takes
    // the whole 200 by 200 page would block the rows after it.
    Labels labels(200, 200);
    c.take(labels);
    Svg svg(200, 200, "t");
    // The returned flag must agree with the drawing: a refused label leaves neither text nor
    // leader line in the SVG.
    EXPECT_EQ(labels.place(svg, c.ax, c.ay, "label", {}), c.placed) << c.what;
    const std::string out = svg.str();
    EXPECT_EQ(count(out, "<text"), c.placed ? 1u : 0u) << c.what;
    EXPECT_EQ(count(out, "class=\"leader\""), c.leader ? 1u : 0u) << c.what;
  }
}

TEST(PicturesLabels, APlacedLabelTakesItsPlace) {
  Labels labels(200, 40);
  Svg svg(200, 40, "t");
  // The checks below need the first label in place, so a failure here ends the test. The second
  // anchor is only 4 across and 2 down from it, so the two texts would overlap.
  ASSERT_TRUE(labels.place_at(svg, 100, 20, "first", {}));
  EXPECT_FALSE(labels.place_at(svg, 104, 22, "second", {}));
  EXPECT_FALSE(labels.free(Labels::text_box(100, 20, 5, 12)));
  EXPECT_FALSE(labels.free(Labels::text_box(195, 20, 5, 12))) << "beyond the page's right edge";
}

}  // namespace
