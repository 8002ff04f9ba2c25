// VARIDIZI's first phase: the device data, the derived quantities, the
// stability verdict and the load and source stability circles.
#include "volume3/device.h"

#include <string>
#include <tuple>

#include "common/input.h"
#include "common/output.h"
#include "common/text.h"

namespace lk::volume3 {

namespace {

// The angle comes in degrees and is stored in radians, next to the rectangular form. Magnitude 2
// at 90 degrees gives ang = PI/2 and z close to 0 + j2.
Polar polar(F mag, F deg) {
  const F ang = deg * PI / 180;
  return {mag, ang, {mag * cos(ang), mag * sin(ang)}};
}

}  // namespace

F degrees(F radians) { return radians * 180 / PI; }

// Converts the entries and derives Delta, K, rn and the stability flags. It does not set
// reference_gp; analyse_device and device_analysis add that afterwards.
Device device_data(const DeviceEntry& e) {
  Device d;
  F rn = e.rn;
  F gi = e.gi;
  F fm = e.fm;
  // Zero counts as "not given". With neither noise value rn becomes 0.5, and with both positive rn
  // wins and gi is cleared. With gi alone, rn stays 0 here and is derived below once Gamma-m is
  // available. The order matters, as the later test for rn == 0 relies on these choices.
  if (rn == 0 && gi == 0) rn = 0.5;
  if (rn > 0 && gi > 0) gi = 0;
  if (fm == 0) fm = 2;
  d.fm = fm;
  d.gi = gi;

  d.s11 = polar(e.s11, e.s11_deg);
  d.s12 = polar(e.s12, e.s12_deg);
  d.s21 = polar(e.s21, e.s21_deg);
  d.s22 = polar(e.s22, e.s22_deg);
  d.gm = polar(e.gm, e.gm_deg);

  const F a = d.s11.z.re, b = d.s11.z.im;
  const F c = d.s12.z.re, dd = d.s12.z.im;
  const F ee = d.s21.z.re, f = d.s21.z.im;
  const F g = d.s22.z.re, h = d.s22.z.im;
  // Delta is S11*S22 - S12*S21, written out in real and imaginary parts.
  d.Delta = {a * g - b * h - c * ee + dd * f, a * h - ee * dd - c * f + g * b};
  d.delta_mag = sqrt(d.Delta.re * d.Delta.re + d.Delta.im * d.Delta.im);
  const F d2 = d.delta_mag * d.delta_mag;
  const F s11sq = d.s11.mag * d.s11.mag;
  const F s22sq = d.s22.mag * d.s22.mag;
  // The divisor is |S12*S21|, with the factor 1/2 applied last, so neither transfer parameter may
  // be zero.
  d.k = (1 - s11sq - s22sq + d2) / sqrt((c * c + dd * dd) * (ee * ee + f * f)) * 0.5;

  if (rn == 0) {
    const F gr = d.gm.z.re, gim = d.gm.z.im;
    // Multiplies gi by the squared magnitude of the normalized impedance (1 + Gamma-m) / (1 -
    // Gamma-m). For Gamma-m = 0.5 the factor is 2.25 / 0.25 = 9, so gi = 0.1 gives rn = 0.9.
    // Gamma-m must not be 1.
    rn = gi * (sqr(1 + gr) + gim * gim) / (sqr(1 - gr) + gim * gim);
  }
  d.rn = rn;

  // The flags are taken from magnitudes alone, after K and Delta are known, and copied into the
  // device.
  const StabilityFlags flags =
      stability_flags(d.k, d.delta_mag, d.s11.mag, d.s12.mag, d.s21.mag, d.s22.mag);
  d.s11BelowDelta = flags.s11BelowDelta;
  d.s22BelowDelta = flags.s22BelowDelta;
  d.absolutelyStable = flags.absolutelyStable;
  d.loadCircleInside = flags.loadCircleInside;
  d.sourceCircleInside = flags.sourceCircleInside;
  return d;
}

StabilityFlags stability_flags(F k, F delta_mag, F s11, F s12, F s21, F s22) {
  const F d2 = delta_mag * delta_mag;
  const F s11sq = s11 * s11;
  const F s22sq = s22 * s22;
  const F s12s21 = s12 * s21;
  StabilityFlags f;
  // Whether a port's own parameter lies below |Delta| decides, together with the other port's
  // magnitude, on which side of the stability circle the origin falls; report_circle uses it for
  // that.
  f.s11BelowDelta = s11 < delta_mag;
  f.s22BelowDelta = s22 < delta_mag;
  // Absolute stability is decided from the S magnitudes, without K, so code that needs K > 1 as
  // well tests it separately.
  f.absolutelyStable = s11 < 1 && s22 < 1 && s12s21 < 1 - s11sq && s12s21 < 1 - s22sq;
  // |Delta|^2 is compared with the magnitude |S22| (|S11|) itself, not its square.
  f.loadCircleInside = k > 1 && d2 > s22 && s11sq > 1 - (2 * k - 1) * s12 * s21;
  f.sourceCircleInside = k > 1 && d2 > s11 && s22sq > 1 - (2 * k - 1) * s12 * s21;
  return f;
}

F reference_gp(const Device& d) {
  // Below K = 1 the root would be of a negative number, so 0 stands for "no limit".
  if (!(d.k > 1)) return 0;
  const F s12s21 = d.s12.mag * d.s21.mag;
  // The two returns are the gp values at which the radicand in gain_circle is zero. The smaller is
  // the maximum gain of an absolutely stable device, the larger the minimum usable gain otherwise.
  // K = 1.25 and |S12*S21| = 0.1 give a root of 0.75, hence 5 or 20.
  if (d.absolutelyStable) return (d.k - sqrt(d.k * d.k - 1)) / s12s21;
  return (sqrt(d.k * d.k - 1) + d.k) / s12s21;
}

// Gives a complete device without any dialogue. The second step needs K and the stability flag
// from the first.
Device analyse_device(const DeviceEntry& e) {
  Device d = device_data(e);
  d.reference_gp = reference_gp(d);
  return d;
}

// The stability circle of one port: p is the parameter of the port whose
// reflection the circle bounds (S22 for the load), q the other one.
namespace {

StabilityCircle stability_circle(const Device& d, const Polar& p, const Polar& q) {
  const Cx D = d.Delta;
  // Numerators and divisor both carry the opposite sign of the common textbook form, so the centre
  // is unchanged; flip them together or not at all. The divisor is zero when |Delta| equals the
  // port's magnitude, where the circle becomes a straight line.
  const F den = d.delta_mag * d.delta_mag - p.mag * p.mag;
  return {(-p.z.re + q.z.re * D.re + q.z.im * D.im) / den,
          (p.z.im - q.z.re * D.im + q.z.im * D.re) / den,
          d.s12.mag / sqrt(den * den) * d.s21.mag};
}

}  // namespace

// The load circle bounds Gamma-L, so S22 comes first; the source circle takes the two parameters
// the other way round.
StabilityCircle load_stability_circle(const Device& d) { return stability_circle(d, d.s22, d.s11); }

StabilityCircle source_stability_circle(const Device& d) {
  return stability_circle(d, d.s11, d.s22);
}

namespace {

DeviceEntry ask_device() {
  DeviceEntry e;
  std::tie(e.s11, e.s11_deg) = ask_two("S11 magnitude,angle");
  std::tie(e.s12, e.s12_deg) = ask_two("S12 magnitude,angle");
  std::tie(e.s21, e.s21_deg) = ask_two("S21 magnitude,angle");
  std::tie(e.s22, e.s22_deg) = ask_two("S22 magnitude,angle");
  e.fm = ask_number("Minimum noise figure Fm");
  const int gap = 16;
  print(Dest::Screen, {""});
  print(Dest::Screen,
        {joined({"****************************************************************",
                 "* The next input will request the value of Gamma-m for minimum *",
                 "* noise. If Gamma-m is not known and you enter 0,0 the program *"},
                gap)});
  print(Dest::Screen,
        {joined({"* will terminate after the stability and constant gain circles *",
                 "* have been determined. This part of the program is useful for *",
                 "* oscillator design. To proceed with an amplifier design you   *"},
                gap)});
  print(Dest::Screen,
        {joined({"* must enter a non-zero value for Gamma-m, even if it is an    *",
                 "* arbitrary value.If you use an arbitrary value for Gamma-m    *",
                 "* then use the option to select Gamma-s so as to minimize the  *"},
                gap)});
  print(Dest::Screen,
        {joined({"* input and output VSWR's, and ignore the noise figure results.*",
                 "****************************************************************"},
                gap)});
  print(Dest::Screen, {""});
  std::tie(e.gm, e.gm_deg) = ask_two("Gamma-m (magnitude,angle)");
  // Zero is accepted for GI, RN and Fm alike; device_data replaces or derives the missing values.
  e.gi = ask_number("Noise conductance GI");
  e.rn = ask_number("Noise resistance RN");
  return e;
}

// One stability circle on the printer: heading, center and radius, whether
// it lies inside the Smith chart, and the line on the origin (inside or
// outside the circle, stable or not). p is the parameter of the port whose
// reflection the circle bounds, q the other one.
// The circle is kept in xc, yc, r.
void report_circle(const Device& d, const char* heading, const Polar& p, const Polar& q,
                   bool inside, const char* inside_printer, const char* inside_screen,
                   bool p_below_delta, const char* circle, F& xc, F& yc, F& r) {
  print(Dest::Printer, {" "});
  print(Dest::Printer, {heading});
  const StabilityCircle c = stability_circle(d, p, q);
  // Stored through the references into the device, so the circle remains available after printing.
  xc = c.xc;
  yc = c.yc;
  r = c.r;
  print(Dest::Printer, {"Xc=", c.xc, "    Yc=", c.yc, "     R=", c.r});
  if (inside) {
    print(Dest::Printer, {inside_printer});
    print(Dest::Screen, {inside_screen});
  }
  const std::string name(circle);
  const std::string in = "Origin inside " + name + " stablitiy circle. ";
  const std::string out = "Origin outside " + name + " stability circle. ";
  // At the origin the port is terminated in its reference impedance, and the reflection at the
  // other port is then just q; its magnitude against 1 therefore decides whether the origin is
  // stable.
  if (q.mag < 1) {
    // The squared distance of the centre from the origin minus r^2 has the sign of (1 - |q|^2) *
    // (|p|^2 - |Delta|^2). With |q| below 1, the origin is thus inside exactly when |p| is below
    // |Delta|.
    print(Dest::Printer, {(p_below_delta ? in : out) + "Origin is stable point."});
  } else {
    // With |q| above 1 the first factor changes sign, so inside and outside trade places.
    print(Dest::Printer, {(p_below_delta ? out : in) + "Origin is unstable point."});
  }
}

}  // namespace

void device_analysis(Run& run) {
  clear_screen();
  run.device = device_data(ask_device());
  // A writable reference, because the reference gp and both circles are added to the device
  // further down.
  Device& d = run.device;

  print(Dest::Printer, {"MICROWAVE AMPLIFIER DESIGN DATA"});
  print(Dest::Printer, {""});
  print(Dest::Printer, {"S11=", d.s11.mag, "<", degrees(d.s11.ang), "         S12=", d.s12.mag, "<",
                        degrees(d.s12.ang)});
  print(Dest::Printer, {"S21=", d.s21.mag, "<", degrees(d.s21.ang), "         S22=", d.s22.mag, "<",
                        degrees(d.s22.ang)});
  // These are the values in use after device_data has applied its defaults, so they can differ
  // from what was typed.
  print(Dest::Printer, Dest::Screen, {"Minimum noise figure Fm=", d.fm});
  print(Dest::Printer, Dest::Screen,
        {"Gamma-m=", d.gm.mag, "<", degrees(d.gm.ang), "      GI=", d.gi, "      RN=", d.rn});
  const Row merit{"K=", d.k, comma, "   Figure of merit gain |S21/S12| =", d.s21.mag / d.s12.mag};
  const Row normalized{"Normalized figure of merit gain = 1/|S12*S21| =",
                       1 / (d.s12.mag * d.s21.mag)};
  print(Dest::Printer, merit);
  print(Dest::Printer, normalized);
  print(Dest::Screen, merit);
  print(Dest::Screen, normalized);

  // In this branch reference_gp is not computed, so later steps must check K > 1 before relying on
  // it, as proposed_gp and choose_gp do.
  if (d.k <= 1) {
    print(Dest::Printer, {"K<1, Unstable device"});
    print(Dest::Printer, {" "});
    print(Dest::Screen, {"K<1, Unstable device"});
  } else {
    // gpmin or gpmax is formed for the verdict, after the device data and K
    // are written.
    d.reference_gp = reference_gp(d);
    const Row verdict =
        d.absolutelyStable
            ? Row{"K>1,Transistor is absolutely stable. Gpmax=", power_gain(d, d.reference_gp),
                  "      gpmax=", d.reference_gp}
            : Row{"K>1,Transistor is not absolutely stable. Gpmin=",
                  power_gain(d, d.reference_gp), "      gpmin=", d.reference_gp};
    print(Dest::Printer, verdict);
    print(Dest::Printer, {" "});
    print(Dest::Screen, verdict);
  }

  // For each circle the port's own parameter, the other parameter and the "below Delta" flag must
  // belong together. The load takes S22, S11 and the S22 flag.
  report_circle(d, "LOAD STABILITY CIRCLE", d.s22, d.s11, d.loadCircleInside,
                "The load stability circle lies inside the Smith Chart.",
                "The load stability circle lies inside the Smith Chart.", d.s22BelowDelta, "load",
                d.xc_load, d.yc_load, d.r_load);
  // The same report with the ports exchanged: S11 bounds the source reflection, and |S22| decides
  // whether the origin is stable.
  report_circle(d, "SOURCE STABILITY CIRCLE", d.s11, d.s22, d.sourceCircleInside,
                "Source stability circle lies inside Smith Chart.",
                "Source stability circle lies inside Smith chart.", d.s11BelowDelta, "source",
                d.xc_source, d.yc_source, d.r_source);
}

}  // namespace lk::volume3
