// RUZIR: the coupled microstrip calculator, report file "CDATA".
#include "volume1/ruzir.h"

#include <string>

#include "common/box.h"
#include "common/fatal.h"
#include "common/input.h"
#include "common/output.h"
#include "common/report.h"
#include "common/text.h"
#include "pictures/pictures.h"
#include "pictures/sections.h"
#include "volume1/microstrip.h"
#include "volume1/modules.h"

namespace lk::volume1 {

namespace {
constexpr double kOneOverPi = 0.3183092;
}

CoupledMicrostrip coupled_microstrip(F W, F S, F H, F kappa) {
  const F u = W / H;
  const F g = S / H;
  // The single strip of width ratio u, on the substrate and in air.
  const F Ke = static_effective_constant(u, kappa);
  F Z0;
  if (u > 1) {
    Z0 = 377 / (wide_width_function(u) * sqrt(Ke));
  } else {
    Z0 = log(8 / u + u * 0.25) / sqrt(Ke) * 60;
  }
  const F Za = sqrt(Ke) * Z0;
  // Parallel-plate and outer fringing parts.
  const F Cp = kappa * u;
  const F Cpa = u;
  const F Cf = (sqrt(Ke) * 377 / Z0 - Cp) * 0.5;
  const F Cfa = (377 / Za - Cpa) * 0.5;
  // Inner fringing of the even mode; t is tanh(10 g).
  const F A = 1 / exp(exp(2.33 - u * 2.53) * 0.1);
  const F t = (exp(g * 20) - 1) / (exp(g * 20) + 1);
  const F Cfpa = Cfa / (A * t / g + 1);
  const F Cfp = sqrt(kappa / Ke) * Cfpa * Cf / Cfa;
  // Odd-mode gap through air.
  const F k = g / (g + u);
  const F kp = sqrt(1 - sqr(k));
  const F Cga = log((sqrt(kp) * 2 + 2) / (1 - sqrt(kp))) * kOneOverPi;
  // Odd-mode gap through the substrate region; c is coth(0.785 g).
  const F c = (exp(g * 1.57) + 1) / (exp(g * 1.57) - 1);
  // The logarithm term is formed first, so that it is the one that stops a
  // line where both terms would fail.
  const F through_gap = log(c) * kappa * kOneOverPi;
  const F Cgd = through_gap + ((sqrt(kappa) / g * 0.02 - 1 / sqr(kappa)) + 1) * Cf * 0.65;
  const F Cgda = log(c) * kOneOverPi + Cfa * 0.013 / g;
  // Mode totals.
  const F Ce = Cp + Cf + Cfp;
  const F Cea = Cpa + Cfa + Cfpa;
  const F Co = Cp + Cf + Cgd + Cga;
  const F Coa = Cpa + Cfa + Cgda + Cga;
  return {u, g, Ce / Cea, Co / Coa, 377 / sqrt(Ce * Cea), 377 / sqrt(Co * Coa)};
}

F coupling_coefficient(const CoupledMicrostrip& c) { return (c.Zce - c.Zco) / (c.Zce + c.Zco); }

void ruzir() {
  Module scope("RUZIR");
  pictures::begin('C');
  clear_screen();
  print_box({
      {"*  Program RUZIR evaluates coupled microstrip parameters      *",
       "*  using formulas given by Bahl and Bhartia.                  *"},
  });
  print(Dest::Screen, {""});
  print(Dest::Screen, {""});

  const F W = ask_number("Strip width in mm.");
  const F S = ask_number("Strip spacing in mm.");
  const F H = ask_number("Substrate thickness in mm.");
  const F kappa = ask_number("Dielectric constant of substrate");

  // Everything is computed before the report file is opened, so a failing
  // formula leaves the previous "CDATA" as it was.
  const CoupledMicrostrip c = coupled_microstrip(W, S, H, kappa);
  const Row ratios{"W/H =", c.u, comma, "S/H =", c.g, comma, "KAPPA =", kappa};
  const Row modes{"Kee =", c.Kee, "     Keo =", c.Keo, "     Zce =", c.Zce, "     Zco =", c.Zco};

  print(Dest::Screen, ratios);
  print(Dest::Screen, modes);
  print(Dest::Screen, {"Coupling Coefficient =", coupling_coefficient(c)});
  pictures::coupled_microstrip(W, S, H, kappa, c.u, c.g, c.Kee, c.Keo, c.Zce, c.Zco,
                               coupling_coefficient(c));

  open_report('C');
  print(Dest::File, {"COUPLED MICROSTRIP LINE PARAMETERS"});
  print(Dest::File, {" "});
  print(Dest::File, ratios);
  print(Dest::File, modes);
  print(Dest::File, {"Coupling coefficient =", coupling_coefficient(c)});
  closing_sequence();
}

}  // namespace lk::volume1
