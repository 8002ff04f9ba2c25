// A drawing kit for the cross-section of a line, to scale: conductors,
// dielectric shaded with its label, dimension arrows labelled with the name
// and value the prompts used, and a caption with the main results.
// Coordinates are the line's own lengths (x to the right, y up, any unit);
// the kit scales them uniformly to fit the page. A conductor thinner than
// two pixels is drawn two pixels thick so that it stays visible.
//
//   CrossSection s("RUDE microstrip line: cross-section");
//   s.dielectric(-3, 0, 6, 0.635, "kappa = 9.8");
//   s.metal(-3, -0.05, 6, 0.05);                   // ground plane
//   s.metal(-0.3, 0.635, 0.6, 0.01);               // strip
//   s.dimension_h(-0.3, 0.3, 0.645, "W = 0.6", 18);  // 18 px above the strip
//   s.dimension_v(0, 0.635, 3, "H = 0.635", 18);     // 18 px right of x = 3
//   s.caption("Z0 = 50.1 ohms, effective kappa = 6.6");
//   pictures::write("section", s.svg());
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pictures/labels.h"

namespace lk::pictures {

class CrossSection {
 public:
  explicit CrossSection(std::string heading);

  // A conductor (metal), lower-left corner (x, y), width w, height h.
  void metal(double x, double y, double w, double h);
  // A dielectric block, shaded, with its label (e.g. "kappa = 9.8") inside.
  void dielectric(double x, double y, double w, double h, std::string label);
  // An outline without fill (a box, a wall), dashed when `dashed`.
  void outline(double x, double y, double w, double h, bool dashed = false);
  // A horizontal dimension from x1 to x2 at height y, drawn `offset` pixels
  // above it (below when negative), with its label.
  void dimension_h(double x1, double x2, double y, std::string label, double offset = 16);
  // A vertical dimension from y1 to y2 at x, drawn `offset` pixels to the
  // right of it (left when negative), with its label.
  void dimension_v(double y1, double y2, double x, std::string label, double offset = 16);
  // A free text at a point of the section (e.g. "air", "slot").
  void note(double x, double y, std::string text);
  // A caption line under the drawing.
  void caption(std::string line);

  std::string svg() const;

 private:
  struct Rect {
    double x, y, w, h;
    int kind;  // 0 metal, 1 dielectric, 2 outline, 3 dashed outline
    std::string label;
  };
  struct Dim {
    bool horizontal;
    double a, b, at;
    std::string label;
    double offset;
  };
  struct Note {
    double x, y;
    std::string text;
  };
  using XYPair = std::pair<double, double>;
  struct Layout;
  Layout layout() const;
  void draw_shapes(Svg& svg, const Layout& l) const;
  void draw_dimension(Svg& svg, const Layout& l, const Dim& d, XYPair& a, XYPair& b) const;
  void draw_labels(Svg& svg, const Layout& l, Labels& labels, std::vector<XYPair>& arrows,
                   std::vector<std::string>& unplaced) const;

  std::string heading_;
  std::vector<Rect> rects_;
  std::vector<Dim> dims_;
  std::vector<Note> notes_;
  std::vector<std::string> caption_;
};

}  // namespace lk::pictures
