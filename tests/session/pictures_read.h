// Reading the pictures a run wrote: a directory of its own for them, and
// each SVG parsed with a real XML parser into what it draws in its
// reflection plane or data group, by title.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runner.h"

namespace pictures_read {

// A fresh directory for LINEKIT_PICTURES, removed with the object.
class Directory {
 public:
  Directory();
  ~Directory();
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;
  const std::string& path() const { return path_; }
  // The names of the files in it, sorted.
  std::vector<std::string> names() const;
  // The options of a run that writes its pictures here.
  session::Options options() const;

 private:
  std::string path_;
};

// A titled element of the plane or data group.
struct Drawn {
  std::string cls;  // locus, point, curve, path
  double cx = 0, cy = 0, r = 0;
  std::vector<std::pair<double, double>> points;  // polyline vertices
};

struct Picture {
  bool parsed = false;
  std::string root;           // the root element's name
  std::string group_class;    // "plane" or "data"
  std::string transform;      // the group's transform
  std::map<std::string, Drawn> titled;  // by <title>
  std::vector<std::string> texts;       // every <text>'s content
  size_t texts_in_group = 0;            // texts inside the flipped group
  bool standalone = false;              // no script, no reference outside the file
  bool has_text(const std::string& t) const;
  // The unstable sides shaded: true for a circle's inside, false for its
  // outside (the unit circle with the circle cut out).
  std::vector<bool> shaded_inside;
};

Picture read(const std::string& path);

// What a picture shows on its page, in page units: each text's box as
// estimated from its font size and length (an average glyph 0.55 of the
// size wide, from 0.7 of the size above the baseline to 0.2 below), and each
// point mark that is seen (a dot, a marked point, a point shown at a chart's
// rim; not a point hidden beyond the rim).
struct PageBox {
  double x0, y0, x1, y1;
  bool overlaps(const PageBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
struct Page {
  double width = 0, height = 0;
  std::vector<std::pair<std::string, PageBox>> texts;
  std::vector<PageBox> marks;
};
Page page_of(const std::string& path);

// The number printed right after `label` from position `from` on, and the
// position after it; a complex number printed as "label re +j im".
double number_after(const std::string& text, const std::string& label, size_t& from);
std::pair<double, double> pair_after(const std::string& text, const std::string& label, size_t& from);

// Both values equal to the printed ones to their printed digits.
void expect_printed(double drawn, double printed, const std::string& what);

}  // namespace pictures_read
