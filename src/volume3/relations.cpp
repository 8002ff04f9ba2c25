// The amplifier relations of VARIDIZI and the source stability test: plain
// complex arithmetic on real and imaginary parts in single precision.
#include "common/arith.h"
#include "volume3/varidizi.h"

namespace lk::volume3 {

namespace {

F norm(Cx a) { return a.re * a.re + a.im * a.im; }

Cx times(Cx a, Cx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

Cx over(Cx a, Cx b) {
  const F d = norm(b);
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

// (p - Delta*g) / (1 - q*g): the form shared by R1 and R2.
Cx bilinear(const Device& d, Cx p, Cx q, Cx g) {
  const Cx dg = times(d.Delta, g);
  const Cx qg = times(q, g);
  return over({p.re - dg.re, p.im - dg.im}, {1 - qg.re, -qg.im});
}

// A position or length in wavelengths of an angle in (-pi/2, pi/2),
// shifted by half a wavelength when negative.
F wavelengths(F angle) {
  if (angle < 0) return (angle + PI) / (2 * PI);
  return angle / (2 * PI);
}

}  // namespace

Cx gamma_in(const Device& d, Cx gl) { return bilinear(d, d.s11.z, d.s22.z, gl); }

Cx gamma_out(const Device& d, Cx gs) { return bilinear(d, d.s22.z, d.s11.z, gs); }

Cx admittance(Cx g) {
  const F den = sqr(g.re + 1) + g.im * g.im;
  return {(1 - g.re * g.re - g.im * g.im) / den, -2 * g.im / den};
}

F mismatch_factor(Cx a, Cx b) {
  const Cx ab = times(a, b);
  return (1 - norm(a)) * (1 - norm(b)) / (sqr(1 - ab.re) + ab.im * ab.im);
}

F vswr(F m) {
  const F s = sqrt(abs(1 - m));
  return (s + 1) / (1 - s);
}

F vswr_without_abs(F m) {
  // A mismatch factor cannot exceed 1 for reflections inside the unit
  // circle; an excess of a few units in the last place is rounding.
  if (m > 1 && m - 1 <= 1e-6) m = 1;
  const F s = sqrt(1 - m);
  return (s + 1) / (1 - s);
}

F noise_figure(const Device& d, Cx gs) {
  const Cx diff{gs.re - d.gm.z.re, gs.im - d.gm.z.im};
  const Cx plus{1 + d.gm.z.re, d.gm.z.im};
  return d.fm + 4 * d.rn * norm(diff) / ((1 - norm(gs)) * norm(plus));
}

StubSection single_stub_section(Cx y) {
  const F g = y.re;
  const F b = y.im;
  const F t = sqrt((sqr(g - 1) + b * b) / g);
  const F theta = atan((g - 1) / (g * t + b));
  return {wavelengths(theta), stub_length_for_a_susceptance(t)};
}

F stub_length_for_a_susceptance(F b) { return wavelengths(atan(b / 2)); }

F power_gain(const Device& d, F gp) { return gp * (d.s21.mag * d.s21.mag); }

bool source_unstable(const Device& d, Cx gs) {
  const F d2 = sqr(gs.re - d.xc_source) + sqr(gs.im - d.yc_source);
  if (d.s11BelowDelta) return d2 >= sqr(d.r_source - 0.1);
  return d2 <= sqr(d.r_source + 0.1);
}

}  // namespace lk::volume3
