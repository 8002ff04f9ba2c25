// The single-stage design with conjugate impedance matching at both ports,
// with a single-stub network on each side.
#include "volume3/conjugate.h"

#include "common/output.h"
#include "pictures/values.h"
#include "pictures/varidizi.h"

namespace lk::volume3 {

// For both ports the radicand equals 4*|S12*S21|^2*(K^2 - 1), so a real root needs K of at least 1
// for the devices meant here.
F conjugate_root(F b, Cx c) { return sqrt(b * b - 4 * (c.re * c.re + c.im * c.im)); }

Cx conjugate_match(F b, F q, Cx c) {
  const F csq = c.re * c.re + c.im * c.im;
  const F u = c.re / csq * 0.5;
  const F v = c.im / csq * 0.5;
  // The two solutions have magnitudes whose product is 1, and this sign picks the one inside the
  // unit circle. For b = 1 and c = 0.4, q is 0.6 and p is 0.4, giving a reflection of 0.5; the
  // other sign would give 2.
  const F p = b > 0 ? b - q : b + q;
  // u - jv is 1/(2c), written as conj(c) / (2|c|^2), so c must not be zero.
  return {p * u, -v * p};
}

ConjugateDesign conjugate_design(const Device& d) {
  const Cx s11 = d.s11.z, s22 = d.s22.z, D = d.Delta;
  const F d2 = d.delta_mag * d.delta_mag;
  const F s11sq = d.s11.mag * d.s11.mag;
  const F s22sq = d.s22.mag * d.s22.mag;
  const F b1 = 1 - d2 - s22sq + s11sq;
  const F b2 = 1 - s11sq - d2 + s22sq;
  // c1 is S11 - Delta*conj(S22), and c2 is the same with the ports exchanged, just as b1 and b2
  // mirror each other.
  const Cx c1{s11.re - s22.re * D.re - s22.im * D.im, s11.im - s22.re * D.im + s22.im * D.re};
  const Cx c2{s22.re - s11.re * D.re - s11.im * D.im, s22.im - s11.re * D.im + s11.im * D.re};
  // Both roots are formed before either reflection.
  const F q1 = conjugate_root(b1, c1);
  const F q2 = conjugate_root(b2, c2);
  ConjugateDesign r;
  r.gamma_s = conjugate_match(b1, q1, c1);
  r.gamma_l = conjugate_match(b2, q2, c2);
  r.ys = admittance(r.gamma_s);
  r.yl = admittance(r.gamma_l);
  r.f = noise_figure(d, r.gamma_s);
  // The gain comes from the reference gp already stored in the device, not from the two
  // reflections, so that value must be set before this call.
  r.gp = power_gain(d, d.reference_gp);
  r.input = single_stub_section(r.ys);
  r.output = single_stub_section(r.yl);
  return r;
}

void conjugate_matching(Run& run) {
  print(Dest::Printer, {" "});
  print(Dest::Printer, {"DESIGN WITH CONJUGATE IMPEDANCE MATCHING"});
  clear_screen();
  print(Dest::Screen, {"A SINGLE STAGE DESIGN WITH CONJUGATE IMPEDANCE MATCHING IS                      "
                       "BEING CARRIED OUT. PLEASE WAIT."});
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
  print(Dest::Screen, {"SINGLE STAGE DESIGN WITH CONJUGATE IMPEDANCE MATCHING."});

  const ConjugateDesign c = conjugate_design(run.device);
  // The rows are built once so that printer and screen show the same figures.
  const Row lines[] = {
      {"Gpmax=", c.gp, "        Noise figure F=", c.f},
      {"Input VSWR=1      Output VSWR=1"},
      {"Normalized source admittance YS=", c.ys.re, "+j", c.ys.im},
      {"Normalized load admittance YL=", c.yl.re, "+j", c.yl.im},
      {"Gamma-s=", c.gamma_s.re, "+j", c.gamma_s.im, "     Gamma-L =", c.gamma_l.re, "+j",
       c.gamma_l.im},
      {"Input stub position in wavelengths L1=", c.input.position},
      {"Input stub length in wavelengths D1=", c.input.length},
      {"Output stub position in wavelengths L2=", c.output.position},
      {"Output stub length in wavelengths D2=", c.output.length},
  };
  print(Dest::Printer, {" "});
  for (const Row& line : lines) print(Dest::Printer, line);
  for (const Row& line : lines) print(Dest::Screen, line);
  pictures::varidizi_design("conjugate design", pictures::cpx(c.gamma_s), pictures::cpx(c.gamma_l));

  // Conjugate matching makes the normalized output admittance the conjugate of the load
  // admittance, which is why yl is recorded together with its conjugate.
  run.stage1 = StageOne{c.gp, c.f, 1, 1, 0, c.yl, {c.yl.re, -c.yl.im}};
}

}  // namespace lk::volume3
