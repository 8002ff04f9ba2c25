/*
 * Gives a run a temporary directory for its pictures and turns each SVG, and the numbers in
 * printed text, into values a test can compare. The path reaches the run through the options, and
 * the files are parsed once the run has ended. The number readers share a position that each found
 * label moves forward, so labels must be asked for in printed order.
 */
#include "pictures_read.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace pictures_read {

// mkdtemp writes the unique name over the X's, so the template has to be a writable array.
Directory::Directory() {
  char tmpl[] = "/tmp/linekit-pictures-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

// rmdir takes only an empty directory, so the files go first; a test that makes a subdirectory has
// to remove it itself.
Directory::~Directory() {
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
  // readdir promises no order, and the tests compare whole lists.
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

// "0,1 2,3" becomes (0,1) and (2,3); a missing attribute reads as empty text and gives no
// vertices.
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

// A file that does not load comes back with parsed false; one without a plane or data group keeps
// its texts and shading.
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
    // One M means one subpath, the circle alone; the outside takes a second one.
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

// A missing label fails the test, leaves from unmoved and gives NAN, which no EXPECT_NEAR accepts.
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

void expect_printed(double drawn, double printed, const std::string& what) {
  // A printed number has 7 significant digits.
  EXPECT_NEAR(drawn, printed, 1e-6 * std::max(std::abs(printed), 1e-3)) << what;
}

}  // namespace pictures_read
