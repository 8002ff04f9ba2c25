#include "pictures/sections.h"

#include <algorithm>
#include <optional>
#include <string>

#include "pictures/pictures.h"
#include "pictures/printed.h"
#include "pictures/section.h"

namespace lk::pictures {
namespace {

double d(F x) { return x.value(); }

std::string mm(const std::string& name, F x) { return labelled(name, x, "mm"); }

// The section drawn last, kept so that the attenuation can be added to its
// caption.
std::optional<CrossSection> g_section;
std::string g_name;

void keep_and_write(const std::string& name, const CrossSection& s) {
  g_section = s;
  g_name = name;
  write(name, s.svg());
}

// A ground plane: a metal plate from x0 to x1, its lower face at y (its
// thickness is not a value of the dialogue; a small part of the height).
void ground_plane(CrossSection& s, double x0, double x1, double y, double thickness) {
  s.metal(x0, y, x1 - x0, thickness);
}

// Half the width of a line's dielectric: the conductors and as much again
// on either side as the field needs to be seen spreading (twice the height).
double half_width(double conductors, double height) {
  return conductors / 2 + std::max(2 * height, conductors / 2);
}

// The attenuation at one frequency (dB/cm) added to the caption of the
// section drawn last, which is written again.
void add_loss(F f, F tand, F ad, F ac, F total) {
  if (!enabled() || !g_section) return;
  CrossSection s = *g_section;
  s.caption("At " + labelled("f", f, "GHz") + " and loss tangent " + printed(tand) + ":");
  s.caption(labelled("dielectric attenuation", ad, "dB/cm") + ", " +
            labelled("conductor attenuation", ac, "dB/cm"));
  s.caption(labelled("total attenuation", total, "dB/cm"));
  write(g_name, s.svg());
}

}  // namespace

void microstrip(F W, F T, F H, F kappa, F kappaY, F Ke, F Zc) {
  if (!enabled()) return;
  const double w = d(W), t = d(T), h = d(H);
  const double x = half_width(w, h);
  CrossSection s("RUDE microstrip line: cross-section");
  const std::string kappas =
      labelled("Kappa", kappa) + (kappa == kappaY ? "" : ", " + labelled("Kappa Y", kappaY));
  s.dielectric(-x, 0, 2 * x, h, kappas);
  ground_plane(s, -x, x, -h / 12, h / 12);
  s.metal(-w / 2, h, w, t);
  s.note(-x + (x - w / 2) / 4, h * 1.15, "air");
  s.dimension_h(-w / 2, w / 2, h + t, mm("W", W), 22);
  s.dimension_v(h, h + t, -w / 2, mm("T", T), -14);
  s.dimension_v(0, h, x, mm("H", H), 18);
  s.caption(labelled("Ke", Ke) + ", " + labelled("Zc", Zc, "ohms"));
  keep_and_write("section", s);
}

void microstrip_loss(F f, F tand, F ad, F ac) {
  // In dB/cm as the module prints them: 8.686 times each part and the sum.
  const float db = F(8.686).value();
  add_loss(f, tand, F::raw(db * ad.value()), F::raw(db * ac.value()),
           F::raw(db * (ad.value() + ac.value())));
}

void coupled_microstrip(F W, F S, F H, F kappa, F u, F g, F Kee, F Keo, F Zce, F Zco, F C) {
  if (!enabled()) return;
  const double w = d(W), gap = d(S), h = d(H);
  const double x = half_width(2 * w + gap, h);
  CrossSection s("RUZIR coupled microstrip lines: cross-section");
  s.dielectric(-x, 0, 2 * x, h, labelled("KAPPA", kappa));
  ground_plane(s, -x, x, -h / 12, h / 12);
  s.metal(-gap / 2 - w, h, w, 0);
  s.metal(gap / 2, h, w, 0);
  s.note(-x + (x - gap / 2 - w) / 4, h * 1.15, "air");
  s.dimension_h(-gap / 2 - w, -gap / 2, h, mm("W", W), 22);
  s.dimension_h(-gap / 2, gap / 2, h, mm("S", S), -18);  // below the surface, apart from W
  s.dimension_v(0, h, x, mm("H", H), 18);
  s.caption(labelled("W/H", u) + ", " + labelled("S/H", g));
  s.caption(labelled("Kee", Kee) + ", " + labelled("Keo", Keo) + ", " + labelled("Zce", Zce, "ohms") +
            ", " + labelled("Zco", Zco, "ohms"));
  s.caption(labelled("Coupling Coefficient", C));
  keep_and_write("section", s);
}

namespace {

// The strip lines' sections (ZODO, DOZOD): the dielectric between two
// ground planes 2H apart, the 2H dimensioned over the whole spacing.
CrossSection between_ground_planes(const std::string& heading, double x, F spacing, F kappa) {
  const double b = d(spacing);
  CrossSection s(heading);
  s.dielectric(-x, 0, 2 * x, b, labelled("Kappa", kappa));
  ground_plane(s, -x, x, -b / 16, b / 16);
  ground_plane(s, -x, x, b, b / 16);
  s.dimension_v(0, b, x, mm("2H", spacing), 18);
  return s;
}

std::string modes_caption(const char* zce, const char* zco, const char* c, F Zce, F Zco, F C) {
  return labelled(zce, Zce, "ohms") + ", " + labelled(zco, Zco, "ohms") + ", " + labelled(c, C);
}

}  // namespace

void strip_line(F W, F T, F spacing, F kappa, F Zc) {
  if (!enabled()) return;
  const double w = d(W), t = d(T), h = d(spacing) / 2;
  CrossSection s = between_ground_planes("ZODO strip line: cross-section", half_width(w, 2 * h), spacing, kappa);
  s.metal(-w / 2, h - t / 2, w, t);
  s.dimension_h(-w / 2, w / 2, h + t / 2, mm("W", W), 30);  // above the T arrows
  s.dimension_v(h - t / 2, h + t / 2, -w / 2, mm("T", T), -14);
  s.caption(labelled("Characteristic impedance Zc", Zc, "ohms"));
  keep_and_write("section", s);
}

void coplanar_strips(F W, F T, F S, F spacing, F kappa, F Zce, F Zco, F C) {
  if (!enabled()) return;
  const double w = d(W), t = d(T), gap = d(S), h = d(spacing) / 2;
  CrossSection s = between_ground_planes("DOZOD coplanar coupled strips: cross-section",
                                         half_width(2 * w + gap, 2 * h), spacing, kappa);
  s.metal(-gap / 2 - w, h - t / 2, w, t);
  s.metal(gap / 2, h - t / 2, w, t);
  s.dimension_h(-gap / 2 - w, -gap / 2, h + t / 2, mm("W", W), 30);  // above the T arrows
  s.dimension_h(-gap / 2, gap / 2, h - t / 2, mm("S", S), -18);
  s.dimension_v(h - t / 2, h + t / 2, -gap / 2 - w, mm("T", T), -14);
  s.caption("For coplanar coupled strips");
  s.caption(modes_caption("Zce", "Zco", "Coupling coeff. C", Zce, Zco, C));
  write("coplanar", s.svg());
}

void broadside_strips(F W, F T, F S, F spacing, F kappa, F Zce, F Zco, F C) {
  if (!enabled()) return;
  const double w = d(W), t = d(T), sep = d(S), h = d(spacing) / 2;
  CrossSection s = between_ground_planes("DOZOD broadside coupled strips: cross-section",
                                         half_width(w, 2 * h), spacing, kappa);
  s.metal(-w / 2, h - sep / 2 - t, w, t);
  s.metal(-w / 2, h + sep / 2, w, t);
  s.dimension_h(-w / 2, w / 2, h + sep / 2 + t, mm("W", W), 30);  // above the T arrows
  s.dimension_v(h - sep / 2, h + sep / 2, w / 2, mm("S", S), 18);
  s.dimension_v(h + sep / 2, h + sep / 2 + t, -w / 2, mm("T", T), -14);
  s.caption("For broadside coupled strips");
  s.caption(modes_caption("Zce", "Zco", "Coupling Coeff. C", Zce, Zco, C));
  write("broadside", s.svg());
}

void coplanar_waveguide(F W, F S, F T, F H, F kappa, F keff, F q, F Zc) {
  if (!enabled()) return;
  const double slot = d(W), strip = d(S), t = d(T), h = d(H);
  const double inner = strip / 2 + slot;  // where the ground planes begin
  const double x = inner + std::max({strip, slot, h});
  CrossSection s("VEZ coplanar waveguide: cross-section");
  s.dielectric(-x, 0, 2 * x, h, labelled("Kappa", kappa));
  s.metal(-x, h, x - inner, t);
  s.metal(-strip / 2, h, strip, t);
  s.metal(inner, h, x - inner, t);
  s.note(-(x + inner) / 2, h + t + h * 0.12, "ground plane");
  s.note((x + inner) / 2, h + t + h * 0.12, "ground plane");
  s.dimension_h(-strip / 2, strip / 2, h + t, mm("S", S) + " (strip)", 22);
  // The slots' dimensions below the surface, apart from the strip's.
  s.dimension_h(strip / 2, inner, h, mm("W", W) + " (slot)", -18);
  s.dimension_h(-inner, -strip / 2, h, "W", -18);
  // T on the right, H on the left: two arrows of their own.
  s.dimension_v(h, h + t, x, mm("T", T), 18);
  s.dimension_v(0, h, -x, mm("H", H), -18);
  s.caption(labelled("Kappa Eff.", keff) + ", " + labelled("q", q) + ", " +
            labelled("Characteristic impedance Zc", Zc, "ohms"));
  keep_and_write("section", s);
}

void section_loss(F f, F tand, F ad, F ac) {
  add_loss(f, tand, ad, ac, F::raw(ad.value() + ac.value()));
}

}  // namespace lk::pictures
