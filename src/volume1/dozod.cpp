// DOZOD: even- and odd-mode impedances and coupling of coupled strip lines,
// edge coupled and broadside coupled.
#include "volume1/dozod.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/pictures.h"
#include "pictures/sections.h"
#include "volume1/modules.h"

namespace lk::volume1 {

namespace {

// Calculates even- and odd-mode impedances of two coupled strips between ground planes, first side
// by side and then face to face. Both calculations take H as half the ground plane spacing and end
// in this coupling coefficient, which is 0 for equal impedances and 0.2 for 60 and 40 ohms.
// dozod() replaces a zero thickness before either runs, and calls the broadside one only after
// broadside_fits() accepts the spacing.
F coupling(F Zce, F Zco) { return (Zce - Zco) / (Zce + Zco); }

}  // namespace

CoupledModes coplanar_strips(F W, F T, F S, F H, F kappa) {
  const F e = lk::exp(((PI * S) * 0.25) / H);
  // th is the hyperbolic tangent of PI S / (4H). At wide spacing it tends to 1, so Ae and Ao both
  // tend to 2, the two impedances meet and the coupling vanishes. S must be above zero because Ao
  // uses 1 / th.
  const F th = (e - 1 / e) / (1 / e + e);
  const F Ae = lk::log(th + 1) / lk::log(2) + 1;
  const F Ao = lk::log(1 / th + 1) / lk::log(2) + 1;
  const F L1 = 4 * H - T;
  const F L2 = 2 * H - T;
  // The fringing term, shared by both modes. It needs T above zero for the logarithm and below 2H
  // so that L2 stays positive.
  const F Cf = 2 * lk::log(L1 / L2) - ((lk::log((T / lk::sqr(L2)) * L1) * T) * 0.5) / H;
  CoupledModes m;
  m.Zce = (PI / (lk::sqrt(kappa) * ((H * Cf * Ae) / PI + W))) * L2 * 30;
  m.Zco = (PI / (lk::sqrt(kappa) * ((H * Cf * Ao) / PI + W))) * L2 * 30;
  m.C = coupling(m.Zce, m.Zco);
  return m;
}

// S may take up at most the ground plane spacing less both strip thicknesses: for 2H = 10 and T =
// 1 the limit is 8.
bool broadside_fits(F T, F S, F H) { return !((2 * H - 2 * T) < S); }

CoupledModes broadside_strips(F W, F T, F S, F H, F kappa) {
  const F B = 2 * H - 2 * T;
  // G is the height left over between the strips and the ground planes, and E the height of the
  // strip pair, so G + E = 2H. With 2H = 10, T = 1 and S = 2, B is 8, G is 6 and E is 4.
  const F G = B - S;
  const F E = 2 * T + S;
  const F Fr = (B / (PI * S)) * (lk::log(B / G) + (S / G) * lk::log(B / S));
  CoupledModes m;
  m.Zce = (PI / (lk::sqrt(kappa) *
                 (W / G + (lk::log(2 * H / G) + (E / G) * lk::log(2 * H / E)) / PI + 0.4413))) *
          60;
  const F ts = T / S;
  // The odd mode adds W / S for the field between the facing strips, besides the fringing terms.
  // ts must be above zero for its logarithm.
  m.Zco =
      (PI / (lk::sqrt(kappa) *
             (W / G + W / S + (2 / PI) * ((ts + 1) * lk::log(ts + 1) - ts * lk::log(ts)) + Fr))) *
      60;
  m.C = coupling(m.Zce, m.Zco);
  return m;
}

void dozod() {
  lk::Module scope("DOZOD");
  pictures::begin('E');
  lk::clear_screen();
  lk::print_box({
      {"*  Program DOZOD evaluates the even and odd mode characteristic  *",
       "*  impedances and the coupling coefficient for a coupled strip   *",
       "*  line with either coplanar or broadside coupled strips. For    *"},
      {"*  coplanar strips W>=0.7H. For broadside strips W>=0.35S.       *"},
  });
  lk::print(Dest::Screen, {""});
  lk::print(Dest::Screen, {""});

  const F W = lk::ask_number("Strip width in mm.");
  F T = lk::ask_number("Strip thickness in mm.");
  const F S = lk::ask_number("Strip spacing S in mm.");
  const F spacing = lk::ask_number("Ground plane spacing in mm.");
  const F kappa = lk::ask_number("Dielectric constant Kappa ");
  const F H = spacing * 0.5;
  // Both calculations take a logarithm of a term proportional to T, so zero becomes a thousandth
  // of the width. The replaced value is also the one printed and drawn.
  if (T == 0) T = W * 0.001;

  const CoupledModes coplanar = coplanar_strips(W, T, S, H, kappa);

  lk::open_report('E');
  lk::print(Dest::File, {"COUPLED STRIP LINE PARAMETERS"});
  lk::print(Dest::File, {" "});
  lk::print(Dest::File, Dest::Screen,
            {"W =", W, "mm.", lk::comma, "T =", T, "mm.", lk::comma, "2H =", spacing, "mm.",
             lk::comma, "Kappa =", kappa, lk::comma, "S =", S, "mm."});
  lk::print(Dest::File, Dest::Screen, {"For coplanar coupled strips"});
  lk::print(Dest::File, Dest::Screen,
            {"Zce =", coplanar.Zce, "      Zco =", coplanar.Zco,
             "       Coupling coeff. C =", coplanar.C});
  pictures::coplanar_strips(W, T, S, spacing, kappa, coplanar.Zce, coplanar.Zco, coplanar.C);

  // A spacing that does not fit is reported on the screen only; the coplanar results stand and the
  // program closes as usual.
  if (!broadside_fits(T, S, H)) {
    lk::print(Dest::Screen, {"S IS TOO LARGE FOR BROADSIDE COUPLED STRIPS."});
  } else {
    const CoupledModes broadside = broadside_strips(W, T, S, H, kappa);
    lk::print(Dest::File, Dest::Screen, {"For broadside coupled strips"});
    lk::print(Dest::File, Dest::Screen,
              {"Zce=", broadside.Zce, "       Zco=", broadside.Zco,
               "        Coupling Coeff. C=", broadside.C});
    pictures::broadside_strips(W, T, S, spacing, kappa, broadside.Zce, broadside.Zco,
                               broadside.C);
  }
  lk::closing_sequence();
}

}  // namespace lk::volume1
