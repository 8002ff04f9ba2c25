/*
 * Gives a run a temporary directory for its pictures and turns the SVG files into two views. read
 * collects titled elements in their group's own coordinates, while page_of walks the tree,
 * carrying inherited attributes down, to estimate boxes in page units. Both return a default
 * result when the file does not load, so callers check `parsed` or `width`. The pictures go with
 * the Directory object, which must outlive the run and the reading. The number readers share a
 * position that moves forward, so labels are asked for in printed order.
 */
#include "pictures_read.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace pictures_read {

Directory::Directory() {
  // mkdtemp writes the name over the X's in place, so the template is a writable array. A throw
  // here ends the construction, and the destructor does not run for a directory that was not made.
  char tmpl[] = "/tmp/linekit-pictures-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

Directory::~Directory() {
  // The directory has to be empty for rmdir. unlink removes a link itself, not what it leads to.
  for (const std::string& n : names()) ::unlink((path_ + "/" + n).c_str());
  ::rmdir(path_.c_str());
}

std::vector<std::string> Directory::names() const {
  std::vector<std::string> out;
  if (DIR* d = ::opendir(path_.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") out.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

session::Options Directory::options() const {
  session::Options o;
  o.env["LINEKIT_PICTURES"] = path_;
  return o;
}

bool Picture::has_text(const std::string& t) const {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

namespace {

std::vector<std::pair<double, double>> vertices(const char* text) {
  std::vector<std::pair<double, double>> out;
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', ' ');
  std::istringstream in(s);
  double x, y;
  while (in >> x >> y) out.emplace_back(x, y);
  return out;
}

}  // namespace

Picture read(const std::string& path) {
  Picture p;
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return p;
  p.parsed = true;
  p.root = doc.document_element().name();
  p.standalone = doc.select_nodes("//*[local-name()='script' or local-name()='image' or local-name()='use' or "
                                  "local-name()='foreignObject' or @*[local-name()='href']]")
                     .empty();
  for (const pugi::xpath_node& t : doc.select_nodes("//*[local-name()='text']")) {
    p.texts.push_back(t.node().text().get());
  }
  for (const pugi::xpath_node& s : doc.select_nodes("//*[@class='unstable']/*[local-name()='path']")) {
    const std::string d = s.node().attribute("d").value();
    // One 'M' is a single outline, the circle's inside; the outside has two, the unit circle and
    // the circle cut out of it.
    p.shaded_inside.push_back(std::count(d.begin(), d.end(), 'M') == 1);
  }
  const pugi::xpath_node group = doc.select_node("//*[local-name()='g'][@class='plane' or @class='data']");
  if (!group) return p;
  p.group_class = group.node().attribute("class").value();
  p.texts_in_group = group.node().select_nodes(".//*[local-name()='text']").size();
  p.transform = group.node().attribute("transform").value();
  for (const pugi::xpath_node& n : group.node().select_nodes(".//*[*[local-name()='title']]")) {
    const pugi::xml_node e = n.node();
    Drawn d;
    d.cls = e.attribute("class").value();
    d.cx = e.attribute("cx").as_double();
    d.cy = e.attribute("cy").as_double();
    d.r = e.attribute("r").as_double();
    d.points = vertices(e.attribute("points").value());
    p.titled[e.child("title").text().get()] = d;
  }
  return p;
}

namespace {

struct Inherited {
  double font_size = 13;
  std::string anchor = "start";
  // The group's mapping to the page: x' = a x + e, y' = d y + f.
  double a = 1, d = 1, e = 0, f = 0;
  bool clipped = false;
};

void walk(const pugi::xml_node& node, Inherited in, Page& page) {
  if (node.attribute("font-size")) in.font_size = node.attribute("font-size").as_double();
  if (node.attribute("text-anchor")) in.anchor = node.attribute("text-anchor").value();
  const std::string name = node.name();
  const std::string transform = node.attribute("transform").value();
  double tx, ty, sx, sy, m[6];
  // The new mapping replaces the enclosing one and is not combined with it. With
  // translate(100,200) scale(50,-50) the point 0.5,0.5 lands at 125,175: y is flipped.
  if (name == "g" && std::sscanf(transform.c_str(), "translate(%lf,%lf) scale(%lf,%lf)", &tx, &ty, &sx, &sy) == 4) {
    in = {in.font_size, in.anchor, sx, sy, tx, ty, in.clipped};
  } else if (name == "g" && std::sscanf(transform.c_str(), "matrix(%lf,%lf,%lf,%lf,%lf,%lf)", &m[0], &m[1], &m[2],
                                        &m[3], &m[4], &m[5]) == 6) {
    in = {in.font_size, in.anchor, m[0], m[3], m[4], m[5], in.clipped};
  }
  if (name == "g" && node.attribute("clip-path")) in.clipped = true;
  if (name == "text") {
    const std::string t = node.text().get();
    // size() counts bytes: ten ASCII characters at size 13 are 71.5 wide, and a letter of two
    // bytes in UTF-8 counts twice.
    const double w = 0.55 * in.font_size * static_cast<double>(t.size());
    // A text's position is taken as page units, without the group's mapping that circles get
    // below.
    double x = node.attribute("x").as_double(), y = node.attribute("y").as_double();
    double rx, ry;
    PageBox b;
    if (std::sscanf(transform.c_str(), "translate(%lf,%lf) rotate(-90)", &rx, &ry) == 2) {
      // Upward text: its length runs up the page from (rx, ry).
      const double x0 = in.anchor == "middle" ? ry - w / 2 : in.anchor == "end" ? ry : ry - w;
      // Turned by -90 degrees, the glyphs' tops point left, so 0.7 of the size goes to the left of
      // the baseline at rx.
      b = {rx - 0.7 * in.font_size, x0, rx + 0.2 * in.font_size, x0 + w};
    } else {
      const double x0 = in.anchor == "middle" ? x - w / 2 : in.anchor == "end" ? x - w : x;
      b = {x0, y - 0.7 * in.font_size, x0 + w, y + 0.2 * in.font_size};
    }
    if (!t.empty() && t.find_first_not_of(' ') != std::string::npos) page.texts.emplace_back(t, b);
    return;
  }
  if (name == "circle") {
    const std::string cls = node.attribute("class").value();
    const bool mark = cls == "point" || cls == "rim-mark" || cls == "dot" || cls == "mark-point";
    const double r = node.attribute("r").as_double() * std::abs(in.a);
    // A clipped point may lie hidden beyond the rim, so it is left out; the other mark classes
    // count in a clipped group too.
    if (mark && !(in.clipped && cls == "point") && r > 0) {
      const double cx = in.a * node.attribute("cx").as_double() + in.e;
      const double cy = in.d * node.attribute("cy").as_double() + in.f;
      page.marks.push_back({cx - r, cy - r, cx + r, cy + r});
    }
  }
  for (const pugi::xml_node& child : node.children()) walk(child, in, page);
}

}  // namespace

Page page_of(const std::string& path) {
  Page page;
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return page;
  const pugi::xml_node root = doc.document_element();
  page.width = root.attribute("width").as_double();
  page.height = root.attribute("height").as_double();
  walk(root, {}, page);
  return page;
}

// `from` moves past the number: label "Fm=" in "Fm= 1.6 dB" from 0 gives 1.6 and leaves 7. Without
// the label the test fails, the result is NAN and `from` stays.
double number_after(const std::string& text, const std::string& label, size_t& from) {
  const size_t p = text.find(label, from);
  EXPECT_NE(p, std::string::npos) << "no " << label;
  if (p == std::string::npos) return NAN;
  char* end = nullptr;
  const double v = std::strtod(text.c_str() + p + label.size(), &end);
  from = static_cast<size_t>(end - text.c_str());
  return v;
}

std::pair<double, double> pair_after(const std::string& text, const std::string& label, size_t& from) {
  const double re = number_after(text, label, from);
  const double im = number_after(text, "+j", from);
  return {re, im};
}

// Relative tolerance with a floor: a printed 2.5 allows 2.5e-6, while 0 allows 1e-9 instead of
// nothing.
void expect_printed(double drawn, double printed, const std::string& what) {
  // A printed number has 7 significant digits.
  EXPECT_NEAR(drawn, printed, 1e-6 * std::max(std::abs(printed), 1e-3)) << what;
}

}  // namespace pictures_read
