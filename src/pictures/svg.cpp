/*
 * Builds an SVG document as one growing string: a drawing call appends its markup to body_ at
 * once, while open_ holds the tags still waiting for their end and so sets the indentation.
 * Attribute values, titles and text pass through escaped(), but tag names, attribute names and
 * raw() markup go in as given. str() wraps the body in the XML header and the page.
 */
#include "pictures/svg.h"

#include <cmath>
#include <cstdio>

namespace lk::pictures {

// Negative zero compares equal to 0 and so also gives "0", as do infinities and NaN. The longest
// results, such as -1.23456789e-308 with 16 characters, fit the buffer.
std::string num(double v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {

void put_attrs(std::string& out, const Attrs& attrs) {
  for (const Attr& a : attrs) out += " " + a.name + "=\"" + escaped(a.value) + "\"";
}

}  // namespace

Svg::Svg(double width, double height, std::string_view title) : width_(width), height_(height) {
  body_ += "<title>" + escaped(title) + "</title>\n";
}

void Svg::indent() { body_.append(2 * open_.size(), ' '); }

void Svg::open(std::string_view tag, const Attrs& attrs) {
  indent();
  body_ += "<" + std::string(tag);
  put_attrs(body_, attrs);
  body_ += ">\n";
  open_.emplace_back(tag);
}

void Svg::close() {
  if (open_.empty()) return;
  const std::string tag = open_.back();
  open_.pop_back();
  indent();
  body_ += "</" + tag + ">\n";
}

void Svg::element(std::string_view tag, const Attrs& attrs, std::string_view title) {
  indent();
  body_ += "<" + std::string(tag);
  put_attrs(body_, attrs);
  if (title.empty()) {
    body_ += "/>\n";
  } else {
    body_ += "><title>" + escaped(title) + "</title></" + std::string(tag) + ">\n";
  }
}

void Svg::text(const Attrs& attrs, std::string_view content) {
  indent();
  body_ += "<text";
  put_attrs(body_, attrs);
  body_ += ">" + escaped(content) + "</text>\n";
}

void Svg::raw(std::string_view markup) {
  indent();
  body_ += markup;
  body_ += "\n";
}

std::string Svg::str() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" +
      std::string(kPictureMark) +
      "\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      num(width_) + "\" height=\"" + num(height_) + "\" viewBox=\"0 0 " + num(width_) + " " +
      num(height_) +
      "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  // The white page first, then the title and the drawing.
  const size_t title_end = body_.find('\n') + 1;
  // The constructor wrote the title as the start of the body, so the cut after the first newline
  // puts the background behind everything drawn later.
  out += body_.substr(0, title_end);
  out += "<rect x=\"0\" y=\"0\" width=\"" + num(width_) + "\" height=\"" + num(height_) +
         "\" fill=\"#ffffff\"/>\n";
  out += body_.substr(title_end);
  // The end tags go into the result only, innermost first; open_ stays as it is, so drawing can
  // continue after a call.
  for (size_t i = open_.size(); i > 0; --i) {
    out.append(2 * (i - 1), ' ');
    out += "</" + open_[i - 1] + ">\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace lk::pictures
