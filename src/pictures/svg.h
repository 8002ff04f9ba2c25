// A small builder of standalone SVG 1.1 documents: elements with attributes,
// text XML-escaped, numbers written with 9 significant digits (enough to
// give back every single-precision value exactly).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lk::pictures {

// The comment every picture carries after its XML declaration: a module
// run removes only earlier files that carry it, never a file of the user's
// that happens to share a picture's name.
inline constexpr const char* kPictureMark = "<!-- LineKit Workshop picture -->";

// A number as SVG attribute text: up to 9 significant digits, "-0" as "0".
std::string num(double v);
// Text with &, <, >, " and ' escaped for element content and attributes.
std::string escaped(std::string_view text);

// One attribute; the value is escaped when written.
struct Attr {
  std::string name;
  std::string value;
  Attr(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Attr(std::string n, const char* v) : name(std::move(n)), value(v) {}
  Attr(std::string n, double v) : name(std::move(n)), value(num(v)) {}
};
using Attrs = std::vector<Attr>;

// A document of the given page size in pixels, with a white background.
class Svg {
 public:
  Svg(double width, double height, std::string_view title);

  // <tag attrs> ... : elements until the matching close() are its children.
  void open(std::string_view tag, const Attrs& attrs = {});
  void close();
  // <tag attrs/>, or <tag attrs><title>title</title></tag> when titled.
  void element(std::string_view tag, const Attrs& attrs, std::string_view title = {});
  // <text attrs>content</text>.
  void text(const Attrs& attrs, std::string_view content);
  // Raw markup already escaped (for <defs> content built elsewhere).
  void raw(std::string_view markup);

  // The finished document (open elements closed).
  std::string str() const;

  double width() const { return width_; }
  double height() const { return height_; }
  // A taller page (a legend longer than the page was made for).
  void grow_to(double height) { height_ = std::max(height_, height); }

 private:
  void indent();
  std::string body_;
  std::vector<std::string> open_;
  double width_, height_;
};

}  // namespace lk::pictures
