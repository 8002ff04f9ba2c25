// VARIDIZI's second phase: the user's choice of gains, then the circle
// tables that the later phases select from by number.
#include "volume3/circles.h"

#include <string>

#include "common/input.h"
#include "common/output.h"

namespace lk::volume3 {

// Rounding down keeps a stable device at or below gpmax, but would put a K > 1 device that is not
// absolutely stable below gpmin, hence the plus 1. A reference of 12.7 gives 12 in the first case
// and 13 in the second.
F proposed_gp(const Device& d) {
  const F g = d.k > 1 ? d.reference_gp : 1 / (d.s21.mag * d.s12.mag);
  if (d.k > 1 && !d.absolutelyStable) return int_part(g) + 1;
  return int_part(g);
}

// The centre is the conjugate of S22 - Delta*conj(S11), scaled by gp/dn. A gp of 0 gives dn = 1,
// centre 0 and radius 1, the edge of the Smith chart.
GainCircle gain_circle(const Device& d, F gp) {
  const Cx s11 = d.s11.z, s22 = d.s22.z, D = d.Delta;
  const F s12 = d.s12.mag, s21 = d.s21.mag;
  const F dn = gp * (d.s22.mag * d.s22.mag - d.delta_mag * d.delta_mag) + 1;
  const F xc = gp * (s22.re - s11.re * D.re - s11.im * D.im) / dn;
  const F yc = gp * (-s22.im - s11.im * D.re + s11.re * D.im) / dn;
  // For K > 1 the radicand is negative between the two gp values that reference_gp chooses from,
  // so choose_gp must keep gains outside that interval. The root of dn * dn is its absolute value,
  // which keeps the radius positive when dn is negative.
  const F r = sqrt(1 - 2 * gp * d.k * s12 * s21 + gp * gp * (s12 * s12) * (s21 * s21)) /
              sqrt(dn * dn);
  return {gp, {xc, yc}, r};
}

// Gamma-in is a bilinear function of Gamma-L, so a circle of Gamma-L maps to a circle. The image
// is computed directly from centre and radius, not by sampling points. A radius of zero collapses
// it to the conjugate of Gamma-in at that one load.
Circle gamma_in_conjugate_circle(const Device& d, const GainCircle& g) {
  const Cx s11 = d.s11.z, s22 = d.s22.z, D = d.Delta;
  const F xc = g.center.re, yc = g.center.im, r = g.r;
  // er and ei are the parts of S22 times the circle's centre; den is then |S22*centre - 1|^2 -
  // r^2*|S22|^2 and must not be zero.
  const F er = s22.re * xc - s22.im * yc;
  const F ei = s22.im * xc + s22.re * yc;
  const F den = sqr(er - 1) - r * r * (d.s22.mag * d.s22.mag) + ei * ei;
  // a + jb is the conjugate of S11 - Delta*centre, which accounts for the sign of S11's imaginary
  // part in b.
  const F a = s11.re - xc * D.re + yc * D.im;
  const F b = -s11.im + yc * D.re + xc * D.im;
  const F x = (-(r * r) * (s22.re * D.re + s22.im * D.im) - (er - 1) * a + ei * b) / den;
  const F y = (-(r * r) * (s22.im * D.re - s22.re * D.im) - (er - 1) * b - ei * a) / den;
  return {{x, y}, d.s12.mag / sqrt(den * den) * d.s21.mag * r};
}

NoiseCircle noise_circle(const Device& d, int m) {
  // 10^(m/20) - 1 as stored constants: the step of m * 0.5 dB.
  static const F k[6] = {0, 0.122, 0.259, 0.4125, 0.585, 0.778};
  const F gr = d.gm.z.re, gi = d.gm.z.im;
  // The excess over Fm in plain ratio, not dB: Fm = 2 and m = 2 give 0.518. The index is
  // unchecked, so m must stay within 0 to 5.
  const F df = m == 0 ? F(0) : d.fm * k[m];
  // The usual noise parameter, (F - Fm) * |1 + Gamma-m|^2 / (4 * rn), so rn must not be zero. For
  // m = 0 it is 0, and the circle shrinks to the point Gamma-m.
  const F nf = df * (sqr(gr + 1) + gi * gi) * 0.25 / d.rn;
  return {df, nf, {gr / (nf + 1), gi / (nf + 1)},
          sqrt(nf * nf + nf * (1 - gr * gr - gi * gi)) / (nf + 1)};
}

namespace {

// The first gain: the proposal, or the user's own choice on the safe side
// of gpmax (absolutely stable) or gpmin (K > 1 otherwise).
F choose_gp(const Device& d, F gp0) {
  const bool stable = d.absolutelyStable;
  const std::string question =
      stable ? "Integer value of gp will be largest gain circle considered                      "
               "unless you make another choice. Do you want to make another choice              "
               "(y or n)"
             : "Integer value of gp will be smallest gain circle considered                     "
               "unless you make another choice. Do you want to make another choice              "
               "(y or n)";
  // Just "n" keeps the proposal; other answers lead to the question for a value.
  if (ask_text(question) == "n") return gp0;
  for (;;) {
    if (stable) {
      gp0 = ask_number("For a stable device gp must be less than gpmax. Enter your choice for gp.  ",
                       Form::Plain);
      // The limit is tested for K > 1 alone, because reference_gp has a meaningful value just
      // there. A choice equal to the limit is accepted.
      if (!(d.k > 1 && gp0 > d.reference_gp)) return gp0;
      print(Dest::Screen, {">>>>DEVICE IS STABLE. gp MUST BE SMALLER THAN gp,max.<<<<"});
    } else {
      gp0 = ask_number("For this device gp must be greater than gpmin. Enter your choice for gp.  ",
                       Form::Plain);
      if (!(d.k > 1 && gp0 < d.reference_gp)) return gp0;
      print(Dest::Screen, {">>>>DEVICE IS NOT STABLE. gp MUST BE GREATER THAN gp,min.<<<<"});
    }
  }
}

// The step between the gains: rising gains (plus form) for a device with
// K > 1 that is not absolutely stable, falling gains otherwise.
F choose_decrement(const Device& d, F gp0) {
  if (d.k > 1 && !d.absolutelyStable) {
    // The sign is turned so that the caller can subtract the step in both cases. From gp0 = 13, an
    // entry of 2 gives 13, 15, 17, 19 and 21.
    return -ask_number("gp(n)=gp+(n-1)*Decrement. Specify desired decrement.  ", Form::Plain);
  }
  for (;;) {
    const F dec = ask_number("gp(n)=gp-(n-1)*Decrement. Specify desired decrement.  ", Form::Plain);
    // The test goes five steps down although the last circle lies four steps down, so with a
    // positive step the fifth gain stays at least one step above zero. From 10, a step of 2 passes
    // and ends at 2.
    if (!(gp0 - 5 * dec < 0)) return dec;
    print(Dest::Screen, {"DECREMENT IS TOO LARGE, gp(5)<0. CHOOSE ANOTHER VALUE."});
  }
}

}  // namespace

void gain_circles(Run& run) {
  const Device& d = run.device;
  print(Dest::Printer, {""});
  print(Dest::Printer, {"CONSTANT GAIN CIRCLES IN Gamma-L PLANE"});
  F gp0 = proposed_gp(d);
  print(Dest::Screen, {"Integer value of gp=", gp0});
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});
  gp0 = choose_gp(d, gp0);
  // Asked after the gain is final, since the limit on the step depends on it.
  const F dec = choose_decrement(d, gp0);

  for (int n = 1; n <= 5; ++n) {
    const GainCircle g = gain_circle(d, gp0 - (n - 1) * dec);
    run.gain_circle[n] = g;
    print(Dest::Printer, {"FOR n=", n, "    Gp=", power_gain(d, g.gp), "         gp=", g.gp});
    print(Dest::Printer, {"XC=", g.center.re, "       YC=", g.center.im, "       R=", g.r});
  }

  print(Dest::Printer, {" "});
  print(Dest::Printer, {"GAMMA-IN CONJUGATE CIRCLES FOR GAMMA-L ON gp(n)=CONSTANT CIRCLES"});
  for (int n = 1; n <= 5; ++n) {
    // Reads the stored gain circles, so the first loop must be finished; equal n in both tables
    // belongs to the same gain.
    const Circle c = gamma_in_conjugate_circle(d, run.gain_circle[n]);
    run.gamma_in_conjugate_circle[n] = c;
    print(Dest::Printer, {"For gp=", run.gain_circle[n].gp, "    Xc=", c.center.re, "     Yc=",
                          c.center.im, "     R=", c.r});
  }
}

void noise_circles(Run& run) {
  const Device& d = run.device;
  print(Dest::Printer, {""});
  print(Dest::Printer, {"CONSTANT NOISE FIGURE CIRCLES IN Gamma-s PLANE"});
  for (int m = 0; m <= 5; ++m) {
    const NoiseCircle c = noise_circle(d, m);
    run.noise_circle[m] = c;
    print(Dest::Printer, {"For F=Fm+", F(m) * 0.5, "dB", "    Xf=", c.center.re, "   Yf=",
                          c.center.im, "   Rf=", c.r, "    m=", m});
  }
  // Set after all six circles are stored, so the flag stands for a complete table.
  run.noise_computed = true;
}

}  // namespace lk::volume3
