// Interstage network and two-stage performance: the network joining the two
// final stages and the performance of the whole amplifier, on the printer
// and then, with the second stage's design, on the screen.
#include "volume3/interstage.h"

#include "common/fatal.h"
#include "common/output.h"
#include "volume3/second_stage.h"

namespace lk::volume3 {

// Each side of the network gives one complex equation in Bx, By and Yc^2. The imaginary parts are
// gi*Bx - gl*By = p at the load of stage one and go*By - gs*Bx = q at the source of stage two.
InterstageNetwork interstage_network_of(FirstStageKind kind, const StageOne& stage1,
                                        const StageTwo& stage2) {
  const F gl = stage1.yl.re;
  const F bl = stage1.yl.im;
  const F go = stage1.yout.re;
  const F bo = stage1.yout.im;
  const F gs = stage2.ys.re;
  const F bs = stage2.ys.im;
  const F gi = stage2.yin.re;
  const F bi = stage2.yin.im;
  const F p = gl * bi + bl * gi;
  const F q = gs * bo + bs * go;
  InterstageNetwork net{};
  if (kind == FirstStageKind::Conjugate) {
    // Here Yin2 + jBy becomes (gi/go)*Yout1, so the first stage sees the conjugate of its output
    // admittance. For Yout1 = 2 + j1 and Yin2 = 1, By = 0.5 and Yc^2 = 2.5, and 2.5/(1 + j0.5) = 2
    // - j1.
    net.bx = 0;
    net.yc = lk::sqrt(go * gi + bo * bo * gi / go);
    net.by = -bi + bo * gi / go;
  } else {
    // This is the determinant of the two imaginary-part equations and must not be 0. A conjugate
    // match on both sides has gl = go and gs = gi, which makes it 0, hence the separate formulas
    // above.
    const F den = gi * go - gl * gs;
    net.bx = (go * p + gl * q) / den;
    net.by = (gs * p + gi * q) / den;
    net.yc = lk::sqrt(go * gs + (net.bx + bo) * (net.by - bs));
  }
  // For Yc^2 = 2, s = 1 and the line is arctan(1)/(2 pi) = 0.125 wavelengths. Yc = 1 belongs to
  // the other branch, since s = 0 would be a divisor.
  if (net.yc * net.yc > 1) {
    const F s = lk::sqrt(net.yc * net.yc - 1);
    net.line = lk::atan(1 / s) * 0.5 / PI;
    net.d1 = stub_length_for_a_susceptance(s + net.bx);
    net.d2 = stub_length_for_a_susceptance(s + net.by);
  } else {
    net.line = 0.25;
    net.d1 = stub_length_for_a_susceptance(net.bx);
    net.d2 = stub_length_for_a_susceptance(net.by);
  }
  return net;
}

TwoStageGain two_stage_gain(const StageOne& stage1, const StageTwo& stage2) {
  const F gp = stage1.gp * stage2.gp;
  return {gp, lk::log(gp) / lk::log(10) * 10};
}

// Gains and noise figures enter as plain ratios, not dB: F1 = 2, F2 = 3, Gp1 = 10 and both
// mismatch factors 1 give 2.2.
F two_stage_noise_figure(const StageOne& stage1, const StageTwo& stage2) {
  return stage1.f + ((stage2.f - 1) / (stage1.m_in * stage1.gp)) * stage2.mi;
}

void interstage_network(Run& run) {
  lk::Module scope("VARIDIZI");
  using lk::Dest;
  const StageOne& one = run.stage1;
  const StageTwo& two = run.stage2;
  const InterstageNetwork net = interstage_network_of(run.first_stage_kind, one, two);
  const lk::Row network[] = {
      {"Stub one length in wavelengths =", net.d1},
      {"Stub two length in wavelengths =", net.d2},
      {"Transmission line length in wavelengths =", net.line},
  };
  const lk::Row yc_line{"Normalized characteristic admittance of mid-section is Yc=", net.yc};

  lk::print(Dest::Printer, {"INTERSTAGE MATCHING NETWORK"});
  for (const lk::Row& line : network) lk::print(Dest::Printer, line);
  // Yc is printed only when the mid-section differs from a unit line; above 1 it was replaced by
  // one.
  if (net.yc * net.yc < 1) lk::print(Dest::Printer, yc_line);
  lk::print(Dest::Printer, {" "});
  lk::print(Dest::Printer, {"TWO STAGE AMPLIFIER PERFORMANCE"});
  lk::print(Dest::Printer, {" "});
  const TwoStageGain gain = two_stage_gain(one, two);
  const lk::Row gain_line{"Power gain GP = ", gain.gp, " (", gain.gp_db, "dB.)"};
  lk::print(Dest::Printer, gain_line);
  const lk::Row noise_line{"Noise figure F = ", two_stage_noise_figure(one, two)};
  lk::print(Dest::Printer, noise_line);
  const lk::Row vswr_line{"Input VSWR = ", one.vswr_in, "      Output VSWR = ", two.vswr3};
  lk::print(Dest::Printer, vswr_line);

  lk::clear_screen();
  lk::print(Dest::Screen, {"SECOND STAGE DESIGN"});
  for (const lk::Row& line : second_stage_lines(two)) lk::print(Dest::Screen, line);
  for (const lk::Row& line : output_stub_lines(two)) lk::print(Dest::Screen, line);
  lk::print(Dest::Screen, {"INTERSTAGE MATCHING NETWORK"});
  for (const lk::Row& line : network) lk::print(Dest::Screen, line);
  if (net.yc < 1) lk::print(Dest::Screen, yc_line);
  lk::print(Dest::Screen, {" "});
  lk::print(Dest::Screen, {"TWO STAGE AMPLIFIER PERFORMANCE"});
  lk::print(Dest::Screen, gain_line);
  lk::print(Dest::Screen, noise_line);
  lk::print(Dest::Screen, vswr_line);
  lk::print(Dest::Screen, {""});
}

}  // namespace lk::volume3
