/*
 * Evaluates a matched network over a row of frequencies and prints VSWR and return loss for both
 * solutions. The dialogue reads step and counts, then the tables of load, line tangent and element
 * values are filled for every point. Each printed line combines one column of those tables into an
 * input impedance and from that a reflection. The tables must be filled before a point is
 * evaluated.
 */
#include "volume2/scan.h"

#include "common/input.h"
#include "common/output.h"
#include "pictures/matching.h"

namespace lk::volume2 {

bool stub1_in_series(Network n) {
  return n == Network::StubA || n == Network::StubB || n == Network::LumpedA;
}
bool stub2_in_series(Network n) {
  return n == Network::StubA || n == Network::StubC || n == Network::LumpedB;
}

// Only the upper end is limited; smaller counts pass through unchanged.
F limited_steps(F count) { return count > F(kMaxSteps) ? F(kMaxSteps) : count; }

// i counts from 1, and i = Nb + 1 is the matching point. With Nb = 2 and step 0.01 the row starts
// 0.98, 0.99, 1, 1.01.
F grid_frequency(F Nb, F i, F step) { return 1 - ((Nb - i) + 1) * step; }

PointLoad load_at(bool admittance_form, F rn, F xn, F gn, F bn, F Fn) {
  PointLoad p;
  if (admittance_form) {
    // A positive susceptance grows with frequency like a capacitor and a negative one shrinks like
    // an inductor, while gn stays fixed. The impedance branch mirrors this with a series model.
    p.b = bn > 0 ? Fn * bn : bn / Fn;
    const F D = sqr(gn) + sqr(p.b);
    p.r = gn / D;
    p.x = -p.b / D;
    p.g = gn;
  } else {
    p.x = xn < 0 ? xn / Fn : Fn * xn;
    const F D = sqr(rn) + sqr(p.x);
    p.g = rn / D;
    p.b = -p.x / D;
    p.r = rn;
  }
  return p;
}

// A shorted stub has reactance Zs*tan(e) and an open one -Zs/tan(e); the shunt line holds the
// negative reciprocals. At e = PI/4 with Zs = Zc, a shorted stub gives 1 in series and -1 in
// shunt.
F stub_value(bool series, bool open, F e, F Zs, F Zc) {
  if (series) return open ? -Zs / (tan(e) * Zc) : tan(e) * Zs / Zc;
  return open ? tan(e) * Zc / Zs : -Zc / (tan(e) * Zs);
}

F lumped_value(F value, F Fn) { return value < 0 ? value / Fn : Fn * value; }

// The impedance stays a fraction throughout: a series X2 adds jX2*(C + jD) to the numerator, a
// shunt B2 adds jB2*(A + jB) to the denominator.
Abcd network_at(Network n, const PointLoad& p, F t, F w1, F w2) {
  const F r = p.r, x = p.x, g = p.g, b = p.b;
  switch (n) {
    case Network::StubA: {
      const F X1 = w1, X2 = w2;
      return {r * (1 - X2 * t), ((x + X1) + t) + X2 * ((1 - x * t) - X1 * t), 1 - (x + X1) * t, r * t};
    }
    case Network::StubB: {
      const F X1 = w1, B2 = w2;
      return {r, (x + X1) + t, (1 - (x + X1) * (t + B2)) - B2 * t, r * (t + B2)};
    }
    case Network::StubC: {
      const F B1 = w1, X2 = w2;
      return {(1 - (B1 + b) * t) - X2 * ((B1 + b) + t), g * (t + X2), g, (B1 + b) + t};
    }
    case Network::StubD: {
      const F B1 = w1, B2 = w2;
      return {1 - t * (B1 + b), g * t, g * (1 - B2 * t), (((B1 + b) + B2) - B2 * t * (B1 + b)) + t};
    }
    case Network::LumpedA: {
      const F X1 = w1, B2 = w2;
      return {r, x + X1, 1 - B2 * (X1 + x), B2 * r};
    }
    case Network::LumpedB: {
      const F B1 = w1, X2 = w2;
      return {1 - X2 * (B1 + b), X2 * g, g, B1 + b};
    }
  }
  return {};
}

Reflection reflection_of(const Abcd& z) {
  Reflection q;
  // This is |Z - 1|^2 / |Z + 1|^2 with the fraction cleared. For m = 0.25 the VSWR is 1.5 / 0.5 =
  // 3 and the return loss about -6.02 dB.
  q.m = (sqr(z.A - z.C) + sqr(z.B - z.D)) / (sqr(z.A + z.C) + sqr(z.B + z.D));
  q.vswr = (sqrt(q.m) + 1) / (1 - sqrt(q.m));
  q.return_loss = q.m <= 0 ? F(-500) : log(q.m) * 4.343;
  return q;
}

void compute_scan(const MatchedNetwork& net, ScanTables& tab) {
  tab.N = (tab.Nb + tab.Na) + 1;
  tab.points = 0;
  // The second condition keeps the fixed-size tables within bounds whatever N is.
  for (F i = 1; i <= tab.N && tab.points < kMaxPoints; i = i + 1) {
    tab.Fn[tab.points++] = grid_frequency(tab.Nb, i, tab.step);
  }
  const int n = tab.points;
  for (int k = 0; k < n; ++k) {
    tab.load[k] = load_at(net.admittance_form, net.rn, net.xn, net.gn, net.bn, tab.Fn[k]);
  }
  const bool series1 = stub1_in_series(net.network);
  const bool series2 = stub2_in_series(net.network);
  const bool stubs = net.network != Network::LumpedA && net.network != Network::LumpedB;
  for (int k = 0; k < n; ++k) {
    const F Fn = tab.Fn[k];
    if (stubs) {
      tab.t[k] = tan(Fn * net.theta);
      // Stub lengths are in wavelengths at Fn = 1, so 2*PI*Fn turns them into electrical angles:
      // 0.125 becomes PI/4 there.
      const F f = (Fn * 2) * PI;
      for (int s = 0; s < 2; ++s) {
        tab.w1[s][k] = stub_value(series1, net.open1, f * net.l1[s], net.Z1, net.Zc);
        tab.w2[s][k] = stub_value(series2, net.open2, f * net.l2[s], net.Z2, net.Zc);
      }
    } else {
      tab.t[k] = 0;
      for (int s = 0; s < 2; ++s) {
        tab.w1[s][k] = lumped_value(net.v1[s], Fn);
        tab.w2[s][k] = lumped_value(net.v2[s], Fn);
      }
    }
  }
}

Reflection scan_point(const MatchedNetwork& net, const ScanTables& tab, int solution, int k) {
  return reflection_of(network_at(net.network, tab.load[k], tab.t[k], tab.w1[solution][k], tab.w2[solution][k]));
}

void frequency_scan(const MatchedNetwork& net, ScanTables& tab, const char* second_heading) {
  // Any answer other than "y" leaves the tables as they were.
  if (ask_text("Do you want a frequency scan (y or n)") != "y") return;
  tab.step = ask_number("Normalized frequency step e.g. .01 is one percent of normalized frequency. ",
                        Form::Plain);
  tab.Nb = limited_steps(ask_number("Number of steps below matching frequency (Max. is 25)"));
  tab.Na = limited_steps(ask_number("Number of steps above matching frequency (Max. is 25)"));
  compute_scan(net, tab);
  for (int s = 0; s < 2; ++s) {
    const Row heading{s == 0 ? "For 1st. solution" : second_heading};
    print(Dest::Screen, Dest::File, heading);
    for (int k = 0; k < tab.points; ++k) {
      const Reflection q = scan_point(net, tab, s, k);
      print(Dest::Screen, Dest::File,
            Row{"Fn=", tab.Fn[k], "   VSWR=", q.vswr, "   Return Loss = ", q.return_loss, " dB."});
      pictures::scan_point(s, k, tab.points, tab.Fn[k], q.vswr, q.return_loss);
    }
  }
}

}  // namespace lk::volume2
